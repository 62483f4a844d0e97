/*
 * Passes a page's commands and listeners to the command surface and the event bus under the
 * window's label, and answers cursor questions straight from the desktop without a command.
 * Callbacks given to the surface and the bus hold a weak reference to m_alive and test it before
 * calling into the page, which is how late replies and events are dropped. Plain log lines travel
 * as a log request whose failure shows on the console, while the once-only ones go directly to the
 * logger.
 */
#include "WindowPageHost.h"

#include <iostream>

#include "app/cmd/CursorIdle.h"
#include "app/utils/ClickThrough.h"
#include "engine/host/HostCommands.h"

namespace pomi::app {

// The label is moved into m_label, so m_console has to be built from the member and not the
// parameter; m_label is declared earlier in the class and is therefore ready by then.
WindowPageHost::WindowPageHost(std::string windowLabel, CommandSurface& commands, EventBus& events,
                               Direct direct)
    : m_label(std::move(windowLabel)),
      m_commands(commands),
      m_events(events),
      m_direct(direct),
      m_console(m_label, std::cerr) {}

std::optional<engine::ScreenPoint> WindowPageHost::cursorPosition() {
    const std::optional<platform::Point> cursor = readCursor(m_direct.desktop, m_direct.logger);
    if (!cursor) {
        return std::nullopt;
    }
    return engine::ScreenPoint{static_cast<double>(cursor->x), static_cast<double>(cursor->y)};
}

void WindowPageHost::setClickThrough(bool on) {
    // A failed switch is harmless: the next poll tries again.
    (void)app::setClickThrough(m_direct.desktop, m_direct.window, on);
}

double WindowPageHost::msCursorUnchanged() {
    return static_cast<double>(m_direct.desktop.cursorUnchangedFor().count());
}

engine::Subscription WindowPageHost::onCursorMoved(std::function<void()> moved) {
    return m_direct.desktopEvents.onCursorMoved(std::move(moved));
}

void WindowPageHost::invoke(const std::string& command, Json args, Reply reply) {
    m_commands.invoke(
        command, std::move(args),
        [alive = std::weak_ptr(m_alive), reply = std::move(reply)](const CommandResult& result) {
            // m_alive is the last member declared and so the first destroyed: a reply that arrives
            // once the members are being torn down finds the pointer expired.
            if (!alive.lock()) {
                return;
            }
            reply(result ? engine::CommandReply::success(result.value())
                         : engine::CommandReply::failure(result.error()));
        },
        m_label);
}

engine::Subscription WindowPageHost::listen(const std::string& event, EventListener listener) {
    auto handle = std::make_shared<EventBus::Handle>(m_events.listen(
        event, m_label,
        [alive = std::weak_ptr(m_alive), listener = std::move(listener)](const Json& payload) {
            if (alive.lock()) {
                listener(payload);
            }
        }));
    // The closure keeps the handle alive; ending the subscription overwrites it with an empty one,
    // which lets go of the registration.
    return engine::Subscription([handle] { *handle = EventBus::Handle(); });
}

void WindowPageHost::emitToAll(const std::string& event, const Json& payload) {
    m_events.emitToAll(event, payload);
}

void WindowPageHost::emitTo(const std::string& windowLabel, const std::string& event,
                            const Json& payload) {
    m_events.emitTo(windowLabel, event, payload);
}

void WindowPageHost::PageLog::error(std::string_view message) {
    write(5, message);
}
void WindowPageHost::PageLog::info(std::string_view message) {
    write(3, message);
}

// Straight to the logger, which remembers what it wrote for every window.
void WindowPageHost::PageLog::errorOnce(std::string_view message) {
    m_host.m_direct.logger.writeOncePerStart(log::Level::Error, "Pomi::ui::" + m_host.m_label,
                                             message);
}
void WindowPageHost::PageLog::infoOnce(std::string_view message) {
    m_host.m_direct.logger.writeOncePerStart(log::Level::Info, "Pomi::ui::" + m_host.m_label,
                                             message);
}

void WindowPageHost::PageLog::write(int level, std::string_view message) {
    engine::commands::log(
        m_host, level, std::string(message), "Pomi::ui::" + m_host.m_label,
        [this](const engine::CommandReply& reply) {
            // Reported on the console because sending it through the same log request could fail
            // again and repeat without end.
            if (!reply.ok()) {
                m_host.m_console.error("cannot write to the log: " + reply.error());
            }
        });
}

}  // namespace pomi::app
