// Widgets loaded from layout files, wired and touched the way the scene bases do it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/layout/ComAudio.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"

using namespace engine;
using TouchType = ui::Widget::TouchEventType;

namespace {

// One finger on the director's dispatcher, in world points.
class Finger {
public:
    void down(float x, float y) { send(&TouchInput::touchesBegan, x, y); }
    void move(float x, float y) { send(&TouchInput::touchesMoved, x, y); }
    void up(float x, float y) { send(&TouchInput::touchesEnded, x, y); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

private:
    // Takes the phase as a pointer to member, which works because the three touch functions share
    // one signature. The id is 1 each time, so a down, its moves and its up count as one touch.
    void send(void (TouchInput::*phase)(int, const int[], const Vec2[]), float x, float y) {
        const int ids[] = {1};
        const Vec2 points[] = {Vec2(x, y)};
        (input_.*phase)(1, ids, points);
    }
    // Built together with the fixture, which is before SetUp resets the director, so this relies
    // on the dispatcher staying the same object through that reset.
    TouchInput input_{Director::getInstance()->getEventDispatcher()};
};

// Visits a node before its children, and the cast also accepts types derived from T. The callback
// must not add or remove children, since the loop is walking that list. T has to be written at the
// call, because it cannot be deduced from a lambda.
template <typename T>
void forEachOfType(Node* node, const std::function<void(T*)>& fn) {
    if (auto* typed = dynamic_cast<T*>(node)) fn(typed);
    for (Node* child : node->getChildren()) forEachOfType<T>(child, fn);
}

// The click sound of the scene bases: the audio component named like the child "<name>_Audio".
void playClickSound(Node* sender) {
    const std::string key = sender->getName() + "_Audio";
    Node* holder = sender->findNodeByName(key);
    // A button without such a child is simply silent.
    if (!holder) return;
    if (auto* audio = dynamic_cast<ComAudio*>(holder->getComponent(key))) audio->play();
}

class WidgetFileTest : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        root = LayoutLoader::createNode("ui/buttons.csb");
        // A fatal failure in SetUp keeps the test body from running, so the tests use root without
        // checking it again.
        ASSERT_TRUE(root);
        scene->addChild(root);
    }

    RefPtr<Node> root;
    Finger finger;
};

TEST_F(WidgetFileTest, EveryButtonWiredFromTheFileGetsEveryPhase) {
    std::vector<std::string> phases;
    int wired = 0;
    forEachOfType<ui::Button>(root, [&](ui::Button* button) {
        ++wired;
        button->addTouchEventListener([&](Ref* sender, TouchType type) {
            // Indexed by the numeric value of the event type, so the order of the names must match
            // the order of the enum.
            static const char* const kNames[] = {"began", "moved", "ended", "canceled"};
            phases.push_back(static_cast<Node*>(sender)->getName() + ":" + kNames[static_cast<int>(type)]);
            if (type == TouchType::ENDED) playClickSound(static_cast<Node*>(sender));
        });
    });
    EXPECT_EQ(wired, 2);

    finger.down(100, 100);
    finger.move(110, 105);
    finger.up(110, 105);
    // Released outside: canceled, and no sound.
    finger.down(80, 90);
    // Leaves the button before the finger lifts, which turns the release into a cancel. The sound
    // hangs on ENDED alone, so two presses give one playEffect below.
    finger.move(300, 400);
    finger.up(300, 400);
    EXPECT_EQ(phases, (std::vector<std::string>{"btn_ok:began", "btn_ok:moved", "btn_ok:ended", "btn_ok:began",
                                                "btn_ok:moved", "btn_ok:canceled"}));

    // The "_Audio" child's component reached the backend once, from the sound search path, not looped.
    ASSERT_EQ(audio->count("playEffect"), 1);
    const RecordingAudioBackend::Call call = audio->callsNamed("playEffect")[0];
    EXPECT_EQ(call.path, std::string(LAYOUT_FIXTURE_DIR) + "sound/ui/click.mp3");
    EXPECT_FALSE(call.loop);
}

