#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "EventLoop.h"
#include "FakeScheduler.h"
#include "MemoryLocalStorage.h"
#include "SettingsFileHost.h"
#include "settings/frontend/ViewFactories.h"

namespace pomi::settings::testing {

inline Json oneMonitor() {
    return Json::array({{{"x", 0},
                         {"y", 0},
                         {"width", 1920},
                         {"height", 1080},
                         {"work_x", 0},
                         {"work_y", 0},
                         {"work_width", 1920},
                         {"work_height", 1040},
                         {"scale", 1},
                         {"raw_dpi_x", 96},
                         {"raw_dpi_y", 96},
                         {"is_primary", true},
                         {"label", "main"}}});
}

inline Json windowSize() {
    return {{"width", 1920},
            {"height", 1080},
            {"scale", 1},
            {"physical_width", 1920},
            {"physical_height", 1080}};
}

// The overlay views a test's factory made, and which of them are still alive.
struct MadeViews {
    std::vector<engine::SceneSetup> setups;
    std::vector<ViewErrorHandler> errorHandlers;
    int alive = 0;
    bool throwOnMake = false;
    bool aliveWhenMade = false;  // some view was still alive when the last one was made
};

// An overlay view that counts itself.
class CountedView final : public QWidget {
public:
    CountedView(MadeViews& made, QWidget* parent) : QWidget(parent), m_made(made) {
        ++m_made.alive;
    }
    ~CountedView() override { --m_made.alive; }

private:
    MadeViews& m_made;
};

// A window with a settings file, one monitor and view factories that record what they make.
class PageFixture : public ::testing::Test {
protected:
    explicit PageFixture(std::optional<std::string> file =
                             std::string(R"({"app":{"petScale":1.5,"allowAutoStartUp":false}})"),
                         std::string label = "main")
        : files(std::move(file), std::move(label)) {
        files.host.answerValue("get_monitor_layout", oneMonitor());
        files.host.answerValue("get_window_logical_size", windowSize());
        files.host.answerValue("window:set_click_through", nullptr);
        window.resize(640, 480);
        views.overlayView = [this](engine::SceneSetup setup, QWidget* parent,
                                   ViewErrorHandler onError) -> QWidget* {
            if (made.throwOnMake) {
                throw std::runtime_error("boom");
            }
            made.aliveWhenMade = made.alive > 0;
            made.setups.push_back(std::move(setup));
            made.errorHandlers.push_back(std::move(onError));
            return new CountedView(made, parent);
        };
        views.settingsPage = [this](PageContext&, QWidget* parent, ViewErrorHandler) -> QWidget* {
            ++settingsPagesMade;
            auto* page = new QWidget(parent);
            page->setObjectName(QStringLiteral("TestSettingsPage"));
            return page;
        };
    }

    // Delivers every reply and event, and whatever the event loop has waiting, deletions
    // included (outside a running event loop Qt leaves those to the caller).
    void settle() {
        for (int i = 0; i < 5; ++i) {
            files.host.deliver();
            test::pumpPending();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    SettingsFileHost files;
    MemoryLocalStorage storage;
    FakeScheduler scheduler;
    QWidget window;
    FrontEndViews views;
    MadeViews made;
    int settingsPagesMade = 0;
};

}  // namespace pomi::settings::testing
