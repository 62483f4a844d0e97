/*
 * Checks the conversion of Windows file times, counted in 100 ns ticks from 1601, to system_clock
 * time points, both for ordinary dates and at the ends of the clock's range.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/win32/FileTime.h"

namespace pomi::platform::win32 {
namespace {

using std::chrono::system_clock;

struct FileTimeCase {
    std::string name;
    std::uint64_t ticks;  // 100 ns since 1601-01-01
    std::int64_t microsecondsSinceUnixEpoch;
};

class FileTimeTest : public testing::TestWithParam<FileTimeCase> {};

TEST_P(FileTimeTest, LandsOnTheUnixEpochScale) {
    const auto sinceEpoch = timePointFromFileTime(GetParam().ticks).time_since_epoch();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count(),
              GetParam().microsecondsSinceUnixEpoch);
}

// Ten ticks make a microsecond: 116'444'736'000'010'000 is 10'000 ticks past the Unix epoch, hence
// 1'000 microseconds.
INSTANTIATE_TEST_SUITE_P(
    Dates, FileTimeTest,
    testing::Values(FileTimeCase{"UnixEpoch", 116'444'736'000'000'000, 0},
                    FileTimeCase{"OneMillisecondLater", 116'444'736'000'010'000, 1'000},
                    FileTimeCase{"Year2000", 125'911'584'000'000'000, 946'684'800'000'000},
                    FileTimeCase{"BeforeTheEpochIsNegative", 116'444'735'990'000'000, -1'000'000}),
    [](const testing::TestParamInfo<FileTimeCase>& info) { return info.param.name; });

// A clock counting nanoseconds in 64 bits reaches about 292 years either side of 1970, and 1601
// lies 369 years before it. Such times must stop at the ends instead of wrapping round. The last
// input would be -1 if it were read as a signed number.
TEST(FileTimeRangeTest, TimesBeyondTheClocksRangeBecomeItsEnds) {
    EXPECT_EQ(timePointFromFileTime(0), system_clock::time_point::min());  // 1601
    EXPECT_EQ(timePointFromFileTime(0x7FFF'FFFF'FFFF'FFFF), system_clock::time_point::max());
    EXPECT_EQ(timePointFromFileTime(~std::uint64_t{0}), system_clock::time_point::max());
}

}  // namespace
}  // namespace pomi::platform::win32
