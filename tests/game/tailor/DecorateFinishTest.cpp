// The end of the workshop: the garment rendered per kind, the finish panel with the run's garments, its
// restart and next buttons, and the garment stored once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/tailor/DecorateTestSupport.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/NailDecoSprite.h"
#include "tailor/TailorData.h"

using engine::Vec2;
using tailortest::ProbeDecorate;

namespace {

// Takes the decorating layer from its finished entry to the finish panel. The style and the stored
// garments live in the TailorData singleton, so tests set them before open().
class DecorateFinishTest : public tailortest::DecorateTest {
protected:
    static void setStyle(int style) { TailorData::getInstance()->setStyleIndex(style); }
    void open() {
        // onTranslateFinish is called by hand in place of a real entry slide. A failed assertion
        // leaves only this function, not the calling test.
        layer_ = ProbeDecorate::make();
        ASSERT_NE(layer_, nullptr);
        scene()->addChild(layer_);
        layer_->onTranslateFinish();
        frame();
    }
    void pressOk() {
        // Calls the handler directly, since the OK button stays hidden until both categories were
        // opened and a real tap could not be relied on here.
        layer_->uiClick(layer_->getOkButton(), engine::ui::Widget::TouchEventType::ENDED);
        frame();
    }
    engine::Node* panelNode(const std::string& name) const {
        // Gives null while no panel is open, so a lookup after a restart fails an assertion and
        // does not follow a null panel.
        return layer_->getFinishLayer() != nullptr ? layer_->getFinishLayer()->findNodeByName(name) : nullptr;
    }
    // Stores plain garments until the ring is full and the next save goes to slot 1.
    static void fillRing(const std::string& kind) {
        // A save goes to slot count % 5 + 1, so a full ring alone is not enough: the count must
        // also be a multiple of 5. Starting from a count of 2 with no products, this saves eight
        // times and ends at 10. It stores at least one garment in any case.
        TailorData* data = TailorData::getInstance();
        do {
            engine::Sprite* garment = engine::Sprite::createWithTexture(gltest::solidTexture(30, 40, gltest::kBlue));
            data->saveTailorProduct(garment, kind);
        } while (data->getProducts().size() < 5 || data->getSavedCount() % 5 != 0);
    }

