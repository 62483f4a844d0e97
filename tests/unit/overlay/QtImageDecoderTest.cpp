#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <variant>
#include <vector>

#include "engine2d/AssetAddress.h"
#include "overlay/QtImageDecoder.h"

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

// The built-in pictures read are kept, for their pages to be handed back; pictures on
// disk are not.
TEST(BuiltInPicturesRead, AreThePlainAndFinerOnesReadUntilTaken) {
    overlay::QtImageDecoder builtIn(":");
    ASSERT_TRUE(
        std::holds_alternative<DecodedPicture>(builtIn.decode("/media/Pomi/sit/frame_00.png", 3)));
    EXPECT_EQ(builtIn.takeBuiltInPicturesRead(),
              (std::vector<QString>{":/media/Pomi/sit/frame_00.png",
                                    ":/media/Pomi/sit/frame_00@3x.png"}));
    EXPECT_TRUE(builtIn.takeBuiltInPicturesRead().empty());

    QTemporaryDir assets;
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(assets.filePath("pet.png")));
    overlay::QtImageDecoder onDisk(assets.path().toStdString());
    ASSERT_TRUE(std::holds_alternative<DecodedPicture>(onDisk.decode("/pet.png", 1)));
    EXPECT_TRUE(onDisk.takeBuiltInPicturesRead().empty());
}

}  // namespace
}  // namespace pomi::test
