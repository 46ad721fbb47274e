// The sewing room's overlay: built without buttons it shows nothing and takes nothing; its right column
// and its lowered layout as the component offers them.
#include <gtest/gtest.h>

#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/UILayer.h"

namespace {

// Adds nothing to the shared fixture; the type gives these tests a suite name of their own.
class UILayerTest : public tailortest::TailorTest {};

TEST_F(UILayerTest, BuiltForTheRoomItShowsAndTakesNothing) {
    UILayer* overlay = UILayer::create(false);
    ASSERT_NE(overlay, nullptr);
    int asked = 0;
    // The count is raised before it is compared, so the delegate answers true whenever it is
    // asked.
    overlay->setDelegate([&](engine::Ref*, engine::ui::Widget::TouchEventType) { return ++asked > 0; });
    scene()->addChild(overlay);
    frame();
    EXPECT_EQ(overlay->getOpacity(), 0);
    ASSERT_EQ(overlay->getChildrenCount(), 2u);
    EXPECT_EQ(overlay->getStaticLayer()->getOpacity(), 0);
    EXPECT_EQ(overlay->getDynamicLayer()->getOpacity(), 0);
    EXPECT_EQ(overlay->getStaticLayer()->getChildrenCount(), 0u);

    engine::ui::CheckBox* fold = overlay->getFoldCheckBox();
    ASSERT_NE(fold, nullptr);
    EXPECT_EQ(fold->getName(), "uiFold");
    // The box is moved left by its own width and a margin of 16, so it stays visible as a node but
    // out of reach of the taps below.
    EXPECT_EQ(fold->getPosition(), engine::Vec2(-(fold->getContentSize().width + 16), 0)) << "parked off the screen";
    EXPECT_TRUE(fold->isVisible());
    const engine::Size box = fold->getContentSize();
    // The centre of the box when it sits in the top left corner with a margin of 16. The y axis
    // points up, so it is counted down from 960: a box of 100 x 100 gives (66, 894).
    EXPECT_EQ(overlay->getFoldPoint(), engine::Vec2(box.width / 2 + 16, 960 - (box.height / 2 + 16)));

    engine::ClippingNode* clip = overlay->getClippingNode();
    EXPECT_EQ(clip->getPosition(), overlay->getFoldPoint());
    EXPECT_EQ(clip->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    engine::Sprite* panel = overlay->getPanelSprite();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionY(), clip->getContentSize().height * 0.5f + panel->getContentSize().height)
        << "folded away above the part of the clip that shows";

    // Nine taps spread over the screen, near its edges and at its middle.
    for (float x : {40.0f, 320.0f, 600.0f}) {
        for (float y : {40.0f, 480.0f, 920.0f}) tapAt(engine::Vec2(x, y));
    }
    EXPECT_EQ(asked, 0);
    bool ran = false;
    // Without buttons the overlay does not run the callback it is given.
    overlay->exitButton([&] { ran = true; });
    EXPECT_FALSE(ran);
    // The fold box carries this name but is no item of the right column, so the lookup finds
    // nothing.
    EXPECT_EQ(overlay->getRightPanelItem("uiFold"), nullptr);
}

TEST_F(UILayerTest, TheRightColumnStacksDownAndReportsToTheDelegate) {
    UILayer* overlay = UILayer::create(false);
    int asked = 0;
    overlay->setDelegate([&](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        // Counting just the end of a touch makes one tap add one, whatever other touch events the
        // delegate hears.
        if (type == engine::ui::Widget::TouchEventType::ENDED) {
            EXPECT_EQ(static_cast<engine::Node*>(dynamic_cast<engine::ui::Button*>(sender))->getName(), "uiHome");
            ++asked;
        }
        return true;
    });
    scene()->addChild(overlay);
    // Both buttons use the same picture, so the size of the first also serves for the expected
    // place of the second.
    auto* home = engine::ui::Button::create(UILayer::kFoldPicture);
    auto* music = engine::ui::Button::create(UILayer::kFoldPicture);
    overlay->addRightPanelItem(home, UILayer::UI_HOME, false);
    overlay->addRightPanelItem(music, UILayer::UI_MUSIC, true);
    EXPECT_EQ(music->getName(), "uiMusic");
    const engine::Size size = home->getContentSize();
    EXPECT_EQ(home->getPosition(), engine::Vec2(640 - (size.width / 2 + 16), 960 - (size.height / 2 + 16)));
    // The item added with true waits one width and 16 points further right, and one height lower.
    // For a 100 x 100 button home is at (574, 894) and music at (690, 794), with its left edge at
    // 640, just off the screen.
    EXPECT_EQ(music->getPosition(),
              engine::Vec2(640 - (size.width / 2 + 16) + size.width + 16, 960 - (size.height / 2 + 16 + size.height)));
    frame();
    tapNode(home);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(UILayer::typeName(UILayer::UI_MAP), "uiMap");
    EXPECT_EQ(UILayer::typeName(UILayer::UI_NONE), "");
}

TEST_F(UILayerTest, AFlaggedOverlayLaysItsPanelLowerOnEntering) {
    UILayer* overlay = UILayer::create(true);
    scene()->addChild(overlay);
    run(0.2f);
    // Checked partway, so a panel that jumped straight to its place would fail; after 0.5 s in all
    // it must have arrived.
    EXPECT_GT(overlay->getDynamicLayer()->getPositionY(), 380.0f);
    run(0.3f);
    EXPECT_EQ(overlay->getDynamicLayer()->getPosition(), engine::Vec2(320, 380));
}

} // namespace
