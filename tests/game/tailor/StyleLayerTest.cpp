// The style step on the style model: where its buttons come from, and what each tap shows and records.
#include <gtest/gtest.h>

#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/StyleLayer.h"
#include "tailor/TailorData.h"

namespace {

using Kind = StyleLayer::Kind;

// Puts a style layer beside a model picture, taps its three buttons with simulated touches and
// compares the pictures shown with the choices written to TailorData. The work is split in two:
// open() builds the model and the layer, so the waiting buttons can be inspected off screen, and
// enter() adds the layer to the scene and lets the entrance play out. Taps come after both, and
// reports_ counts how often the layer says its step is finished.
class StyleLayerTest : public tailortest::TailorTest {
protected:
    void open() {
        // TailorData is one shared instance, so the style is set to top before the layer is made;
        // a first tap on the dress then has a real change to record.
        TailorData::getInstance()->setStyleIndex(TailorData::kStyleTop);
        model_ = engine::Sprite::create("content/public/model/measure_model1.png");
        model_->setPosition(220, 520);
        scene()->addChild(model_, 1);
        layer_ = StyleLayer::createWithModel(model_);
        ASSERT_NE(layer_, nullptr);
        layer_->setFinshStepDelegate([this](engine::Ref*, TailBaseLayer::TailStepType step) {
            EXPECT_EQ(step, TailBaseLayer::kStepStyle);
            ++reports_;
        });
    }
    void enter() {
        scene()->addChild(layer_);
        // 0.35 seconds are enough for the buttons and the model to come to rest, so checks after
        // this read final positions.
        run(0.35f);
    }
    void press(Kind kind) {
        const engine::Vec2 at = centreOf(layer_->getButton(kind));
        began(1, at);
        ended(1, at);
        frame();
    }
    static engine::Texture2D* picture(const std::string& name) {
        // The cache keeps one texture per name, so comparing pointers is enough to tell whether a
        // sprite shows a given picture.
        return engine::TextureCache::getInstance()->addImage(name);
    }

    engine::Sprite* model_ = nullptr;
    StyleLayer* layer_ = nullptr;
    int reports_ = 0;
};

TEST_F(StyleLayerTest, DressesTheStyleModelAndBringsTheButtonsIn) {
    open();
    EXPECT_EQ(model_->getTexture(), picture(StyleLayer::kModelPicture));
    EXPECT_EQ(model_->getContentSize(), engine::Size(300, 900));
    for (Kind kind : {StyleLayer::kTop, StyleLayer::kBottom, StyleLayer::kDress}) {
        EXPECT_FALSE(layer_->getPicture(kind)->isVisible());
        EXPECT_EQ(layer_->getPicture(kind)->getParent(), model_);
        const engine::Rect box = layer_->getButton(kind)->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), 656.0f) << "waiting 16 points beyond the right edge";
    }
    EXPECT_EQ(layer_->getPicture(StyleLayer::kDress)->getPosition(), engine::Vec2(49, 675));
    TailorData* data = TailorData::getInstance();
    EXPECT_EQ(data->getDressIndex(), 1);
    EXPECT_EQ(data->getTopIndex(), 1);
    EXPECT_EQ(data->getBottomIndex(), 1);
    EXPECT_TRUE(played("sound/tailor/choosestyle.mp3"));

    enter();
    // The model starts at (220, 520), so 220 + 80 = 300 and 520 - 40 = 480.
    EXPECT_EQ(model_->getPosition(), engine::Vec2(300, 480)) << "moved aside by (80, -40)";
    for (Kind kind : {StyleLayer::kTop, StyleLayer::kBottom, StyleLayer::kDress}) {
        EXPECT_FLOAT_EQ(layer_->getButton(kind)->getBoundingBox().getMaxX(), 624.0f) << "16 points inside";
        // The buttons roll in and stop at a full turn; the angle stays at 360 instead of being put
        // back to 0.
        EXPECT_NEAR(layer_->getButton(kind)->getRotation(), 360.0f, 0.01f);
    }
    const float dressY = layer_->getButton(StyleLayer::kDress)->getPositionY();
    EXPECT_GT(dressY, layer_->getButton(StyleLayer::kBottom)->getPositionY());
    EXPECT_GT(layer_->getButton(StyleLayer::kBottom)->getPositionY(), layer_->getButton(StyleLayer::kTop)->getPositionY());
}

TEST_F(StyleLayerTest, EachTapShowsTheNextPictureOfItsKindAndRecordsTheChoice) {
    open();
    enter();
    struct Tap {
        Kind kind;
        int shown;  // picture number on the model
        int style, dress, top, bottom;
    };
    // Each kind counts on from picture 1 by itself: the dress shows 2, keeps that place while the
    // top is tapped, then shows 3. After 6 it wraps to 1, never to 0. The style column follows the
    // last kind tapped: 0 for top, 1 for bottom, 2 for dress.
    const Tap taps[] = {
        {StyleLayer::kDress, 2, 2, 2, 1, 1},  {StyleLayer::kTop, 2, 0, 2, 2, 1},    {StyleLayer::kDress, 3, 2, 3, 2, 1},
        {StyleLayer::kBottom, 2, 1, 3, 2, 2}, {StyleLayer::kDress, 4, 2, 4, 2, 2},  {StyleLayer::kDress, 5, 2, 5, 2, 2},
        {StyleLayer::kDress, 6, 2, 6, 2, 2},  {StyleLayer::kDress, 1, 2, 1, 2, 2},  {StyleLayer::kDress, 2, 2, 2, 2, 2},
    };
    TailorData* data = TailorData::getInstance();
    int n = 0;
    for (const Tap& tap : taps) {
        SCOPED_TRACE(++n);
        forgetSounds();
        press(tap.kind);
        for (Kind kind : {StyleLayer::kTop, StyleLayer::kBottom, StyleLayer::kDress}) {
            EXPECT_EQ(layer_->getPicture(kind)->isVisible(), kind == tap.kind);
        }
        EXPECT_EQ(layer_->getPicture(tap.kind)->getTexture(), picture(TailorData::garmentPicture(tap.kind, tap.shown)));
        EXPECT_EQ(data->getStyleIndex(), tap.style);
        EXPECT_EQ(data->getDressIndex(), tap.dress);
        EXPECT_EQ(data->getTopIndex(), tap.top);
        EXPECT_EQ(data->getBottomIndex(), tap.bottom);
        EXPECT_TRUE(played("sound/ui/button_common2.mp3"));
        // The counter is not cleared between taps, so it must stay at 1 through all nine rows.
        EXPECT_EQ(reports_, 1) << "only the first tap reports";
    }
    EXPECT_EQ(layer_->getTapCount(), 9);
    // Each band lies along the bottom of its picture.
    engine::Sprite* dress = layer_->getPicture(StyleLayer::kDress);
    EXPECT_NEAR(layer_->getBand(StyleLayer::kDress)->getPositionY(), dress->convertToWorldSpace(engine::Vec2()).y, 0.01f);
}

TEST_F(StyleLayerTest, OnlyATouchThatBeginsOnAButtonCounts) {
    open();
    enter();
    const engine::Vec2 on = centreOf(layer_->getButton(StyleLayer::kDress));
    // The finger goes down away from the button, slides onto it and lifts there, so a layer that
    // looked only at where a touch ends would count this as a tap.
    began(1, engine::Vec2(100, 100));
    moved(1, on);
    ended(1, on);
    frame();
    EXPECT_EQ(layer_->getTapCount(), 0);
    EXPECT_EQ(reports_, 0);
    EXPECT_FALSE(layer_->getPicture(StyleLayer::kDress)->isVisible());
}

} // namespace
