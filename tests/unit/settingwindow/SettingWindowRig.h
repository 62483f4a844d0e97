/*
 * Builds a settings window for the tests on a scripted host. The constructor sets the fake host's
 * answers, fills the monitor layout cache and gives the state the built-in pets; open() then makes
 * the page over these shared services and shows it. Host answers wait in the fake until deliver()
 * is called, so a test can look at the page before and after they arrive. Settings pass through
 * the string `file`: a read returns it and a store write replaces it.
 */
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "EventRecordingHost.h"
#include "FakePageHost.h"
#include "MemoryLocalStorage.h"
#include "engine/monitors/MonitorLayoutCache.h"
#include "settings/state/PetLoads.h"
#include "settings/state/SettingsState.h"
#include "settings/state/SettingsWriter.h"
#include "settings/window/SettingWindow.h"

namespace pomi::settings::testing {

// The monitors stand at y 0 and lose 40 pixels of height at the bottom of the work area: a height
// of 1080 gives a work height of 1040.
inline Json monitorRecord(const char* label, bool primary, int x, int width, int height) {
    return Json{{"x", x},
                {"y", 0},
                {"width", width},
                {"height", height},
                {"work_x", x},
                {"work_y", 0},
                {"work_width", width},
                {"work_height", height - 40},
                {"scale", 1},
                {"is_primary", primary},
                {"label", label}};
}

// A settings window as its front-end makes it, on a fake host: a settings file that takes
// writes, a window "main", the built-in pets and the monitors given.
class SettingWindowRig {
public:
    explicit SettingWindowRig(Json monitors = Json::array({monitorRecord("main", true, 0, 1920,
                                                                         1080)})) {
        fake.answerValue("get_monitor_layout", monitors);
        fake.answerValue("get_window_logical_size", Json{{"width", 650}, {"height", 450}});
        fake.answerValue("app:version", Json("0.9.1"));
        fake.answerValue("window:exists", Json(true));
        fake.answerValue("window:is_visible", Json(true));
        fake.answerValue("combine_config_path", Json("/config/Pomi/settings.json"));
        fake.answerValue("fs:exists", Json(true));
        // Every picture of the pet list is there, 64 pixels a side.
        fake.answer("fs:picture_headers", [](const Json& args) {
            Json sizes = Json::array();
            for (std::size_t i = 0; i < args.at("paths").size(); ++i)
                sizes.push_back({{"width", 64}, {"height", 64}});
            return CommandReply::success(sizes);
        });
        // Reads the string at the time of the call, so a read after a write sees what was written.
        fake.answer("fs:read_text", [this](const Json&) { return CommandReply::success(file); });
        fake.answer("plugin:store|set", [this](const Json& args) {
            file = Json{{"app", args.at("value")}}.dump();
            return CommandReply::success(nullptr);
        });
        fake.answerValue("plugin:store|save", Json(nullptr));
        // The layout answer must be set before this refresh, and deliver() hands it over, so
        // open() finds the monitors already cached.
        cache.refresh(host, [] {});
        fake.deliver();
        state.setDefaultPet(builtInPetsWithIds());
    }

    // Makes the page, shown in a window of the settings window's size.
    SettingWindow& open(QSize size = {650, 450}) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(size);
        // The window owns the page as its Qt parent, so the plain pointer is good only while that
        // window lives.
        page = new SettingWindow(
            SettingWindowServices{host, state, writer, cache, storage, POMI_SOURCE_DIR,
                                  [this](const std::string& error) { errors.push_back(error); }},
            window.get());
        page->setGeometry(window->rect());
        window->show();
        QApplication::processEvents();
        return *page;
    }

    std::string file = R"({"app":{"petScale":0.6,"monitorWalkSpeedMultipliers":{"gone_4":2}}})";
    FakePageHost fake{"setting"};
    EventRecordingHost host{fake};
    MemoryLocalStorage storage;
    SettingsState state{storage};
    SettingsWriter writer{host};
    engine::MonitorLayoutCache cache;
    // Declared after the services, so it is destroyed, and the page with it, before the host,
    // state, writer, cache and storage the page refers to.
    std::unique_ptr<QWidget> window;
    SettingWindow* page = nullptr;
    std::vector<std::string> errors;  // what the page reported once built
};

}  // namespace pomi::settings::testing
