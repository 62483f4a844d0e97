#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPictures.h"
#include "engine2d/Loader.h"

namespace pomi::engine2d {
namespace {

using testing::pictureWithBlock;

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        m_decoder.add("/a.png", pictureWithBlock(100, 100, {0, 0, 100, 50}));
        m_decoder.add("/sheet.png", pictureWithBlock(40, 20, {0, 0, 40, 20}));
        m_loader.setErrorHandler([this](const std::string& key, const std::string& error) {
            m_errors.push_back("Texture \"" + key + "\" not loaded: " + error);
        });
    }

    // The decoder and the store come before the loader, which is constructed from both and so is
    // destroyed first.
    testing::MemoryDecoder m_decoder;
    TextureStore m_textures;
    Loader m_loader{m_textures, m_decoder};
    std::vector<std::string> m_errors;
    int m_completions = 0;
};

TEST_F(LoaderTest, FailedPictureLeavesNoTextureAndTheRestLoads) {
    m_loader.image("a", "/a.png");
    m_loader.image("lost", "/lost.png");
    m_loader.spriteSheet("sheet", "/sheet.png", {10, 10, {}});
    const auto wait = m_loader.onceComplete([this] { ++m_completions; });
    m_loader.start();
    EXPECT_FALSE(m_textures.exists("a")) << "delivered on the owner's thread, not before";
    m_loader.finish();

    EXPECT_EQ(m_completions, 1);
    EXPECT_TRUE(m_textures.exists("a"));
    EXPECT_FALSE(m_textures.exists("lost"));
    EXPECT_EQ(m_textures.getOrMissing("sheet").frameCount(), 8);
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("/lost.png"), std::string::npos) << m_errors[0];
}

TEST_F(LoaderTest, CompletionIsReportedOncePerStartToThoseStillWaiting) {
    auto first = m_loader.onceComplete([this] { ++m_completions; });
    // Adding 100 instead of 1 makes a wrongly run callback stand out in the count.
    auto dropped = m_loader.onceComplete([this] { m_completions += 100; });
    dropped.cancel();
    m_loader.image("a", "/a.png");
    m_loader.start();
    m_loader.finish();
    EXPECT_EQ(m_completions, 1);

    m_loader.start();  // nothing queued: completes at once, with no one waiting
    EXPECT_EQ(m_completions, 1);
    const auto second = m_loader.onceComplete([this] { ++m_completions; });
    m_loader.start();
    // The first callback was used up by the first completion; had it run again, the count would be
    // higher than 2.
    EXPECT_EQ(m_completions, 2);
}

TEST_F(LoaderTest, ACallbackCancelledByAnEarlierOneOfTheSameCompletionDoesNotRun) {
    // Declared before the first callback, which refers to it, and filled in only after that
    // callback is registered. Callbacks run in the order of registration, so the cancel comes just
    // before the second one's turn.
    CompletionWait second;
    const auto first = m_loader.onceComplete([&] {
        ++m_completions;
        second.cancel();
    });
    second = m_loader.onceComplete([this] { m_completions += 100; });
    m_loader.image("a", "/a.png");
    m_loader.start();
    m_loader.finish();
    EXPECT_EQ(m_completions, 1);
}

TEST_F(LoaderTest, KeysOfOnePictureShareItsFrames) {
    m_loader.image("sit-0", "/a.png");
    m_loader.image("greet-0", "/a.png");
    m_loader.start();
    m_loader.finish();
    EXPECT_EQ(m_textures.getOrMissing("sit-0").frames(),
              m_textures.getOrMissing("greet-0").frames());
    const PackedPicture& picture = m_textures.getOrMissing("sit-0").frame(0).picture;
    EXPECT_EQ(picture.width() * picture.height(), 100 * 50) << "cropped";
    // Two keys use the picture, but its bytes are counted a single time.
    EXPECT_EQ(m_textures.pixelBytes(), picture.byteSize()) << "held once";
}

TEST_F(LoaderTest, ScaleChangePreparesTheFramesAgainAtTheSameFrameSize) {
    m_loader.image("a", "/a.png");
    m_loader.start();
    m_loader.finish();
    const Texture* texture = m_textures.find("a");

    // Changing the scale after loading starts the work again by itself, without a call to start.
    m_loader.setRenderScale(0.5);
    EXPECT_TRUE(m_loader.isLoading());
    m_loader.finish();
    // Whoever holds the texture sees the new frames without looking the key up again.
    EXPECT_EQ(m_textures.find("a"), texture) << "the texture object stays";
    EXPECT_EQ(texture->frame(0).width, 100);
    // The kept 100 × 50 part at scale 0.5 is 50 × 25 pixels, while the frame width above stays
    // 100.
    EXPECT_EQ(texture->frame(0).picture.width(), 50);
    EXPECT_EQ(texture->frame(0).picture.height(), 25);
}

}  // namespace
}  // namespace pomi::engine2d
