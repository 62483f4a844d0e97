#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Recorders.h"
#include "engine/host/PageHost.h"

namespace pomi::engine::testing {

// A page's host for tests. Commands are answered by handlers the test sets; a command
// without one is held until the test replies to it, or fails as "not found" when the
// test delivers. Replies and the page's own events wait in one queue until deliver(),
// as the real host delivers them later; send() hands an event from elsewhere to the
// page's listeners at once.
class FakePageHost final : public PageHost {
public:
    using Handler = std::function<CommandReply(const Json& args)>;

    struct Call {
        std::string command;
        Json args;
    };
    struct Emitted {
        std::string label;  // "*" for every window
        std::string event;
        Json payload;
    };

    explicit FakePageHost(std::string label = "main") : m_label(std::move(label)) {}

    void answer(const std::string& command, Handler handler) {
        m_handlers[command] = std::move(handler);
    }
    void answerValue(const std::string& command, Json value) {
        answer(command, [value](const Json&) { return CommandReply::success(value); });
    }
    void refuse(const std::string& command, std::string error) {
        answer(command, [error](const Json&) { return CommandReply::failure(error); });
    }

    // Replies at once to the oldest held command of that name; false when none is held.
    bool reply(const std::string& command, const CommandReply& reply) {
        for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
            if (it->heldCommand != command)
                continue;
            Reply deliverReply = std::move(it->heldReply);
            m_queue.erase(it);
            deliverReply(reply);
            return true;
        }
        return false;
    }

    // Delivers queued replies and events, and those they cause, until none is left.
    void deliver() {
        while (!m_queue.empty()) {
            Queued next = std::move(m_queue.front());
            m_queue.pop_front();
            if (next.heldReply)
                next.heldReply(CommandReply::failure("command " + next.heldCommand + " not found"));
            else
                next.action();
        }
    }

    // An event from another window or the host, to this page's listeners at once.
    void send(const std::string& event, const Json& payload) { notify(event, payload); }

    std::vector<Call> callsOf(const std::string& command) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.command == command)
                found.push_back(call);
        }
        return found;
    }

    std::size_t listenerCount(const std::string& event) const {
        std::size_t count = 0;
        for (const auto& [id, entry] : *m_listeners)
            count += entry.first == event ? 1 : 0;
        return count;
    }

    const std::string& windowLabel() const override { return m_label; }

    void invoke(const std::string& command, Json args, Reply reply) override {
        calls.push_back({command, args});
        const auto handler = m_handlers.find(command);
        if (handler == m_handlers.end()) {
            m_queue.push_back({{}, command, std::move(reply)});
            return;
        }
        m_queue.push_back(
            {[reply = std::move(reply), answer = handler->second(args)] { reply(answer); },
             {},
             {}});
    }

    Subscription listen(const std::string& event, EventListener listener) override {
        const std::uint64_t id = m_nextListener++;
        (*m_listeners)[id] = {event, std::make_shared<EventListener>(std::move(listener))};
        // The page may end its subscription after the host is gone.
        return Subscription([weak = std::weak_ptr(m_listeners), id] {
            if (const auto listeners = weak.lock())
                listeners->erase(id);
        });
    }

    void emitToAll(const std::string& event, const Json& payload) override {
        emitted.push_back({"*", event, payload});
        queueForThisPage(event, payload);
    }

    void emitTo(const std::string& label, const std::string& event, const Json& payload) override {
        emitted.push_back({label, event, payload});
        if (label == m_label)
            queueForThisPage(event, payload);
    }

    HostLog& hostLog() override { return log; }
    Console& console() override { return consoleLines; }
    std::optional<ScreenPoint> cursorPosition() override {
        ++cursorReads;
        return cursor;
    }
    void setClickThrough(bool on) override { clickThroughSwitches.push_back(on); }

    std::optional<ScreenPoint> cursor = ScreenPoint{};  // nullopt: the host cannot read it
    int cursorReads = 0;
    std::vector<bool> clickThroughSwitches;
    std::vector<Call> calls;
    std::vector<Emitted> emitted;
    RecordingHostLog log;
    RecordingConsole consoleLines;

private:
    using Entry = std::pair<std::string, std::shared_ptr<EventListener>>;
    struct Queued {
        std::function<void()> action;
        std::string heldCommand;  // a command without a handler, waiting for reply()
        Reply heldReply;
    };

    void queueForThisPage(const std::string& event, const Json& payload) {
        m_queue.push_back({[this, event, payload] { notify(event, payload); }, {}, {}});
    }

    void notify(const std::string& event, const Json& payload) {
        // A listener may stop listening, its own subscription or another's.
        for (const auto& [id, entry] : std::map(*m_listeners)) {
            if (entry.first == event && m_listeners->count(id) != 0)
                (*entry.second)(payload);
        }
    }

    std::string m_label;
    std::map<std::string, Handler> m_handlers;
    std::deque<Queued> m_queue;
    std::shared_ptr<std::map<std::uint64_t, Entry>> m_listeners =
        std::make_shared<std::map<std::uint64_t, Entry>>();
    std::uint64_t m_nextListener = 1;
};

}  // namespace pomi::engine::testing
