/*
 * Drives a PointerInput by hand over one draggable sprite and checks what it reports and where its
 * trailing point goes. The tests call press, move and release themselves, and RecordingHandler
 * turns the callbacks into lines of text, so a single vector comparison covers the calls, their
 * order and their values. Frames pass only where a test calls endFrame, which makes the smoothing
 * countable step by step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "engine2d/FrameBuilder.h"
#include "engine2d/PointerInput.h"
#include "engine2d/Texture.h"

namespace pomi::engine2d {
namespace {

// Writes down what the scene would hear.
class RecordingHandler final : public PointerHandler {
public:
    void onPress(const PointerPress& press) override {
        events.push_back(std::string("press ") +
                         (press.button == PointerButton::Primary ? "primary" : "other") +
                         (press.target ? " on sprite" : " on nothing"));
    }
    void onDragStart(Sprite&) override { events.emplace_back("drag start"); }
    void onDrag(Sprite&, Vec2 position) override {
        // The cast drops any fraction, so 205.0 reads as 205 in the expected text.
        events.push_back("drag to " + std::to_string(int(position.x)) + "," +
                         std::to_string(int(position.y)));
    }
    void onDragEnd(Sprite&) override { events.emplace_back("drag end"); }

    std::vector<std::string> events;
};

class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest()
        : m_texture("box", std::make_shared<const FrameSet>(
                               buildFrames(testing::opaquePicture(20, 20), std::nullopt, 1))),
          m_input(m_sprites) {
        m_sprites.push_back(std::make_unique<Sprite>(Vec2{100, 100}, m_texture, 0));
        m_sprites.back()->setInteractive(true);
        m_sprites.back()->setDraggable(true);
        m_input.setHandler(&m_handler);
    }

    Texture m_texture;
    // Stands before m_input, which is built from it: members are constructed in this order. The
    // sprite joins the vector only afterwards, so m_input has to see later additions.
    std::vector<std::unique_ptr<Sprite>> m_sprites;
    PointerInput m_input;
    RecordingHandler m_handler;
};

TEST_F(PointerInputTest, PrimaryPressDragsAtOnceKeepingTheGripOffset) {
    m_input.press({95, 90}, PointerButton::Primary);  // 5 left of and 10 above the anchor
    m_input.move({200, 300});
    m_input.release({200, 300}, PointerButton::Primary);
    // The grip is 100 - 95 = 5 and 100 - 90 = 10, added to the pointer at 200,300.
    EXPECT_EQ(m_handler.events, (std::vector<std::string>{"press primary on sprite", "drag start",
                                                          "drag to 205,310", "drag end"}));
}

TEST_F(PointerInputTest, OtherButtonsAndEmptySpotsStartNoDrag) {
    m_input.press({95, 90}, PointerButton::Secondary);
    m_input.move({150, 150});
    m_input.release({150, 150}, PointerButton::Secondary);
    m_input.press({300, 300}, PointerButton::Primary);
    m_input.move({310, 310});
    EXPECT_EQ(m_handler.events,
              (std::vector<std::string>{"press other on sprite", "press primary on nothing"}));
    EXPECT_EQ(m_input.dragged(), nullptr);
}

TEST_F(PointerInputTest, TrailingPointFollowsByTheSmoothStepAndSnapsWhenClose) {
    m_input.move({100, 0});
    // One step covers 0.104 of the distance: 100 * 0.104 = 10.4, which leaves 89.6 as motion.
    EXPECT_NEAR(m_input.trailingPoint().x, 10.4, 1e-12);
    EXPECT_NEAR(m_input.motion().x, 89.6, 1e-12);
    m_input.endFrame();  // the move was this frame's event: no extra step
    EXPECT_NEAR(m_input.trailingPoint().x, 10.4, 1e-12);

    m_input.endFrame();  // a frame without pointer events catches up one step
    EXPECT_NEAR(m_input.trailingPoint().x, 10.4 + 89.6 * 0.104, 1e-12);

    // A step leaves 0.896 of the gap, so about 63 steps bring 100 below 0.1; 200 leave room.
    for (int frame = 0; frame < 200; ++frame)
        m_input.endFrame();
    EXPECT_EQ(m_input.trailingPoint(), (Vec2{100, 0})) << "snaps within 0.1";
    EXPECT_EQ(m_input.motion(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace pomi::engine2d
