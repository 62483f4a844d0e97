// Checks the committed pictures of the built-in pets: every file the definition lists is
// there, has the right size and transparency, stands on the bottom edge, leaves clean
// margins, and matches what the generator draws today.

#include "art/PetPictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace pomi::art {
namespace {

QString sourcePath(const QString& relative) {
    return QStringLiteral(POMI_SOURCE_DIR "/") + relative;
}

QImage load(const QString& relative) {
    return QImage(sourcePath(relative)).convertToFormat(QImage::Format_ARGB32);
}

// Every built-in pet has every picture, each under its own folder.
const char* const kPets[] = {"Pomi", "Mochi", "Fern"};

QString framePath(const char* pet, const QString& folder, int frame) {
    return QStringLiteral("media/%1/%2/frame_%3.png")
        .arg(QLatin1String(pet), folder)
        .arg(frame, 2, 10, QLatin1Char('0'));
}

QString fallPath(const char* pet) {
    return QStringLiteral("media/%1/fall/frame_001.png").arg(QLatin1String(pet));
}

// "Mochi" and "walk-to-sit" give "Mochi_walk_to_sit".
std::string testName(const char* pet, std::string detail) {
    std::replace_if(
        detail.begin(), detail.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return std::string(pet) + "_" + detail;
}

struct Clip {
    const char* folder;
    int frames;
    int height;
};

std::ostream& operator<<(std::ostream& out, const Clip& clip) {
    return out << clip.folder;
}

const Clip kClips[] = {
    {"sit", 27, 256},           {"walk", 20, 256}, {"walk-to-sit", 89, 256},
    {"walk-to-sleep", 65, 256}, {"sleep", 1, 256}, {"petting", 89, 256},
};

int opaqueInRow(const QImage& image, int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        count += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
    }
    return count;
}

bool columnClear(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) != 0) {
            return false;
        }
    }
    return true;
}

// Left and right ends of everything that is drawn.
std::pair<int, int> drawnColumns(const QImage& image) {
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (!columnClear(image, x)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

// Size of the smallest patch of touching visible pixels: a stray speck shows as a tiny one.
int smallestPatch(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    int smallest = w * h;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (seen[static_cast<std::size_t>(start)] ||
            qAlpha(image.pixel(start % w, start / w)) == 0) {
            continue;
        }
        int size = 0;
        stack.push_back(start);
        seen[static_cast<std::size_t>(start)] = 1;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % w + dx;
                    const int y = at / w + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h) {
                        continue;
                    }
                    const int next = y * w + x;
                    if (!seen[static_cast<std::size_t>(next)] && qAlpha(image.pixel(x, y)) != 0) {
                        seen[static_cast<std::size_t>(next)] = 1;
                        stack.push_back(next);
                    }
                }
            }
        }
        smallest = std::min(smallest, size);
    }
    return smallest;
}

double meanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
                     std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (a.width() * a.height());
}

void expectWellFormed(const QImage& image, int height) {
    ASSERT_FALSE(image.isNull()) << "missing or unreadable";
    ASSERT_EQ(image.size(), QSize(256, height));
    EXPECT_GT(opaqueInRow(image, height - 1), 8) << "does not stand on the bottom edge";
    EXPECT_EQ(opaqueInRow(image, 0), 0) << "cut off at the top";
    EXPECT_TRUE(columnClear(image, 0)) << "cut off on the left";
    EXPECT_TRUE(columnClear(image, 255)) << "cut off on the right";
    const auto [left, right] = drawnColumns(image);
    EXPECT_NEAR((left + right) / 2.0, 128, 24) << "off centre, mirroring would jump";
    EXPECT_GE(smallestPatch(image), 30) << "stray pixels";
}

using PetClip = std::tuple<const char*, Clip>;

std::string petClipName(const testing::TestParamInfo<PetClip>& info) {
    return testName(std::get<0>(info.param), std::get<1>(info.param).folder);
}

class ShippedClip : public testing::TestWithParam<PetClip> {};

