#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "DesktopEvents.h"
#include "app/cmd/CommandSurface.h"
#include "app/cmd/EventBus.h"
#include "app/log/Logger.h"
#include "engine/host/PageHost.h"
#include "platform/Desktop.h"
#include "settings/frontend/PageConsole.h"

namespace pomi::app {

// One page's way to the host: commands through the command surface as this window, events
// on the bus under its label, the host log through the log request, a console on standard
// error, and the cursor and click-through of its window directly. Replies and events still
// under way when it is destroyed are dropped.
class WindowPageHost final : public engine::PageHost {
public:
    // What the page reaches without a command.
    struct Direct {
        QWidget& window;
        platform::Desktop& desktop;
        DesktopEvents& desktopEvents;
        log::Logger& logger;
    };

    WindowPageHost(std::string windowLabel, CommandSurface& commands, EventBus& events,
                   Direct direct);

    const std::string& windowLabel() const override { return m_label; }
    void invoke(const std::string& command, Json args, Reply reply) override;
    engine::Subscription listen(const std::string& event, EventListener listener) override;
    void emitToAll(const std::string& event, const Json& payload) override;
    void emitTo(const std::string& windowLabel, const std::string& event,
                const Json& payload) override;
    engine::HostLog& hostLog() override { return m_log; }
    engine::Console& console() override { return m_console; }
    std::optional<engine::ScreenPoint> cursorPosition() override;
    void setClickThrough(bool on) override;
    double msCursorUnchanged() override;
    engine::Subscription onCursorMoved(std::function<void()> moved) override;

private:
    // The page's lines in the host log, under the target "Pomi::ui::" and the label.
    class PageLog final : public engine::HostLog {
    public:
        explicit PageLog(WindowPageHost& host) : m_host(host) {}
        void error(std::string_view message) override;
        void info(std::string_view message) override;
        void errorOnce(std::string_view message) override;
        void infoOnce(std::string_view message) override;

    private:
        void write(int level, std::string_view message);
        WindowPageHost& m_host;
    };

    std::string m_label;
    CommandSurface& m_commands;
    EventBus& m_events;
    Direct m_direct;
    PageLog m_log{*this};
    settings::PageConsole m_console;
    std::shared_ptr<const char> m_alive = std::make_shared<const char>('\0');
};

}  // namespace pomi::app
