/*
 * Checks that picture sizes are read from the file header alone, and that unreadable or oversized
 * files each yield an error text instead of a failure of the whole batch. The helpers build PNG
 * bytes in memory, either through Qt or chunk by chunk where Qt could not reasonably make the
 * picture, and the fixture writes them into a scratch folder. The single reader and the batch
 * function are then given those paths.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "ScratchFolder.h"
#include "app/cmd/PictureHeaders.h"

namespace pomi::app {
namespace {

std::string pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0x80ff0000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Computes the CRC-32 that PNG uses, bit by bit and without a table. The term 0 - (crc & 1) is all
// ones when the lowest bit is set and zero otherwise, so the polynomial is applied without a
// branch.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Puts the highest byte first, as PNG requires whatever the machine's own order: 30000 is 0x7530
// and becomes 00 00 75 30.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data only, while the checksum covers the type as well.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc32(body));
}

// A PNG that says it is 30000 x 30000 pixels, with a few bytes of pixels after its header
// (all a check may read; decoding it would take 3.6 GB).
std::string hugePng() {
    return "\x89PNG\r\n\x1a\n" +
           pngChunk("IHDR",
                    bigEndian(30000) + bigEndian(30000) + std::string("\x08\x06\0\0\0", 5)) +
           pngChunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) +
           pngChunk("IEND", "");
}

std::string randomBytes(std::size_t count) {
    // The fixed seed gives the same bytes on every run.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

class PictureHeadersTest : public testing::Test {
protected:
    std::string file(const std::string& name, const std::string& bytes) {
        const auto path = m_scratch.path() / name;
        writeBytes(path, bytes);
        return path.string();
    }
    ScratchFolder m_scratch;
};

TEST_F(PictureHeadersTest, GivesTheSizeWithoutDecoding) {
    const std::string sheet = pngBytes(512, 256);
    const Result<PictureHeader> whole = readPictureHeader(file("sheet.png", sheet));
    ASSERT_TRUE(whole) << whole.error();
    EXPECT_EQ(whole.value().width, 512);
    EXPECT_EQ(whole.value().height, 256);
    // A truncated picture still has its header: its fault shows when it is decoded.
    const Result<PictureHeader> cut =
        readPictureHeader(file("cut.png", sheet.substr(0, sheet.size() / 2)));
    ASSERT_TRUE(cut) << cut.error();
    EXPECT_EQ(cut.value().width, 512);
}

TEST_F(PictureHeadersTest, PicturesThatCannotBeShownSayWhy) {
    const std::string missing = (m_scratch.path() / "gone.png").string();
    const std::string device = (m_scratch.path() / "zero.png").string();
#ifdef _WIN32
    std::filesystem::create_directory(device);  // no device to link to: a folder is no picture
#else
    // This device never reaches an end, so a reader that first loads the whole file would not
    // return.
    std::filesystem::create_symlink("/dev/zero", device);
#endif
    const std::string huge = file("huge.png", hugePng());
    const std::string noise = file("noise.png", randomBytes(4096));

    const nlohmann::ordered_json answers =
        pictureHeaders(nlohmann::ordered_json::array({huge, noise, device, missing, huge}));

    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0], (nlohmann::ordered_json{
                              {"error", "cannot read " + huge +
                                            ": 30000 x 30000 pixels, more than 4096 on a side"}}));
    EXPECT_EQ(answers[1], (nlohmann::ordered_json{{"error", "cannot read " + noise +
                                                                ": not a picture Pomi can read"}}));
    for (const std::size_t i : {2u, 3u}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(answers[i].contains("error"));
        // A search from the end limited to position 0 tests for a prefix. The reason after the
        // path is left open.
        EXPECT_EQ(answers[i]["error"].get<std::string>().rfind(
                      "cannot read " + (i == 2 ? device : missing), 0),
                  0u)
            << answers[i];
    }
    EXPECT_EQ(answers[4], answers[0]);
}

}  // namespace
}  // namespace pomi::app