    // Not owned here: the scene keeps the layer alive, and the pointer is stale once the layer has
    // been removed.
    ProbeDecorate* layer_ = nullptr;
};

TEST_F(DecorateFinishTest, TheGarmentIsRenderedAtTheSizeOfItsKindWithoutTheModel) {
    struct Case {
        int style;
        engine::Size size;
    };
    // Style 7 lies beyond the other values used here and gets the same size as style 2.
    for (const Case& c : {Case{0, {303, 239}}, Case{1, {340, 470}}, Case{2, {380, 610}}, Case{7, {380, 610}}}) {
        SCOPED_TRACE(c.style);
        setStyle(c.style);
        open();
        engine::Sprite* garment = layer_->renderTailorProduct();
        ASSERT_NE(garment, nullptr);
        EXPECT_EQ(garment->getContentSize(), c.size);
        EXPECT_TRUE(garment->isFlippedY()) << "the render texture's rows run bottom-up";
        // Rendering must leave the stage as it was. The scale and position are those the holder
        // has on opening, and the model, left out of the picture, has to be visible again.
        engine::Sprite* holder = layer_->getGarmentHolder();
        EXPECT_FLOAT_EQ(holder->getScale(), 1.3f);
        EXPECT_EQ(holder->getPosition(), Vec2(250, 445));
        EXPECT_EQ(holder->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(holder->getChildByTag(DecorateLayer::kModelTag)->isVisible());

        // The picture holds the garment in its middle and nothing of the model above it.
        layer_->removeFromParent();
        // The garment goes alone to the middle of the 640 x 960 stage, so a pixel read there can
        // only come from the rendered picture.
        garment->setPosition(320, 480);
        scene()->addChild(garment);
        drawFrame(scene());
        EXPECT_EQ(pixel(320, 480).a, 255);
        EXPECT_FALSE(gltest::near(pixel(320, 480), gltest::kBlack)) << "the garment in the middle of the picture";
        // Three pixels in from the lower left corner. For 303 x 239 that is (320 - 151 + 3, 480 -
        // 119 + 3) = (172, 364), where the black background must show through.
        EXPECT_COLOR_NEAR(pixel(320 - static_cast<int>(c.size.width / 2) + 3, 480 - static_cast<int>(c.size.height / 2) + 3),
                          gltest::kBlack)
            << "a corner is empty";
        // Clears the stage, or this garment would still be drawn under the next, possibly smaller
        // one.
        garment->removeFromParent();
    }
}

TEST_F(DecorateFinishTest, ThePanelShowsTheGarmentsOfTheRunInTheirSlotsAndTheNewOne) {
    TailorData* data = TailorData::getInstance();
    // Stored before the layer opens, one of each of two kinds, so that the panel has to place each
    // by its own name.
    data->saveTailorProduct(engine::Sprite::createWithTexture(gltest::solidTexture(30, 40, gltest::kBlue)), "top");
    data->saveTailorProduct(engine::Sprite::createWithTexture(gltest::solidTexture(30, 40, gltest::kRed)), "dress");
    setStyle(TailorData::kStyleBottom);
    open();
    engine::Node* other = engine::Node::create();
    other->setName("somebody");
    // Each of the two calls gets one condition wrong: a release on another node, then the right
    // button with the wrong event.
    layer_->uiClick(other, engine::ui::Widget::TouchEventType::ENDED);
    layer_->uiClick(layer_->getOkButton(), engine::ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(layer_->getFinishLayer(), nullptr) << "only the OK button's release opens the panel";

    pressOk();
    ASSERT_NE(layer_->getFinishLayer(), nullptr);
    EXPECT_TRUE(played("sound/model/tailor/well_done.mp3"));
    struct Slot {
        int number;
        bool holds;
        float scale;
    };
    // The garment stored as "top" is shown at 0.3 and the one stored as "dress" at 0.2. Slot 3 has
    // nothing to show and keeps its own icon.
    for (const Slot& s : {Slot{1, true, 0.3f}, Slot{2, true, 0.2f}, Slot{3, false, 0.0f}}) {
        SCOPED_TRACE(s.number);
        engine::Node* slot = panelNode("diy_icon" + std::to_string(s.number));
        ASSERT_NE(slot, nullptr);
        // Opacity 0 hides the slot's icon only. It must not be passed down to the child, which is
        // checked further below.
        EXPECT_EQ(slot->getOpacity(), s.holds ? 0 : 255);
        EXPECT_EQ(slot->getChildrenCount(), s.holds ? 1u : 0u);
        // An empty slot has no child to fetch.
        if (!s.holds) continue;
        engine::Node* picture = slot->getChildren().at(0);
        EXPECT_FLOAT_EQ(picture->getScale(), s.scale) << "the placement of its own kind";
        EXPECT_EQ(picture->getDisplayedOpacity(), 255) << "the garment shows on the emptied slot";
        EXPECT_EQ(picture->getPosition(), Vec2(48, 65));
    }
    engine::Sprite* fresh = layer_->getNewProduct();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getContentSize(), engine::Size(340, 470));
    EXPECT_EQ(fresh->getPosition(), Vec2(320, 320)) << "the visible centre lowered by 160 for a bottom";

    // After one second the dimmed layer has reached 190, not full opacity, and the light has
    // turned 360 / 5 = 72 degrees. The tolerance of 2 allows for the frame steps.
    run(1.0f);
    EXPECT_EQ(layer_->getFinishLayer()->getOpacity(), 190);
    EXPECT_NEAR(panelNode("light")->getRotation(), 72.0f, 2.0f) << "a turn every 5 s";
}

TEST_F(DecorateFinishTest, RestartGoesBackToDecoratingAndStoresNothing) {
    open();
    pressOk();
    tapNode(panelNode("btn_restart"));
    // The panel is given up, not just hidden, so nodes looked up in it before must not be used
    // again.
    EXPECT_EQ(layer_->getFinishLayer(), nullptr);
    EXPECT_TRUE(layer_->getOkButton()->isVisible() == layer_->isAllTypeSelected());
    EXPECT_TRUE(TailorData::getInstance()->getProducts().empty());
    pressOk();
    EXPECT_NE(layer_->getFinishLayer(), nullptr) << "the panel opens again with a new rendering";
}

TEST_F(DecorateFinishTest, NextStoresTheGarmentOnceAndFliesItIntoItsSlot) {
    TailorData* data = TailorData::getInstance();
    const int savedBefore = data->getSavedCount();
    // Worked out from the count before saving: 0 gives diy_icon1, 4 gives diy_icon5 and 5 comes
    // back to diy_icon1.
    const std::string slotName = "diy_icon" + std::to_string(savedBefore % 5 + 1);
    open();
    pressOk();
    engine::Node* next = panelNode("btn_next");
    ASSERT_NE(next, nullptr);
    tapNode(next);
    // The second tap comes before any animation has run. Neither the save nor the change of scene
    // may happen twice.
    tapNode(next);
    EXPECT_EQ(data->getSavedCount(), savedBefore + 1) << "stored once";
    ASSERT_EQ(data->getProducts().size(), 1u);
    EXPECT_EQ(data->getProducts()[0]->getName(), "top");
    EXPECT_EQ(data->getProducts()[0]->getContentSize(), engine::Size(303, 239));

    engine::Node* slot = panelNode(slotName);
    // Long enough for the slot's fade and the garment's flight to have ended, so the values below
    // are final.
    run(0.4f);
    EXPECT_EQ(slot->getOpacity(), 0) << "faded out";
    engine::Sprite* fresh = layer_->getNewProduct();
    EXPECT_FLOAT_EQ(fresh->getScale(), 0.3f);
    // (48, 65) is the place of a picture inside its slot. The garment hangs under another parent,
    // so the point goes through world space before the two are compared.
    const Vec2 centre = fresh->getParent()->convertToNodeSpace(slot->convertToWorldSpace(Vec2(48, 65)));
    EXPECT_NEAR(fresh->getPosition().distance(centre), 0.0f, 0.01f);
    EXPECT_EQ(layer_->leaves, 1) << "into the bag-design scene, once";
}

TEST_F(DecorateFinishTest, TheSixthGarmentOfARunTakesTheOldestSlot) {
    fillRing("dress");
    TailorData* data = TailorData::getInstance();
    // Keeps the replaced garment alive. Without this reference its memory could be reused for the
    // new one, and the pointers might then match by chance.
    const engine::RefPtr<engine::Sprite> oldest = data->getProducts()[0];
    open();
    pressOk();
    engine::Node* slot = panelNode("diy_icon1");
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    tapNode(panelNode("btn_next"));
    EXPECT_EQ(slot->getChildrenCount(), 0u) << "the old picture is taken off first";
    ASSERT_EQ(data->getProducts().size(), 5u);
    // The new garment takes over index 0 in place. Index 1 is still a "dress", so the others are
    // not moved up.
    EXPECT_NE(data->getProducts()[0], oldest.get());
    EXPECT_EQ(data->getProducts()[0]->getName(), "top");
    EXPECT_EQ(data->getProducts()[1]->getName(), "dress");
    run(0.4f);
    const Vec2 centre = layer_->getNewProduct()->getParent()->convertToNodeSpace(slot->convertToWorldSpace(Vec2(48, 65)));
    EXPECT_NEAR(layer_->getNewProduct()->getPosition().distance(centre), 0.0f, 0.01f);
}

} // namespace
