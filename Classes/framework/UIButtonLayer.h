#pragma once

#include <functional>
#include <string>

#include "framework/StudioLayer.h"

namespace engine::ui {
class Button;
} // namespace engine::ui

/// The corner buttons of the town map and the activity scenes, from one layout file ("ui/btn_2.csb"):
/// home and map ask through the confirm popup before leaving, rate opens the rate prompt, "btn_more" holds
/// the small cross-promotion button, and the drawer "btn_unfold" folds out the sound switch "btn_music".
/// "btn_next" is left to the owning scene. The layer never consumes the back key.
class UIButtonLayer : public StudioLayer {
public:
    using Delegate = std::function<bool(engine::Ref* sender, TouchType type)>;

    static constexpr const char* kLayoutFile = "ui/btn_2.csb";
    static constexpr const char* kClickSound = "ui/button_common.mp3";
    static constexpr const char* kRateLayout = "popup_rate.csb";
    static constexpr float kFoldBackDelay = 0.3f;

    /// Autoreleased, or null when `init` fails.
    static UIButtonLayer* create(const std::string& layoutFile, bool flag);

    /// The layout as a StudioLayer, the cross-promotion button in "btn_more" and the sound switch showing
    /// selected while sound is off. False when the layout file cannot be loaded. `flag` changes nothing.
    virtual bool init(const std::string& layoutFile, bool flag);
    void onEnter() override;
    void onExit() override;
    /// Always false: the key goes on to the scene.
    bool onBackKeyDown() override;

    /// Called after every released button of the layer; its answer is ignored.
    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }
    /// Runs each time the drawer unfolds.
    void setSettingOpenCallback(std::function<void()> callback) { settingOpened_ = std::move(callback); }

    void setMapBtnVisable(bool visible);
    void setNextBtnVisable(bool visible);
    /// Plays the named animation of the layout's timeline.
    void playUIAction(const std::string& animationName, bool loop);
    /// The drawer peeks out and folds back: "in" once, "out" once 0.3 s later. The drawer's state stays.
    void playEnterAction();
    /// Wiggles "btn_reward" twice, when the layout has one.
    void playRewardBtnAnimate();

    bool isSettingOpen() const { return settingOpen_; }
    /// Folds the drawer: "btn_unfold" unselected without its event, "out" played, the flag cleared.
    void closeSetting();

    void onButtonClick(engine::Ref* sender, TouchType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEvent event) override;

protected:
    UIButtonLayer() = default;

private:
    void placeMoreGameButton(engine::ui::Button* holder);
    void setButtonVisible(const char* name, bool visible);

    Delegate delegate_;
    std::function<void()> settingOpened_;
    bool settingOpen_ = false;
};
