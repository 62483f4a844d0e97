/*
 * Checks how the host's monitor records, given in physical pixels, become the layout that the
 * engine works in. The conversion drops broken records, takes the largest usable scale as the one
 * layout scale, takes the smallest corner as origin, and then shifts and divides the coordinates
 * by these. It returns the mapping and the desktop as a pair, or nothing when no record survives.
 * The tests change single fields of a valid record to reach each rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "FakePageHost.h"
#include "engine/monitors/MonitorLayoutCache.h"

namespace pomi::engine {
namespace {

using testing::RecordingConsole;

// A host record in physical pixels, work area the whole monitor unless changed.
Json record(int x, int y, int width, int height, std::optional<Json> scale, bool primary,
            const std::string& label) {
    Json r = {
        {"x", x},          {"y", y},          {"width", width},        {"height", height},
        {"work_x", x},     {"work_y", y},     {"work_width", width},   {"work_height", height},
        {"raw_dpi_x", 96}, {"raw_dpi_y", 96}, {"is_primary", primary}, {"label", label}};
    // With no scale given the key is left out altogether, which is a different input from a scale
    // that is present but null.
    if (scale)
        r["scale"] = std::move(*scale);
    return r;
}

// One scale divides both monitors: 1920 / 1.5 = 1280 wide, 1080 / 1.5 = 720 high, and the work
// height is 1032 / 1.5 = 688. The second monitor is divided by 1.5 too, although its own scale is
// 1, so it starts at 1280, exactly where the first ends. Dividing by its own scale would put it at
// 1920 and open a gap. Its own scale and DPI are kept unconverted.
TEST(LayoutConversionTest, ScaledPrimaryBesideUnscaledMonitor) {
    Json primary = record(0, 0, 1920, 1080, 1.5, true, "main");
    primary["work_height"] = 1032;  // a 48 px taskbar
    const Json beside = record(1920, 0, 1920, 1080, 1, false, "overlay_0");
    const auto converted = MonitorLayoutCache::convert(Json::array({primary, beside}));
    ASSERT_TRUE(converted);
    const auto& [mapping, desktop] = *converted;

    EXPECT_DOUBLE_EQ(mapping.layoutScale, 1.5);
    EXPECT_DOUBLE_EQ(mapping.originX, 0);
    EXPECT_DOUBLE_EQ(mapping.originY, 0);
    ASSERT_EQ(desktop.monitors.size(), 2u);

    const DesktopMonitor& first = desktop.monitors[0];
    EXPECT_DOUBLE_EQ(first.x, 0);
    EXPECT_DOUBLE_EQ(first.width, 1280);
    EXPECT_DOUBLE_EQ(first.height, 720);
    EXPECT_DOUBLE_EQ(first.work_height, 688);
    EXPECT_DOUBLE_EQ(first.physical_width, 1920);
    EXPECT_DOUBLE_EQ(first.physical_height, 1080);
    EXPECT_DOUBLE_EQ(first.scale, 1.5);
    EXPECT_TRUE(first.is_primary);
    EXPECT_EQ(first.label, "main");

    const DesktopMonitor& second = desktop.monitors[1];
    EXPECT_DOUBLE_EQ(second.x, 1280);
    EXPECT_DOUBLE_EQ(second.y, 0);
    EXPECT_DOUBLE_EQ(second.width, 1280);
    EXPECT_DOUBLE_EQ(second.height, 720);
    EXPECT_DOUBLE_EQ(second.work_x, 1280);
    EXPECT_DOUBLE_EQ(second.work_width, 1280);
    EXPECT_DOUBLE_EQ(second.scale, 1);
    EXPECT_DOUBLE_EQ(second.raw_dpi_x, 96);
    EXPECT_FALSE(second.is_primary);
    EXPECT_EQ(second.label, "overlay_0");

    EXPECT_DOUBLE_EQ(desktop.min_x, 0);
    EXPECT_DOUBLE_EQ(desktop.global_width, 2560);
    EXPECT_DOUBLE_EQ(desktop.global_height, 720);
}

TEST(LayoutConversionTest, OriginIsTheSmallestCornerSoMonitorsLeftOrAboveThePrimaryStartAtZero) {
    // A 1280 × 1024 monitor left of the primary and 200 px higher.
    Json left = record(-1280, -200, 1280, 1024, 1, false, "overlay_0");
    left["work_y"] = -170;
    left["work_height"] = 994;
    const auto converted =
        MonitorLayoutCache::convert(Json::array({record(0, 0, 1920, 1080, 1, true, "main"), left}));
    ASSERT_TRUE(converted);
    const auto& [mapping, desktop] = *converted;

    // The origin is subtracted from monitor and work area alike: the primary moves to 0 + 1280 and
    // 0 + 200, and the left monitor's work area to -170 + 200 = 30. The total width is then 1280 +
    // 1920 = 3200.
    EXPECT_DOUBLE_EQ(mapping.originX, -1280);
    EXPECT_DOUBLE_EQ(mapping.originY, -200);
    EXPECT_DOUBLE_EQ(desktop.monitors[0].x, 1280);
    EXPECT_DOUBLE_EQ(desktop.monitors[0].y, 200);
    EXPECT_DOUBLE_EQ(desktop.monitors[1].x, 0);
    EXPECT_DOUBLE_EQ(desktop.monitors[1].work_y, 30);
    EXPECT_DOUBLE_EQ(desktop.min_x, 0);
    EXPECT_DOUBLE_EQ(desktop.min_y, 0);
    EXPECT_DOUBLE_EQ(desktop.global_width, 3200);
    EXPECT_DOUBLE_EQ(desktop.global_height, 1280)
        << "the primary's bottom, 200 + 1080, is the lowest edge";
}

// A bad scale does not cost the monitor its place in the layout: it is treated as 1, so the width
// stays 1920. A text is not parsed, even when it spells a number.
TEST(LayoutConversionTest, UnusableScaleCountsOne) {
    const struct {
        const char* name;
        std::optional<Json> scale;
    } rows[] = {
        {"zero", 0},
        {"absent", std::nullopt},
        {"null, as the host sends a scale it could not read", Json(nullptr)},
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
        {"infinite", std::numeric_limits<double>::infinity()},
        {"negative", -1.5},
        {"a text", "1.5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto converted = MonitorLayoutCache::convert(
            Json::array({record(0, 0, 1920, 1080, row.scale, true, "main")}));
        ASSERT_TRUE(converted);
        EXPECT_DOUBLE_EQ(converted->first.layoutScale, 1);
        EXPECT_DOUBLE_EQ(converted->second.monitors[0].scale, 1);
        EXPECT_DOUBLE_EQ(converted->second.monitors[0].width, 1920);
    }
}

// The null scale counts as 1 and loses to 1.25, so the second monitor starts at 1920 / 1.25 =
// 1536. The primary's scale has no precedence.
TEST(LayoutConversionTest, LayoutScaleIsTheLargestUsableScale) {
    const auto converted = MonitorLayoutCache::convert(Json::array({
        record(0, 0, 1920, 1080, Json(nullptr), true, "main"),
        record(1920, 0, 2560, 1440, 1.25, false, "overlay_0"),
    }));
    ASSERT_TRUE(converted);
    EXPECT_DOUBLE_EQ(converted->first.layoutScale, 1.25);
    EXPECT_DOUBLE_EQ(converted->second.monitors[1].x, 1536);
}

// A list whose entries are all dropped ends like an empty one, so a caller never receives a
// desktop without monitors.
TEST(LayoutConversionTest, NoUsableListGivesNothing) {
    const struct {
        const char* name;
        Json records;
    } rows[] = {
        {"null", nullptr},
        {"an object", Json::object()},
        {"empty", Json::array()},
        {"only broken records", Json::array({42, Json::object()})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(MonitorLayoutCache::convert(row.records));
    }
}

TEST(LayoutConversionTest, BrokenRecordsAreDroppedWithAConsoleLineEach) {
    // Starts from a valid record and spoils one field, so each warning can be traced to that field
    // alone.
    const auto with = [](const char* key, Json value) {
        Json r = record(0, 0, 1920, 1080, 1, false, "overlay_9");
        r[key] = std::move(value);
        return r;
    };
    Json withoutWidth = record(0, 0, 1920, 1080, 1, false, "overlay_9");
    withoutWidth.erase("width");
    // The number in a warning is the position in this input list. The valid record stands last to
    // show that earlier failures do not stop the conversion. Its x of 100 becomes 0; had the
    // dropped records at 0 counted towards the origin, it would stay 100.
    const Json records = Json::array({
        42,
        withoutWidth,
        with("width", -1920),
        with("height", 0),
        with("x", "left"),
        with("y", std::numeric_limits<double>::quiet_NaN()),
        with("work_height", -1),
        with("label", nullptr),
        record(100, 50, 1280, 720, 1, true, "main"),
    });

    RecordingConsole console;
    const auto converted = MonitorLayoutCache::convert(records, console);
    ASSERT_TRUE(converted);
    ASSERT_EQ(converted->second.monitors.size(), 1u);
    EXPECT_EQ(converted->second.monitors[0].label, "main");
    EXPECT_DOUBLE_EQ(converted->second.monitors[0].x, 0)
        << "the origin comes from the kept record only";
    EXPECT_EQ(console.lines,
              (std::vector<std::string>{
                  "warn: [monitorLayout] dropped monitor record 0: not an object",
                  "warn: [monitorLayout] dropped monitor record 1: width is not a number",
                  "warn: [monitorLayout] dropped monitor record 2: has no area",
                  "warn: [monitorLayout] dropped monitor record 3: has no area",
                  "warn: [monitorLayout] dropped monitor record 4: x is not a number",
                  "warn: [monitorLayout] dropped monitor record 5: y is not a number",
                  "warn: [monitorLayout] dropped monitor record 6: has a negative work area",
                  "warn: [monitorLayout] dropped monitor record 7: label is not a text",
              }));
}

// These fields do not decide whether a record is kept. A missing or non-numeric DPI becomes 0,
// while a text in x or y would drop the record. Without is_primary no monitor is flagged, and
// FloorModel::primaryMonitor then falls back to the first.
TEST(LayoutConversionTest, MissingOptionalFieldsTakeNeutralValues) {
    Json bare = record(0, 0, 800, 600, 1, true, "main");
    bare.erase("raw_dpi_x");
    bare.erase("is_primary");
    bare["raw_dpi_y"] = "96";
    const auto converted = MonitorLayoutCache::convert(Json::array({bare}));
    ASSERT_TRUE(converted);
    EXPECT_DOUBLE_EQ(converted->second.monitors[0].raw_dpi_x, 0);
    EXPECT_DOUBLE_EQ(converted->second.monitors[0].raw_dpi_y, 0);
    EXPECT_FALSE(converted->second.monitors[0].is_primary);
}

}  // namespace
}  // namespace pomi::engine