TEST_F(WidgetFileTest, ClickSoundComponentIsNamedAfterItsNode) {
    Node* holder = root->findNodeByName("btn_ok_Audio");
    ASSERT_TRUE(holder);
    auto* sound = dynamic_cast<ComAudio*>(holder->getComponent("btn_ok_Audio"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->getOwner(), holder);
    EXPECT_EQ(sound->getFile(), "ui/click.mp3");
    EXPECT_FALSE(sound->isLoop());
    const unsigned int id = sound->play();
    EXPECT_NE(id, 0u);
    sound->stop();
    ASSERT_EQ(audio->count("stopEffect"), 1);
    // The stop must reach the backend with the handle it gave out for this sound, not just any
    // stop call.
    EXPECT_EQ(audio->calls().back().handle, audio->handedOut().back());
}

TEST_F(WidgetFileTest, CheckBoxReportsTapsAndNotSilentChanges) {
    auto* box = dynamic_cast<ui::CheckBox*>(ui::Helper::seekWidgetByName(root, "btn_music"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isSelected());  // as the file says
    std::vector<ui::CheckBox::EventType> events;
    box->addEventListener([&](Ref* sender, ui::CheckBox::EventType type) {
        EXPECT_EQ(sender, box);
        events.push_back(type);
    });
    // The box starts selected, so the first tap clears it and the second sets it again. The two
    // setSelected calls after that change the state as well but add nothing to the events.
    finger.tap(300, 100);
    EXPECT_FALSE(box->isSelected());
    finger.tap(310, 90);
    EXPECT_TRUE(box->isSelected());
    box->setSelected(false);
    box->setSelected(true);
    EXPECT_EQ(events, (std::vector<ui::CheckBox::EventType>{ui::CheckBox::EventType::UNSELECTED,
                                                             ui::CheckBox::EventType::SELECTED}));
}

// The root sized to the visible area of several screens, then laid out: the corner button keeps its
// 10-point margins to the top-right corner, the bar spans the width, the middle node stays in the middle.
TEST_F(WidgetFileTest, LayoutKeepsCornerButtonInItsCorner) {
    struct Screen {
        const char* name;
        Size visible;
    };
    // The tall screen is tried under both ways of fitting: 640 * 2400 / 1080 is about 1422 points
    // high, and 960 * 1080 / 2400 is 432 points wide. The float comes first so that the division
    // does not truncate.
    const std::vector<Screen> screens = {
        {"640x960 design", Size(640, 960)},
        {"1080x2400, fixed width", Size(640, 640.0f * 2400 / 1080)},
        {"1080x2400, fixed height", Size(960.0f * 1080 / 2400, 960)},
    };
    ui::Widget* corner = ui::Helper::seekWidgetByName(root, "btn_corner");
    Node* bar = root->getChildByName("bar");
    Node* middle = root->getChildByName("middle");
    ASSERT_TRUE(corner && bar && middle);
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const Size& v = screen.visible;
        // The size must be set before doLayout, which places the children from it.
        root->setContentSize(v);
        ui::Helper::doLayout(root);
        // The anchor point in world points. It sits 60 from both edges: the margin of 10 plus 50
        // from the button's edge to its anchor.
        const Vec2 world = corner->convertToWorldSpaceAR(Vec2::ZERO);
        EXPECT_NEAR(world.x, v.width - 60, 0.01f);
        EXPECT_NEAR(world.y, v.height - 60, 0.01f);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, v.width);
        EXPECT_EQ(bar->getPosition(), Vec2(0, 0));
        EXPECT_NEAR(middle->getPositionX(), v.width / 2, 0.01f);
        EXPECT_NEAR(middle->getPositionY(), v.height / 2, 0.01f);

        int taps = 0;
        corner->addTouchEventListener([&](Ref*, TouchType type) { taps += type == TouchType::ENDED; });
        // 30 points in from both edges is past the margin and on the button, at (610, 930) on the
        // first screen. A hit shows that touches follow the new layout and not the place given in
        // the file.
        finger.tap(v.width - 30, v.height - 30);
        EXPECT_EQ(taps, 1);
    }
}

} // namespace
