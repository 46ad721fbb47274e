#pragma once

#include <functional>
#include <string>

#include "framework/StudioLayer.h"

/// The one modal yes / no popup of the game. At most one is open in the whole program: a request while one
/// is open is dropped, callbacks and all. It dims the screen and swallows every touch; the back key passes
/// through it to the screen beneath.
///
/// The record of the open popup is cleared whenever that popup leaves the stage or goes, by whatever road
/// (its buttons, clearDialog, or its parent taken away), so it never blocks later popups or dangles.
class PopDialog : public StudioLayer {
public:
    static constexpr int kZOrder = 200;
    static constexpr unsigned char kDimAlpha = 180;
    static constexpr float kStandbyDelay = 1.01f;
    static constexpr const char* kDefaultLayout = "ui/popup.csb";

    /// Opens a popup built from `layoutFile` (kDefaultLayout when empty) under `parent` at z 200 with the
    /// pictures of `title`, unless one is open. `anchor` (may be null) is where the request came from and
    /// changes nothing. Either callback may be empty.
    static void showInNode(engine::Node* parent, const std::string& title, std::function<void()> yes,
                           engine::Node* anchor, std::function<void()> no, const std::string& layoutFile);
    /// Removes the open popup, if any, without running a callback.
    static void clearDialog();
    /// The open popup, or null.
    static PopDialog* getOpenDialog() { return m_pPopDialog; }

    /// Autoreleased, or null when the layout file cannot be loaded.
    static PopDialog* create(const std::string& layoutFile, engine::Node* anchor);

    ~PopDialog() override;

    /// The layout (kDefaultLayout for an empty name) over a swallowing dim layer; false when the file
    /// cannot be loaded.
    virtual bool init(const std::string& layoutFile, engine::Node* anchor);
    /// Back on stage (a scene popped back to) with no popup open, this one is the open popup again.
    void onEnter() override;
    void onExit() override;

    void setYesBtnCall(std::function<void()> callback) { yes_ = std::move(callback); }
    void setNoBtnCall(std::function<void()> callback) { no_ = std::move(callback); }
    /// Plays "in", loops "standby" 1.01 s later and puts the pictures of `title` on "text", "btn_yes" and
    /// "btn_no": "title" (quit), "title1" (leave for the map), "title2" (leave for the cover); any other
    /// title keeps the layout's own art.
    void dialogShow(const std::string& title);
    /// Runs the yes (agreed) or no callback when set, then removes the popup if it is still open.
    void dialogClose(bool agreed);

    /// Released "btn_yes"/"btn_leave" agree, "btn_no"/"btn_stay"/"btn_cancel" decline, each with its sound.
    void onButtonClick(engine::Ref* sender, TouchType type) override;
    /// Never consumes the key.
    bool onBackKeyDown() override;

protected:
    PopDialog() = default;

private:
    static PopDialog* m_pPopDialog;

    std::function<void()> yes_;
    std::function<void()> no_;
};
