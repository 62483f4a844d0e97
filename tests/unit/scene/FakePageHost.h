/*
 * Stands in for the host of a page so that tests can play the other side. Commands the page sends
 * are recorded and their replies wait in a queue until the test delivers them, while events the
 * test sends reach the page's listeners directly. What the page emits or logs is kept in public
 * lists for checking.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/PageHost.h"

namespace pomi::engine::testing {

class RecordingLog final : public HostLog {
public:
    void error(std::string_view message) override { errors.emplace_back(message); }
    void info(std::string_view message) override { infos.emplace_back(message); }
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

// The level goes into the text, so one list keeps the order across log, warn and error.
class RecordingConsole final : public Console {
public:
    void log(std::string_view message) override { lines.push_back("log: " + std::string(message)); }
    void warn(std::string_view message) override {
        lines.push_back("warn: " + std::string(message));
    }
    void error(std::string_view message) override {
        lines.push_back("error: " + std::string(message));
    }
    std::vector<std::string> lines;
};

// A page's host for tests: commands are answered by handlers the test sets, later, when
// the test calls deliver(); events go to the listeners of this page at once.
class FakePageHost final : public PageHost {
public:
    using Handler = std::function<CommandReply(const Json& args)>;

    explicit FakePageHost(std::string label = "main") : m_label(std::move(label)) {}

    // Setting a command again replaces its handler for later calls; results already queued stay.
    void answer(const std::string& command, Handler handler) {
        m_handlers[command] = std::move(handler);
    }
    // Delivers the replies of every command sent so far, in order.
    void deliver() {
        // Commands sent from inside a reply join the queue and are delivered in this same call.
        while (!m_pending.empty()) {
            auto [reply, result] = std::move(m_pending.front());
            // Taken out before the reply runs, because the reply may add to the queue through
            // invoke.
            m_pending.pop_front();
            reply(result);
        }
    }
    void send(const std::string& event, const Json& payload) {
        const auto listeners = m_listeners;  // a listener may stop listening
        for (const auto& [id, entry] : listeners) {
            // Looks again in the live map, so a listener removed by an earlier one during this
            // event is not called. One added meanwhile is not in the copy and misses it.
            if (entry.first == event && m_listeners.count(id))
                entry.second(payload);
        }
    }
    std::size_t listenerCount(const std::string& event) const {
        std::size_t count = 0;
        for (const auto& entry : m_listeners)
            count += entry.second.first == event ? 1 : 0;
        return count;
    }

    const std::string& windowLabel() const override { return m_label; }
    void invoke(const std::string& command, Json args, Reply reply) override {
        calls.emplace_back(command, args);
        const auto handler = m_handlers.find(command);
        // The handler runs now and only its result waits, so the reply shows the state at the time
        // of the call. A command without a handler gets a failure, not silence.
        CommandReply result = handler != m_handlers.end()
                                  ? handler->second(args)
                                  : CommandReply::failure("command " + command + " not found");
        m_pending.emplace_back(std::move(reply), std::move(result));
    }
    Subscription listen(const std::string& event, EventListener listener) override {
        const int id = m_nextId++;
        m_listeners.emplace(id, std::make_pair(event, std::move(listener)));
        // Holds a plain pointer to this host, which must still exist when the subscription ends.
        return Subscription([this, id] { m_listeners.erase(id); });
    }
    void emitToAll(const std::string& event, const Json& payload) override {
        emitted.emplace_back(event, payload);
    }
    // The target label is dropped, so these look the same as events sent to all. Neither kind
    // reaches the listeners here.
    void emitTo(const std::string&, const std::string& event, const Json& payload) override {
        emitted.emplace_back(event, payload);
    }
    HostLog& hostLog() override { return log; }
    Console& console() override { return consoleLines; }

    std::vector<std::pair<std::string, Json>> calls;
    std::vector<std::pair<std::string, Json>> emitted;
    RecordingLog log;
    RecordingConsole consoleLines;

private:
    std::string m_label;
    std::map<std::string, Handler> m_handlers;
    std::deque<std::pair<Reply, CommandReply>> m_pending;
    // Ids only grow and the map is sorted by them, so listeners are called in the order they
    // joined.
    std::map<int, std::pair<std::string, EventListener>> m_listeners;
    int m_nextId = 1;
};

}  // namespace pomi::engine::testing
