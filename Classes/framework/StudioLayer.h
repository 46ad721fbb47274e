#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"
#include "framework/CFLayer.h"

namespace engine {
class ActionTimeline;
class Sprite;
} // namespace engine

/// A CFLayer built from a screen-layout file: the file's root fills the visible area on the UI sublayer,
/// the file's timeline is run by the root, every button of the file reaches `onButtonClick` (every phase)
/// and every check box `onCheckBoxClick`.
///
/// A button released (or a check box changed) plays the click sound the file attaches to it: the audio
/// component named "<name>_Audio" on the node of that name below it, while CMAudioUtil::getAudioState
/// allows. A file that cannot be loaded leaves the layer without a root; lookups then find nothing.
class StudioLayer : public CFLayer {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    using CheckBoxEvent = engine::ui::CheckBox::EventType;
    using ButtonCallback = std::function<void(engine::Ref* sender, TouchType type)>;
    using CheckBoxCallback = std::function<void(engine::Ref* sender, CheckBoxEvent event)>;

    /// A plain layer from an older widget file (`initWithFile`), autoreleased; null when init fails.
    static StudioLayer* create(const std::string& widgetFile);
    /// A plain layer from a layout file (`initWithCSBFile`), autoreleased; null when init fails.
    static StudioLayer* createWithCSB(const std::string& layoutFile);

    ~StudioLayer() override;

    /// CFLayer::init, then the layout file's tree and timeline. False only when CFLayer::init fails.
    virtual bool initWithCSBFile(const std::string& layoutFile);
    /// CFLayer::init, then the widget file's tree on the UI sublayer (z 100, tag 0), without wiring or
    /// timeline. False only when CFLayer::init fails.
    virtual bool initWithFile(const std::string& widgetFile);

    /// The first call adds a sprite of `file` at the design centre to the background sublayer; later calls
    /// change that sprite's picture. A picture that cannot be loaded changes nothing.
    void setBackground(const std::string& file);
    engine::Sprite* getBackgroundSprite() const { return background_.get(); }

    /// Gives every button in `node`'s subtree (`node` included) `callback` as its touch callback, or
    /// `onClick` when `callback` is empty.
    void setClickForBtns(engine::Node* node, const ButtonCallback& callback);
    /// As setClickForBtns for check boxes and their selection callback, with `onCBClick` as default.
    void setClickForCheckBoxs(engine::Node* node, const CheckBoxCallback& callback);
    /// Gives the direct children of `node` that are buttons `callback`.
    void setBtnClickCall(engine::Node* node, const ButtonCallback& callback);

    /// The stored button callback, else onButtonClick; then, on ENDED, the sender's click sound.
    virtual void onClick(engine::Ref* sender, TouchType type);
    /// The stored check-box callback, else onCheckBoxClick; then, for every change, the click sound.
    virtual void onCBClick(engine::Ref* sender, CheckBoxEvent event);
    /// Every phase of every wired button; the base only logs.
    virtual void onButtonClick(engine::Ref* sender, TouchType type);
    virtual void onCheckBoxClick(engine::Ref* sender, CheckBoxEvent event);

    /// Plays, once, the audio component "<name>_Audio" of the first node of that name below `node`, when
    /// both exist and the master and voice switches are on.
    void playEffectByNode(engine::Node* node);

    /// The first node named `name` below `root`, as a T (a widget type); null when there is none or it is
    /// of another type. A non-empty `callback` becomes the found widget's touch callback.
    template <typename T>
    T* findViewByName(engine::Node* root, const std::string& name,
                      const engine::ui::Widget::TouchCallback& callback = nullptr) const {
        if (root == nullptr) return nullptr;
        T* view = dynamic_cast<T*>(root->findNodeByName(name));
        if (view != nullptr && callback) view->addTouchEventListener(callback);
        return view;
    }

    engine::Node* getRootNode() const { return root_.get(); }
    engine::ActionTimeline* getActionTimeLine() const { return timeline_.get(); }

    /// Makes the check box `checkBoxName` under the root the master sound switch: each change toggles it
    /// and plays the box's click sound (first form) or `soundFile` (second form). It shows selected while
    /// sound is off.
    void setMusicClick(const std::string& checkBoxName);
    void setMusicClick(const std::string& checkBoxName, const std::string& soundFile);

protected:
    StudioLayer();

    ButtonCallback buttonCallback_;
    CheckBoxCallback checkBoxCallback_;

private:
    void wireMusicSwitch(const std::string& checkBoxName,
                         const std::function<void(engine::Node*)>& clickSound);

    // The scene graph owns these too; the layer keeps them so a derived screen that detaches one cannot
    // leave a dangling pointer here.
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Sprite> background_;
    engine::RefPtr<engine::ActionTimeline> timeline_;
};