TEST_P(ShippedClip, EveryFrameIsWellFormed) {
    const auto [pet, clip] = GetParam();
    for (int frame = 0; frame < clip.frames; ++frame) {
        const QString path = framePath(pet, clip.folder, frame);
        SCOPED_TRACE(path.toStdString());
        expectWellFormed(load(path), clip.height);
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInPets, ShippedClip,
                         testing::Combine(testing::ValuesIn(kPets), testing::ValuesIn(kClips)),
                         petClipName);

class ShippedPet : public testing::TestWithParam<const char*> {};

std::string petName(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}

// Climbing holds on to a wall on the right (mirrored for the left one), crawling to the top
// edge: the paws reach that edge of the picture and nothing is cut off elsewhere.
TEST_P(ShippedPet, ClimbingAndCrawlingHoldOnToTheirEdge) {
    for (int frame = 0; frame < 20; ++frame) {
        const QImage climb = load(framePath(GetParam(), "climb", frame));
        const QImage crawl = load(framePath(GetParam(), "crawl", frame));
        SCOPED_TRACE(frame);
        ASSERT_EQ(climb.size(), QSize(256, 256));
        ASSERT_EQ(crawl.size(), QSize(256, 256));
        EXPECT_FALSE(columnClear(climb, 255)) << "climbing paws miss the wall";
        EXPECT_TRUE(columnClear(climb, 0));
        EXPECT_EQ(opaqueInRow(climb, 0), 0);
        EXPECT_EQ(opaqueInRow(climb, 255), 0);
        EXPECT_GT(opaqueInRow(crawl, 0), 8) << "crawling paws miss the top edge";
        EXPECT_EQ(opaqueInRow(crawl, 255), 0);
        EXPECT_TRUE(columnClear(crawl, 0));
        EXPECT_TRUE(columnClear(crawl, 255));
        EXPECT_GE(smallestPatch(climb), 30);
        EXPECT_GE(smallestPatch(crawl), 30);
    }
}

// The sleep marks are drawn in the frame, which is mirrored when the pet faces left: they
// must look the same both ways. The highest mark (where the sleeping pose puts it) mirrored
// in place matches itself.
TEST_P(ShippedPet, SleepMarksReadTheSameMirrored) {
    const QImage sleep = load(framePath(GetParam(), "sleep", 0));
    ASSERT_FALSE(sleep.isNull());
    const QRect highestMark(213, 95, 27, 24);
    const QImage area = sleep.copy(highestMark);
    QImage empty(area.size(), area.format());
    empty.fill(Qt::transparent);
    EXPECT_LT(meanDifference(area, area.mirrored(true, false)), 12.0);
    EXPECT_GT(meanDifference(area, empty), 200.0) << "no mark there";
}

TEST_P(ShippedPet, FallPictureIsTallerAndWellFormed) {
    expectWellFormed(load(fallPath(GetParam())), 300);
}

INSTANTIATE_TEST_SUITE_P(BuiltInPets, ShippedPet, testing::ValuesIn(kPets), petName);

// Loops must not jump where they wrap: the step from the last frame back to the first is no
// bigger than the biggest step inside the loop.
class LoopingClip : public testing::TestWithParam<PetClip> {};

TEST_P(LoopingClip, WrapsWithoutAJump) {
    const auto [pet, clip] = GetParam();
    std::vector<QImage> frames;
    for (int frame = 0; frame < clip.frames; ++frame) {
        frames.push_back(load(framePath(pet, clip.folder, frame)));
        ASSERT_FALSE(frames.back().isNull()) << framePath(pet, clip.folder, frame).toStdString();
    }
    double biggestStep = 0;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        biggestStep = std::max(biggestStep, meanDifference(frames[i], frames[i + 1]));
    }
    EXPECT_LE(meanDifference(frames.back(), frames.front()), biggestStep);
}

INSTANTIATE_TEST_SUITE_P(BuiltInPets, LoopingClip,
                         testing::Combine(testing::ValuesIn(kPets),
                                          testing::Values(kClips[0], kClips[1])),
                         petClipName);

// Animations that hand over to another state end (or start) on exactly that state's picture.
struct Handover {
    const char* folder;
    int frame;
    const char* restingFolder;  // its first frame
};

std::ostream& operator<<(std::ostream& out, const Handover& h) {
    return out << h.folder << " " << h.frame;
}

class HandoverFrame : public testing::TestWithParam<std::tuple<const char*, Handover>> {};

TEST_P(HandoverFrame, MatchesTheRestingPicture) {
    const auto [pet, handover] = GetParam();
    const QImage frame = load(framePath(pet, handover.folder, handover.frame));
    const QImage resting = load(framePath(pet, handover.restingFolder, 0));
    ASSERT_FALSE(frame.isNull());
    ASSERT_FALSE(resting.isNull());
    EXPECT_EQ(frame, resting);
}

