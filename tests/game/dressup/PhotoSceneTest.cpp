// The photo shoot: its model dressed from the dress map (and the same outfit as the dress-up room made),
// the backgrounds as radio buttons, the effects toggled, the permission answers, the capture and the save.
#include <gtest/gtest.h>

#include <functional>

#include "component/helper/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/UIButtonLayer.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "game/dressup/DressTestSupport.h"
#include "platform/permission/RuntimePermissionManager.h"
#include "tailor/TailorData.h"
#include "widgets/GridView.h"

namespace {

using dresstest::PhotoProbe;
using dresstest::RecordingPlatform;
using CheckBoxEvent = engine::ui::CheckBox::EventType;
using Touch = engine::ui::Widget::TouchEventType;

// Opens a photo shoot over a recording platform, so that alerts and album saves can be read back,
// and checks dressing, backgrounds, effects, permission answers, capture and save. What the model
// wears is fixed by the dress map and the stored garments, so a test fills these before open().
// The camera button installs a hook on the permission singleton, and answer() plays the platform's
// reply through it. A capture is over after about 0.2 s of the manual clock, then the panel
// appears and later its blocker.
class PhotoSceneTest : public dresstest::DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        // A skip in the base set-up returns from the base method only, so it has to be asked about
        // again here.
        if (IsSkipped()) return;
        RuntimePermissionManager::getInstance()->resultHook = nullptr;
    }
    void TearDown() override {
        // The hook sits in a singleton that outlives the test, so one left behind would be met by
        // the next. It is dropped before the base tear-down runs.
        if (!IsSkipped()) RuntimePermissionManager::getInstance()->resultHook = nullptr;
        DressTest::TearDown();
    }
    PhotoProbe* open() {
        // The scene gets the address of a fixture member, which lives on until after TearDown().
        photo_ = PhotoProbe::make(&platform_);
        if (photo_ == nullptr) return nullptr;
        scene()->addChild(photo_);
        frame();
        return photo_;
    }
    engine::SkeletonAnimation* model() const { return photo_->getModel(); }
    template <typename T>
    T* view(const std::string& name) const {
        // Null for a missing name and also for a node of another type, so a wrong T looks like a
        // missing node.
        return dynamic_cast<T*>(photo_->getRootNode()->findNodeByName(name));
    }
    /// The check box as a finger changes it: selection toggled, then the event.
    void toggle(const std::string& name) {
        auto* box = view<engine::ui::CheckBox>(name);
        ASSERT_NE(box, nullptr) << name;
        // The box changes before the event goes out, and the event is taken from the new state.
        // The scene may then put the selection back, as it does when the chosen background is
        // tapped again.
        box->setSelected(!box->isSelected());
        photo_->onCheckBoxClick(box, box->isSelected() ? CheckBoxEvent::SELECTED : CheckBoxEvent::UNSELECTED);
    }
    void press(const std::string& name) {
        engine::Node* button = photo_->getRootNode()->findNodeByName(name);
        ASSERT_NE(button, nullptr) << name;
        // Hands the release straight to the handler without a real touch, so visibility and
        // blockers play no part; tapNode() is used where they should.
        photo_->onButtonClick(button, Touch::ENDED);
    }
    /// The platform's answer as the permission bridge delivers it.
    static void answer(int code, bool granted) {
        auto& hook = RuntimePermissionManager::getInstance()->resultHook;
        // Calling an empty hook would throw. It is the camera button that installs it, so a test
        // presses btn_canmera before it answers.
        ASSERT_TRUE(hook);
        hook(code, granted);
    }
    // Both a granted answer and the capture itself play this sound. A grant that takes a photo
    // therefore adds 2, and a grant whose capture is refused adds 1.
    int captures() const { return effectCount("sound/ui/button_camera.mp3"); }
    // Null as long as no photo hangs in the panel, and also when the holder itself is gone.
    engine::Node* shownPhoto() const {
        engine::Node* holder = photo_->getPhotoPanel()->findNodeByName("Image_2");
        return holder != nullptr ? holder->getChildByName("RenderSprite") : nullptr;
    }
    static void setDress(const std::vector<std::pair<std::string, int>>& values) {
        // Set up anew before the values go in, so that one case does not build on the record of
        // another.
        GameData::getInstance()->setupDressDataMap();
        for (const auto& [key, value] : values) GameData::getInstance()->setDressDataByName(key, value);
    }

    RecordingPlatform platform_;
    PhotoProbe* photo_ = nullptr;
};

