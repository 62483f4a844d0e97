/*
 * Stands in for the page host in tests: a command given to invoke waits in the pending queue with
 * its arguments and callback, and nothing runs until the test calls answer with that name. Console
 * output is collected as text lines that a test can compare. Listening and emitting do nothing, so
 * no event reaches a listener through this host.
 */
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/FakeHostLog.h"
#include "engine/host/PageHost.h"

namespace pomi::engine::testing {

// Console lines with their level, as "error: text".
class FakeConsole final : public Console {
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

// Keeps every command until the test answers it, as a host answers later.
class FakePageHost final : public PageHost {
public:
    struct Command {
        std::string name;
        Json args;
        Reply reply;
    };

    const std::string& windowLabel() const override { return m_label; }
    void invoke(const std::string& command, Json args, Reply reply) override {
        pending.push_back({command, std::move(args), std::move(reply)});
    }
    Subscription listen(const std::string&, EventListener) override { return {}; }
    void emitToAll(const std::string&, const Json&) override {}
    void emitTo(const std::string&, const std::string&, const Json&) override {}
    HostLog& hostLog() override { return log; }
    Console& console() override { return consoleLines; }

    // Answers the oldest pending command of that name; false when there is none.
    bool answer(const std::string& name, const CommandReply& reply) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->name != name)
                continue;
            // The callback leaves the queue before it runs, because it may call invoke again: that
            // push_back would invalidate the iterator, and the answered entry must not be found a
            // second time.
            Reply deliver = std::move(it->reply);
            pending.erase(it);
            deliver(reply);
            return true;
        }
        return false;
    }

    std::deque<Command> pending;
    FakeHostLog log;
    FakeConsole consoleLines;

private:
    std::string m_label = "main";
};

}  // namespace pomi::engine::testing
