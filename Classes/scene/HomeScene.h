#pragma once

#include "framework/StudioLayer.h"

namespace engine {
class Scene;
}

/// The cover: the title art and its animation, an animated character, the play, rate and privacy-policy
/// buttons and the cross-promotion button. Play leads to the town map; the back key asks whether to quit.
///
/// The first cover of a run asks for an interstitial once its enter transition has finished; later covers
/// show only the banner.
class HomeScene : public StudioLayer {
public:
    static constexpr const char* kLogoLayout = "ui/home_logo.csb";
    static constexpr const char* kPlayLayout = "ui/home_play.csb";
    static constexpr const char* kBackground = "bg/home_bg.png";
    static constexpr const char* kSkeletonJson = "animation/home/skeleton.json";
    static constexpr const char* kSkeletonAtlas = "animation/home/skeleton.atlas";
    static constexpr const char* kSkeletonAnimation = "animation";
    static constexpr const char* kPrivacyPicture = "content/ui/btn_PrivacyPolicy.png";
    static constexpr const char* kPlayButton = "home_btn_play";
    static constexpr const char* kRateButton = "rateus";
    /// Names of the nodes the cover adds itself, for lookups.
    static constexpr const char* kPrivacyButtonName = "btn_privacy";
    static constexpr const char* kMoreGameButtonName = "btn_moregame";
    static constexpr const char* kCharacterName = "home_character";
    static constexpr const char* kClickSound = "sound/ui/button_common.mp3";
    static constexpr const char* kMusic = "sound/bg/home.mp3";
    static constexpr const char* kTitleSound = "sound/home/title.wav";
    static constexpr const char* kScreenName = "quenby2.0_cover";
    /// Between tapping play and the change to the map, seconds.
    static constexpr float kPlayDelay = 0.3f;
    /// The play layout's "standby" loop starts this long after its "in".
    static constexpr float kPlayStandbyDelay = 0.63f;
    /// The title's "standby" plays once every this many seconds.
    static constexpr float kLogoStandbyInterval = 2.5f;
    /// The character plays its animation once every this many seconds.
    static constexpr float kCharacterInterval = 4.0f;

    /// A new scene holding a new cover, autoreleased; null when the cover cannot be built.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static HomeScene* create();

    ~HomeScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// The play action: the click sound, then the town map 0.3 s later. Only the first press of a cover
    /// counts: a child's second tap would start the change again and keep the screen dark longer.
    void gotoNextScene();
    /// Opens the cross-promotion screen.
    void clickedMoreGameButton();
    /// A released button of the title layout plays.
    void onButtonClick(engine::Ref* sender, TouchType type) override;
    /// Asks whether to quit the game ("title"); always consumes the key.
    bool onBackKeyDown() override;

    /// True once a cover of this run has finished its enter transition.
    static bool isFirstHomeShown() { return isFirstHome_; }
    /// Makes the next cover count as the run's first again (a new run, in tests).
    static void resetFirstHome() { isFirstHome_ = false; }

protected:
    HomeScene() = default;

private:
    void fillScreenWithBackground();
    void addMoreGameButton();
    void addPlayLayout();
    void addCharacter();
    void addPrivacyButton();

    static bool isFirstHome_;

    bool leaving_ = false;
};
