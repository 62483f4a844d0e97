#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/host/Console.h"
#include "engine/host/HostLog.h"
#include "engine/host/Subscription.h"

namespace pomi::engine {

using Json = nlohmann::ordered_json;

// A command's answer: its JSON value, or the host's error text.
class CommandReply {
public:
    static CommandReply success(Json value) { return CommandReply(std::move(value)); }
    static CommandReply failure(std::string error) { return CommandReply(std::move(error)); }

    bool ok() const { return std::holds_alternative<Json>(m_outcome); }
    const Json& value() const { return std::get<Json>(m_outcome); }
    const std::string& error() const { return std::get<std::string>(m_outcome); }

private:
    explicit CommandReply(Json value) : m_outcome(std::move(value)) {}
    explicit CommandReply(std::string error) : m_outcome(std::move(error)) {}
    std::variant<Json, std::string> m_outcome;
};

// A point on the virtual screen in physical pixels, as the host reads the cursor.
struct ScreenPoint {
    double x = 0;
    double y = 0;
};

// Everything a page may ask of the host: commands by name, events between windows, the
// host's log and the page's own console. Replies and events always arrive later on the
// page's thread, never inside the call that caused them.
class PageHost {
public:
    using Reply = std::function<void(const CommandReply& reply)>;
    using EventListener = std::function<void(const Json& payload)>;

    virtual ~PageHost() = default;

    // The window this page is drawn in: "main" or "setting".
    virtual const std::string& windowLabel() const = 0;
    virtual void invoke(const std::string& command, Json args, Reply reply) = 0;
    virtual Subscription listen(const std::string& event, EventListener listener) = 0;
    virtual void emitToAll(const std::string& event, const Json& payload) = 0;
    virtual void emitTo(const std::string& windowLabel, const std::string& event,
                        const Json& payload) = 0;
    virtual HostLog& hostLog() = 0;
    virtual Console& console() = 0;

    // The overlay's cursor poll, twenty times a second, asks these two directly and is
    // answered in the call: no command, no reply to wait for, no wake-up of its own.
    // The cursor now; nullopt when it cannot be read (the host logs why).
    virtual std::optional<ScreenPoint> cursorPosition() = 0;
    // Lets the pointer through this page's window (on) or takes it; a window already in
    // that mode costs nothing.
    virtual void setClickThrough(bool on) = 0;
    // How long cursorPosition() is sure to give its last answer (the pointer rests, and
    // onCursorMoved's listeners hear the moment it moves); 0 where every poll must ask.
    virtual double msCursorUnchanged() { return 0; }
    virtual Subscription onCursorMoved(std::function<void()> /*moved*/) { return {}; }
};

}  // namespace pomi::engine