INSTANTIATE_TEST_SUITE_P(BuiltInPets, HandoverFrame,
                         testing::Combine(testing::ValuesIn(kPets),
                                          testing::Values(Handover{"walk-to-sit", 88, "sit"},
                                                          Handover{"walk-to-sleep", 64, "sleep"},
                                                          Handover{"petting", 0, "sit"},
                                                          Handover{"petting", 88, "sit"})),
                         [](const testing::TestParamInfo<std::tuple<const char*, Handover>>& info) {
                             const Handover& handover = std::get<1>(info.param);
                             return testName(std::get<0>(info.param),
                                             std::string(handover.folder) + "_" +
                                                 std::to_string(handover.frame));
                         });

// Pixels that differ by more than a little: another Qt build may round anti-aliasing
// differently, a picture that was not drawn again after a change differs a lot.
int differingPixels(const QImage& drawn, const QImage& shipped) {
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = shipped.pixel(x, y);
            const int worst =
                std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                          std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            differing += worst > 16 ? 1 : 0;
        }
    }
    return differing;
}

// Committed pictures that no longer match the generator were not drawn again after a change.
TEST(ShippedPictures, MatchWhatTheGeneratorDraws) {
    const std::vector<Picture> pictures = petPictures();
    ASSERT_EQ(pictures.size(), std::size(kPets) * (27u + 20 + 89 + 65 + 1 + 89 + 1 + 20 + 20));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const bool firstOrLast = i == 0 || i + 1 == pictures.size() ||
                                 pictures[i].state != pictures[i - 1].state ||
                                 pictures[i].state != pictures[i + 1].state;
        if (!firstOrLast) {
            continue;
        }
        SCOPED_TRACE(pictures[i].path.toStdString());
        const QImage drawn = drawPicture(pictures[i]).convertToFormat(QImage::Format_ARGB32);
        const QImage shipped = load(pictures[i].path);
        ASSERT_EQ(shipped.size(), drawn.size());
        EXPECT_LT(differingPixels(drawn, shipped), drawn.width() * drawn.height() / 200);
        const bool first = i == 0 || pictures[i].state != pictures[i - 1].state;
        if (first) {
            const QImage drawnFiner =
                drawPicture(pictures[i], kFinerDensity).convertToFormat(QImage::Format_ARGB32);
            const QImage shippedFiner = load(finerCopyPath(pictures[i]));
            ASSERT_EQ(shippedFiner.size(), drawnFiner.size());
            EXPECT_LT(differingPixels(drawnFiner, shippedFiner),
                      drawnFiner.width() * drawnFiner.height() / 200);
        }
    }
}

// Mean difference (summed over the four channels, 0..1020) between a picture and its finer
// copy shrunk back: at most about 2.5, as edges land a little differently; the next frame of
// a walk differs by about 19.
constexpr double kSameAfterShrinking = 6;

// Every picture has its copy for large scales: exactly that much finer, and the same
// picture once shrunk back.
TEST(ShippedPictures, HaveFinerCopiesOfThemselves) {
    for (const Picture& picture : petPictures()) {
        SCOPED_TRACE(finerCopyPath(picture).toStdString());
        const QImage finer = load(finerCopyPath(picture));
        ASSERT_EQ(finer.size(), picture.size * kFinerDensity);
        const QImage shrunk =
            finer.scaled(picture.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(shrunk, load(picture.path)), kSameAfterShrinking);
    }
}

// The icon built into the program and the desktop theme's icons: square, transparent
// corners, an opaque middle, and what the generator draws today.
struct ShippedIcon {
    QString path;
    int size;
};

std::ostream& operator<<(std::ostream& out, const ShippedIcon& icon) {
    return out << icon.path.toStdString();
}

std::vector<ShippedIcon> shippedIcons() {
    std::vector<ShippedIcon> icons{{iconPath(), kBuiltinIconSize}};
    for (const int size : themeIconSizes()) {
        icons.push_back({themeIconPath(size), size});
    }
    return icons;
}

class ShippedIconTest : public testing::TestWithParam<ShippedIcon> {};

TEST_P(ShippedIconTest, IsSquareWithTransparentCornersAndMatchesTheGenerator) {
    const auto [path, size] = GetParam();
    const QImage icon = load(path);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const int last = size - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    EXPECT_LT(differingPixels(drawIcon(size), icon), size * size / 200 + 1);
}

INSTANTIATE_TEST_SUITE_P(Pomi, ShippedIconTest, testing::ValuesIn(shippedIcons()),
                         [](const testing::TestParamInfo<ShippedIcon>& info) {
                             return info.index == 0 ? std::string("builtin")
                                                    : "theme" + std::to_string(info.param.size);
                         });

}  // namespace
}  // namespace pomi::art
