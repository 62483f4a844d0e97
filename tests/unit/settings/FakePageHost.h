/*
 * Plays the host for a settings page without a real window or process. invoke() records the call
 * and works out the answer at once, but the reply waits in a queue, and so do events sent to this
 * window. deliver() empties that queue in order, which lets a test look at the page between a
 * request and its reply. The recorded calls, events and log lines stay readable afterwards.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/HostLog.h"
#include "engine/host/PageHost.h"

namespace pomi::settings::testing {

using engine::CommandReply;
using engine::Json;

// Keeps the three levels in one list, with the level as a prefix, so a test can check the order of
// messages as well as their text.
class RecordingConsole final : public engine::Console {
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

class RecordingHostLog final : public engine::HostLog {
public:
    void error(std::string_view message) override { errors.emplace_back(message); }
    void info(std::string_view message) override { infos.emplace_back(message); }
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

// A host whose commands are answered by handlers the test sets, and whose replies and
// events wait in a queue until the test delivers them, as the real host delivers them later.
class FakePageHost final : public engine::PageHost {
public:
    using Handler = std::function<CommandReply(const Json& args)>;

    struct Call {
        std::string command;
        Json args;
    };

    explicit FakePageHost(std::string label = "main") : m_label(std::move(label)) {}

    void answer(const std::string& command, Handler handler) {
        // A later answer for the same command replaces the earlier one, so a test can change the
        // host's behaviour halfway through.
        m_handlers[command] = std::move(handler);
    }
    void answerValue(const std::string& command, Json value) {
        answer(command, [value](const Json&) { return CommandReply::success(value); });
    }
    void refuse(const std::string& command, std::string error) {
        answer(command, [error](const Json&) { return CommandReply::failure(error); });
    }

    // Delivers queued replies and events, and those they cause, until none is left.
    void deliver() {
        // The queue is checked again after each entry because a callback may add more. Callbacks
        // that keep queueing one another would never let this end.
        while (!m_queue.empty()) {
            // The entry leaves the queue before it runs, so a nested deliver() cannot run it a
            // second time.
            auto next = std::move(m_queue.front());
            m_queue.pop_front();
            next();
        }
    }

    std::vector<Call> callsOf(const std::string& command) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.command == command) {
                found.push_back(call);
            }
        }
        return found;
    }

    const std::string& windowLabel() const override { return m_label; }

    void invoke(const std::string& command, Json args, Reply reply) override {
        calls.push_back({command, args});
        const auto handler = m_handlers.find(command);
        // The handler runs now, not at delivery: changing the answer after this call does not
        // alter the reply already queued. A command without a handler fails with "command ... not
        // found".
        CommandReply answer = handler != m_handlers.end()
                                  ? handler->second(args)
                                  : CommandReply::failure("command " + command + " not found");
        m_queue.push_back(
            [reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
    }

    engine::Subscription listen(const std::string& event, EventListener listener) override {
        // Ids only grow and the map is sorted by id, so listeners are called in the order they
        // were added.
        const std::uint64_t id = m_nextListener++;
        (*m_listeners)[id] = {event, std::make_shared<EventListener>(std::move(listener))};
        // The weak pointer lets a subscription outlive the host: once the listener map is gone,
        // cancelling does nothing.
        return engine::Subscription([weak = std::weak_ptr(m_listeners), id] {
            if (const auto listeners = weak.lock()) {
                listeners->erase(id);
            }
        });
    }

    void emitToAll(const std::string& event, const Json& payload) override {
        emitTo(m_label, event, payload);
    }

    void emitTo(const std::string& label, const std::string& event, const Json& payload) override {
        // Events for other windows are recorded too, but only those for this window's label reach
        // the listeners.
        emitted.push_back({label, event});
        if (label != m_label) {
            return;
        }
        m_queue.push_back([this, event, payload] {
            // Listeners are looked up at delivery, so one added after the emit still hears the
            // event. The loop walks a copy because a listener may subscribe or unsubscribe while
            // it runs; the count check skips those removed meanwhile, and the shared pointer keeps
            // a listener alive that removes itself.
            for (const auto& [id, entry] : std::map(*m_listeners)) {
                if (entry.first == event && m_listeners->count(id) != 0) {
                    (*entry.second)(payload);
                }
            }
        });
    }

    std::size_t listenerCount(const std::string& event) const {
        std::size_t count = 0;
        for (const auto& [id, entry] : *m_listeners) {
            count += entry.first == event ? 1 : 0;
        }
        return count;
    }

    engine::HostLog& hostLog() override { return log; }
    engine::Console& console() override { return consoleLines; }

    std::vector<Call> calls;
    std::vector<std::pair<std::string, std::string>> emitted;  // label, event
    RecordingHostLog log;
    RecordingConsole consoleLines;

private:
    using Entry = std::pair<std::string, std::shared_ptr<EventListener>>;
    std::string m_label;
    std::map<std::string, Handler> m_handlers;
    std::deque<std::function<void()>> m_queue;
    std::shared_ptr<std::map<std::uint64_t, Entry>> m_listeners =
        std::make_shared<std::map<std::uint64_t, Entry>>();
    std::uint64_t m_nextListener = 1;
};

}  // namespace pomi::settings::testing
