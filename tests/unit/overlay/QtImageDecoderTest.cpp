#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include "engine2d/AssetAddress.h"
#include "overlay/QtImageDecoder.h"

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pomi::test {
namespace {

using engine2d::DecodedPicture;

// An asset folder with a 4 x 2 picture and, beside it, copies drawn three times finer.
class FinerCopies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_assets.isValid());
        save("pet.png", 4, 2);
        save("pet@3x.png", 12, 6);
        save("odd.png", 4, 2);
        save("odd@3x.png", 10, 6);  // not three times the plain picture
        save("plain.png", 4, 2);
    }

    void save(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(m_assets.filePath(name)));
    }

    // The picture's width and density, or -1 when it could not be read.
    std::pair<int, int> read(const std::string& address, double scale) const {
        const overlay::QtImageDecoder decoder(m_assets.path().toStdString());
        const auto result = decoder.decode(address, scale);
        const auto* picture = std::get_if<DecodedPicture>(&result);
        return picture ? std::pair{picture->pixels.width, picture->density} : std::pair{-1, -1};
    }

    QTemporaryDir m_assets;
};

TEST_F(FinerCopies, AreReadForTheApplicationsOwnPicturesAboveScaleOne) {
    const std::string onDisk =
        engine2d::assetAddressForFile(m_assets.filePath("pet.png").toStdString());
    const struct {
        const char* name;
        std::string address;
        double scale;
        std::pair<int, int> expected;  // width, density
    } rows[] = {
        {"at scale 1, the plain picture", "/pet.png", 1, {4, 1}},
        {"above 1, the finer copy", "/pet.png", 1.2, {12, 3}},
        {"far above, the finer copy", "/pet.png", 6, {12, 3}},
        {"a copy of the wrong size is left alone", "/odd.png", 3, {4, 1}},
        {"without a copy, the plain picture", "/plain.png", 3, {4, 1}},
        {"a file of the user's never looks for one", onDisk, 3, {4, 1}},
        {"a missing picture fails", "/none.png", 3, {-1, -1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(read(row.address, row.scale), row.expected);
    }
}

#if defined(__linux__)
// The bytes of a built-in picture, looked up before it is read: looking reads them in.
struct Bytes {
    std::uintptr_t from;
    std::uintptr_t to;
};
Bytes bytesOf(const QString& path) {
    const QResource picture(path);
    const auto from = reinterpret_cast<std::uintptr_t>(picture.data());
    return {from, from + static_cast<std::uintptr_t>(picture.size())};
}

// How many of the pages holding the bytes the process has in memory (the system's file
// cache may still hold them).
int residentPages(Bytes bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = bytes.from / page;
    const std::uintptr_t end = (bytes.to + page - 1) / page;
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    if (pagemap < 0)
        return -1;
    std::vector<std::uint64_t> entries(end - first);
    const auto size = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
    const bool read = pread(pagemap, entries.data(), static_cast<std::size_t>(size),
                            static_cast<off_t>(first * sizeof(std::uint64_t))) == size;
    close(pagemap);
    if (!read)
        return -1;
    constexpr std::uint64_t kPresent = std::uint64_t{1} << 63;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](std::uint64_t entry) { return entry & kPresent; }));
}

// Built-in pictures stay part of the program file: once read, their pages go back to the
// system, the finer copy's as well as the plain one's.
TEST(BuiltInPictures, AreNotKeptInMemoryOnceRead) {
    const Bytes plain = bytesOf(QStringLiteral(":/media/Pomi/sit/frame_00.png"));
    const Bytes finer = bytesOf(QStringLiteral(":/media/Pomi/sit/frame_00@3x.png"));
    ASSERT_GT(plain.to, plain.from);
    ASSERT_GT(finer.to, finer.from);
    ASSERT_GT(residentPages(plain), 0);

    overlay::QtImageDecoder builtIn(":");
    ASSERT_TRUE(
        std::holds_alternative<DecodedPicture>(builtIn.decode("/media/Pomi/sit/frame_00.png", 3)));
    EXPECT_EQ(residentPages(plain), 0);
    EXPECT_EQ(residentPages(finer), 0);

    ASSERT_TRUE(
        std::holds_alternative<DecodedPicture>(builtIn.decode("/media/Pomi/sit/frame_00.png", 1)))
        << "read again from the program file";
    EXPECT_EQ(residentPages(plain), 0);
}
#endif

}  // namespace
}  // namespace pomi::test