TEST_F(PhotoSceneTest, TheModelIsDressedFromTheDressMapKeyByKey) {
    struct Case {
        const char* what;
        // Read only after the slots are checked: it says whether the record is compared at the
        // end.
        bool visited;
        std::vector<std::string> garments;
        std::vector<std::pair<std::string, int>> record;
        std::vector<std::tuple<const char*, float, const char*>> slots; // slot, alpha (-1 unchecked), picture
    };
    // The order of the keys matters. With dress 4 and top 2 both recorded, the dress is handled
    // first and clears the top, so top 2 is never put on and both the top and bottom slots end
    // hidden.
    const Case cases[] = {
        {"nothing recorded: her own look", false, {}, {},
         {{"dress", 0, ""}, {"bag", 0, ""}, {"socks", 0, ""}, {"tie", 0, ""}, {"coat", 0, ""}, {"top", 1, ""}}},
        {"a dress clears the top before it is read", true, {}, {{"dress", 4}, {"top", 2}},
         {{"dress", 1, "content/dress/dress/4.png"}, {"top", 0, ""}, {"bottom", 0, ""}}},
        {"short hair", true, {}, {{"hair", 10}}, {{"hair_2", 0, ""}, {"hair_1", 1, "content/dress/hair/10_1.png"}}},
        {"numbered shoes and a tie", true, {}, {{"shoes", 2}, {"tie", 3}},
         {{"shoes_1", 1, "content/dress/shoes/2_1.png"}, {"shoes_2", 1, "content/dress/shoes/2_2.png"},
          {"tie", 1, "content/dress/tie/3.png"}}},
        {"a tailored bottom", true, {"top", "bottom"}, {{"diy_bottom", 2}},
         {{"bottom", 1, "tailored"}, {"top", 1, ""}, {"dress", 0, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Record and garments must be in place before open(), because the model is dressed while
        // the scene is built.
        setDress(c.record);
        TailorData::getInstance()->setProducts({});
        storeGarments(c.garments);
        engine::LogCapture log;
        ASSERT_TRUE(open());
        for (const auto& [slot, alpha, file] : c.slots) {
            if (alpha >= 0) {
                EXPECT_EQ(slotAlpha(model(), slot), alpha) << slot;
            }
            const std::string want = file;
            if (want == "tailored") {
                EXPECT_TRUE(slotFlipped(model(), slot));
            } else if (!want.empty()) {
                EXPECT_EQ(slotTexture(model(), slot), picture(want)) << slot;
            }
        }
        if (c.visited) {
            for (const auto& [key, value] : c.record) {
                // The tailored key is the one compared: diy_bottom was 2 before the scene opened
                // and must still be 2, while ready-made keys may be cleared during dressing.
                if (key == "diy_bottom") {
                    EXPECT_EQ(dressValue(key), value) << "the photo shoot writes no tailored record";
                }
            }
        }
        photo_->removeFromParent();
    }
}

// Whatever the dress-up room put on its model, the photo shoot's model wears the same from the record.
TEST_F(PhotoSceneTest, ItsModelWearsWhatTheDressUpRoomRecorded) {
    // The garments are stored as top, bottom, dress, so "diy" 1, 2 and 3 mean these in turn. The
    // later rows mix them with ready-made pieces: {diy 2, bottom 1, diy 1} ends in a ready-made
    // bottom under a tailored top, and {dress 1, diy 3} swaps a ready-made dress for the tailored
    // one.
    const std::vector<std::vector<std::pair<std::string, long>>> outfits = {
        {{"hair", 6}, {"top", 3}, {"bottom", 2}, {"shoes", 4}, {"bag", 1}},
        {{"dress", 3}, {"coat", 2}, {"socks", 1}, {"hair", 2}},
        {{"diy", 1}, {"top", 2}},
        {{"diy", 1}, {"dress", 2}, {"tie", 2}},
        {{"diy", 2}, {"bottom", 1}, {"diy", 1}},
        {{"dress", 1}, {"diy", 3}},
    };
    const char* const slots[] = {"hair_1", "hair_2", "top", "bottom", "dress", "coat", "bag", "tie", "socks", "shoes_1", "shoes_2"};
    // Stored once for all outfits, since the numbers in the record mean something only while both
    // scenes see the same list.
    storeGarments({"top", "bottom", "dress"});
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        SCOPED_TRACE("outfit " + std::to_string(i + 1));
        dresstest::DressRoom* room = dresstest::DressRoom::make();
        ASSERT_NE(room, nullptr);
        scene()->addChild(room);
        frame();
        for (const auto& [category, index] : outfits[i]) {
            room->changeGridData(category);
            room->itemClick(room->getGridView(), index);
        }
        // The room stays in the scene while the photo shoot opens, so the two models can be
        // compared side by side.
        ASSERT_TRUE(open());
        for (const char* slot : slots) {
            EXPECT_EQ(slotAlpha(model(), slot), slotAlpha(room->getModel(), slot)) << slot;
            // What a hidden slot draws is left out: the room keeps the picture of a garment taken
            // off, which the record no longer tells.
            if (slotAlpha(model(), slot) == 0.0f) continue;
            EXPECT_EQ(slotFlipped(model(), slot), slotFlipped(room->getModel(), slot)) << slot;
            // Pack pictures are shared through the texture cache, so equal pointers mean the same
            // picture. For a tailored slot the comparison stops at the flip.
            if (!slotFlipped(model(), slot)) {
                EXPECT_EQ(slotTexture(model(), slot), slotTexture(room->getModel(), slot)) << slot;
            }
        }
        photo_->removeFromParent();
        room->removeFromParent();
    }
}

TEST_F(PhotoSceneTest, BackgroundsActAsRadioButtonsAndEffectsToggle) {
    ASSERT_TRUE(open());
    forgetSounds();
    // A reference to the scene's own list, so the draw orders read below are the current ones.
    const auto& backgrounds = photo_->getBackgrounds();
    ASSERT_EQ(backgrounds.size(), 3u);
    EXPECT_EQ(backgrounds[0]->getTexture(), picture("bg/photo3.png")) << "picture 3 comes first, on top";
    // The first tap chooses the background. The second unticks the box as a finger would, and the
    // scene must tick it again.
    for (int i = 0; i < 2; ++i) toggle("btn_bg_2");
    EXPECT_TRUE(view<engine::ui::CheckBox>("btn_bg_2")->isSelected()) << "tapping the chosen one keeps it";
    EXPECT_FALSE(view<engine::ui::CheckBox>("btn_bg_1")->isSelected());
    // The chosen background goes to 20 and the other drops to 10, so the chosen one covers it
    // whatever order they were added in.
    EXPECT_EQ(backgrounds[1]->getLocalZOrder(), 20);
    EXPECT_EQ(backgrounds[0]->getLocalZOrder(), 10);
    EXPECT_EQ(backgrounds[1]->getTexture(), picture("bg/photo2.png"));
    EXPECT_EQ(effectCount("sound/photo/bg_change.mp3"), 1) << "once within 3 s";
    toggle("btn_bg_1");
    EXPECT_EQ(backgrounds[0]->getLocalZOrder(), 20) << "btn_bg_1 brings picture 3";
    EXPECT_FALSE(view<engine::ui::CheckBox>("btn_bg_2")->isSelected());

    forgetSounds();
    toggle("btn_partical_4");
    // Asserted first because at() below throws on a missing key.
    ASSERT_EQ(photo_->getActiveParticles().count("btn_partical_4"), 1u);
    engine::Node* hearts = photo_->getActiveParticles().at("btn_partical_4");
    EXPECT_EQ(hearts->getParent(), photo_->getContentLayer());
    EXPECT_EQ(hearts->getLocalZOrder(), 32767);
    toggle("btn_partical_4");
    EXPECT_TRUE(photo_->getActiveParticles().empty());
    EXPECT_EQ(effectCount("sound/ui/button_common2.mp3"), 2);
    // Either of the two sounds may be played, so they are counted together: 1 for switching on and
    // off within the throttle.
    EXPECT_EQ(effectCount("sound/photo/effect_1.mp3") + effectCount("sound/photo/effect_2.mp3"), 1);
    // Just past the 3 s throttle, so the next effect sound is allowed again.
    run(3.1f);
    toggle("btn_partical_1");
    EXPECT_EQ(effectCount("sound/photo/effect_1.mp3") + effectCount("sound/photo/effect_2.mp3"), 2);
}

TEST_F(PhotoSceneTest, NumbersTakenFromNamesAreRangeChecked) {
    ASSERT_TRUE(open());
    // Numbers above and below the range, and a name without a number. None may reach the particles
    // or the background list as an index.
    for (const char* name : {"btn_partical_9", "btn_partical_0", "btn_bg_7", "btn_bg_x"}) {
        engine::ui::CheckBox* box = engine::ui::CheckBox::create();
        box->setName(name);
        photo_->onCheckBoxClick(box, CheckBoxEvent::SELECTED);
    }
    EXPECT_TRUE(photo_->getActiveParticles().empty());
    for (engine::Sprite* background : photo_->getBackgrounds()) {
        // A choice leaves its background at 20 and the others at 10, so an order below 10 shows
        // that no choice was carried out.
        EXPECT_LT(background->getLocalZOrder(), 10);
    }
}

TEST_F(PhotoSceneTest, TheCameraAsksForStorageAndOnlyAGrantForItsRequestTakesOnePhoto) {
    ASSERT_TRUE(open());
    press("btn_canmera");
    forgetSounds();
    answer(PhotoScene::kRequestCode, false);
    // Granted, but under another request's code: the grant alone must not be enough.
    answer(2, true);
    run(0.3f);
    EXPECT_EQ(captures(), 0) << "a refusal or another request's answer takes no photo";
    EXPECT_FALSE(photo_->getPhotoPanel()->isVisible());

    // Two grants within 0.2 s: the second capture is refused while the first runs.
    answer(PhotoScene::kRequestCode, true);
    frame();
    EXPECT_EQ(captures(), 2) << "the answer's sound and the capture's";
    // Comes one frame after the first grant, well inside the 0.2 s of the running capture. The
    // answer's sound raises the count from 2 to 3, and no capture sound follows.
    answer(PhotoScene::kRequestCode, true);
    frame();
    EXPECT_EQ(captures(), 3) << "only the answer's sound";
    EXPECT_TRUE(photo_->isCapturing());
    ASSERT_NE(photo_->getPhotoTexture(), nullptr);
    EXPECT_EQ(photo_->getPhotoTexture()->getSprite()->getContentSize().width, 430.0f) << "photo_abs less 30";
    run(0.25f);
    EXPECT_FALSE(photo_->isCapturing());
    EXPECT_TRUE(photo_->getPhotoPanel()->isVisible());
    ASSERT_NE(shownPhoto(), nullptr);
    EXPECT_FLOAT_EQ(shownPhoto()->getScale(), 0.73f);
    // The blocker comes later than the panel, so it is looked for after a further wait.
    run(0.35f);
    ASSERT_NE(photo_->getPanelBlocker(), nullptr);
    EXPECT_EQ(photo_->getPanelBlocker()->getParent(), photo_->getPhotoPanel());
}

TEST_F(PhotoSceneTest, TheCaptureLeavesTheModelWhereItStoodAndShowsItThere) {
    ASSERT_TRUE(open());
    // The photo is the screen scaled by 430 / 640 about its middle; her face is 668 points above her feet.
    const float scale = 430.0f / 640.0f;
    // Says whether the photo shows skin where her face would be if she stood at the given feet. A
    // face at x 320 lands at 320 - 320 + 215 = 215, the middle of the 430 wide photo, and height
    // 480 lands at 295 of 590. Image rows count from the top, hence 590 - y. A drag of 120 points
    // moves the face by about 81 pixels, enough to tell the two places apart.
    auto skinAt = [&](engine::Image* image, engine::Vec2 feet) {
        const engine::Vec2 face = feet + engine::Vec2(0, 668);
        const float x = (face.x - 320.0f) * scale + 215.0f;
        const float y = (face.y - 480.0f) * scale + 295.0f;
        const engine::Color4B c = gltest::imagePixel(image, static_cast<int>(x), static_cast<int>(590 - y));
        return c.r > 230 && c.g > 185 && c.b > 150 && c.b < 225;
    };
    auto drag = [&](float dx) {
        // The touch starts 500 points above her feet so that it lands on her body.
        const engine::Vec2 start = model()->getPosition() + engine::Vec2(0, 500);
        began(1, start);
        moved(1, start + engine::Vec2(dx, 0));
        ended(1, start + engine::Vec2(dx, 0));
    };
    const engine::Vec2 first = model()->getPosition();
    const engine::Vec2 second = first + engine::Vec2(-120, 0);
    drag(-120);
    ASSERT_EQ(model()->getPosition(), second) << "dragged by her middle";
    photo_->takePhoto();
    // Read straight after takePhoto(), with no frame between: position and scale must be back
    // before the call returns, or the screen would show her displaced.
    EXPECT_EQ(model()->getPosition(), second);
    EXPECT_EQ(photo_->getContentLayer()->getPosition(), engine::Vec2());
    EXPECT_EQ(photo_->getContentLayer()->getScale(), 1.0f);
    // The pixels are copied out now, because the second photo takes the place of the first.
    engine::RefPtr<engine::Image> there(photo_->getPhotoTexture()->newImage());
    // Past the first flash, which would whiten the second photo.
    run(0.8f);
    tapNode(photo_->getPhotoPanel()->findNodeByName("btn_close"));
    drag(120);
    ASSERT_EQ(model()->getPosition(), first);
    photo_->takePhoto();
    engine::RefPtr<engine::Image> back(photo_->getPhotoTexture()->newImage());
    ASSERT_TRUE(there && back);
    // Each photo is asked about both places. Skin at the right place alone could be a background
    // of that colour; its absence at the other place rules this out.
    EXPECT_TRUE(skinAt(there.get(), second));
    EXPECT_FALSE(skinAt(there.get(), first));
    EXPECT_TRUE(skinAt(back.get(), first));
    EXPECT_FALSE(skinAt(back.get(), second));
}

TEST_F(PhotoSceneTest, DownloadSavesTheLastPhotoIntoTheAlbumAndNothingWithoutOne) {
    ASSERT_TRUE(open());
    // No photo yet: neither a save nor an alert may follow.
    photo_->saveToPhotoAlbum(nullptr);
    EXPECT_TRUE(platform_.albums.empty());
    EXPECT_TRUE(platform_.alerts.empty());
    photo_->takePhoto();
    run(0.3f);
    // The same texture goes twice, which shows that a save neither uses up the photo nor leaves
    // the scene marked as saving.
    for (int i = 0; i < 2; ++i) photo_->saveToPhotoAlbum(photo_->getPhotoTexture());
    EXPECT_EQ(platform_.albums, (std::vector<std::string>{"Plumhallow", "Plumhallow"}));
    EXPECT_EQ(platform_.width, 430);
    EXPECT_EQ(platform_.height, 590);
    EXPECT_EQ(platform_.alerts, (std::vector<std::string>{"Save Successfully!", "Save Successfully!"}));
    // A failure must bring its own alert and still end the saving state, otherwise later saves
    // would be held off.
    platform_.succeed = false;
    photo_->saveToPhotoAlbum(photo_->getPhotoTexture());
    EXPECT_EQ(platform_.alerts.back(), "Save Failed!");
    EXPECT_FALSE(photo_->isSaving());
}

TEST_F(PhotoSceneTest, ClosingThePanelEarlyLeavesNoBlockerAndThePublicCloseDropsThePhoto) {
    ASSERT_TRUE(open());
    photo_->takePhoto();
    // Long enough for the panel to show and too short for its blocker, so the close below falls
    // between the two.
    run(0.25f);
    ASSERT_TRUE(photo_->getPhotoPanel()->isVisible());
    engine::Node* close = photo_->getPhotoPanel()->findNodeByName("btn_close");
    ASSERT_NE(close, nullptr);
    tapNode(close);
    EXPECT_FALSE(photo_->getPhotoPanel()->isVisible());
    // Runs past the moment at which the blocker would have come.
    run(0.4f);
    EXPECT_EQ(photo_->getPanelBlocker(), nullptr) << "the panel went before its blocker came";

    engine::RefPtr<engine::ui::Button> publicClose(engine::ui::Button::create());
    // The handler goes by this exact name. The button is passed straight to it and needs no place
    // in the scene.
    publicClose->setName("pubic_close");
    photo_->takePhoto();
    run(0.6f);
    ASSERT_NE(photo_->getPanelBlocker(), nullptr);
    photo_->onButtonClick(publicClose.get(), Touch::ENDED);
    run(0.35f);
    EXPECT_FALSE(photo_->getPhotoPanel()->isVisible());
    // Unlike hiding the panel, this close also lets go of the texture, so getPhotoTexture() is
    // null afterwards.
    EXPECT_EQ(photo_->getPhotoTexture(), nullptr);
    EXPECT_EQ(photo_->getPanelBlocker(), nullptr);
}

// A scene gone in the middle of a capture blocks no later one, and a late answer does not reach it.
TEST_F(PhotoSceneTest, AGoneSceneWithdrawsItsHookAndBlocksNoLaterPhoto) {
    ASSERT_TRUE(open());
    press("btn_canmera");
    // A copy and not a reference, so it stays callable after the scene has emptied the singleton's
    // hook.
    const auto staleHook = RuntimePermissionManager::getInstance()->resultHook;
    photo_->takePhoto();
    ASSERT_TRUE(photo_->isCapturing());
    photo_->removeFromParent();
    photo_ = nullptr;
    frame();
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->resultHook) << "withdrawn with its scene";
    // The scene behind this hook is already gone, so the call must not touch it.
    staleHook(PhotoScene::kRequestCode, true); // an answer already on its way
    frame();

    ASSERT_TRUE(open());
    // The earlier capture never finished, yet the new scene must not start out as capturing, or it
    // would refuse its first photo.
    EXPECT_FALSE(photo_->isCapturing());
    press("btn_canmera");
    forgetSounds();
    answer(PhotoScene::kRequestCode, true);
    run(0.3f);
    EXPECT_EQ(captures(), 2);
    EXPECT_TRUE(photo_->getPhotoPanel()->isVisible());
}

TEST_F(PhotoSceneTest, AMissingPhotoHolderLeavesTheSceneUnchanged) {
    ASSERT_TRUE(open());
    engine::Node* holder = photo_->getPhotoPanel()->findNodeByName("Image_2");
    ASSERT_NE(holder, nullptr);
    // Takes away the node that the photo would hang in, before the capture starts.
    holder->removeFromParent();
    forgetSounds();
    engine::LogCapture log;
    photo_->takePhoto();
    run(0.3f);
    EXPECT_FALSE(photo_->isCapturing());
    EXPECT_EQ(photo_->getPhotoTexture(), nullptr);
    EXPECT_FALSE(photo_->getPhotoPanel()->isVisible());
    // Not even the shutter sound is heard, so the holder is looked for before anything of the
    // capture begins.
    EXPECT_EQ(captures(), 0);
    EXPECT_TRUE(log.contains("no photo taken"));
}

} // namespace
