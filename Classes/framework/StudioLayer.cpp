/*
 * Turns a layout file into a live screen layer and routes its widget events to overridable
 * handlers. initWithCSBFile loads the tree, lays it out at the visible size, adds it to the UI
 * sublayer, wires buttons and check boxes to onClick and onCBClick and starts the timeline. Those
 * two pass an event to a stored callback or else to the virtual handler, then have
 * playEffectByNode look up the click sound by the sender's name. initWithFile only loads and adds
 * the tree. The music switch is looked up under root_, so it needs a successful load first.
 */
#include "framework/StudioLayer.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/ComAudio.h"
#include "engine/layout/GUIReader.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "StudioLayer";
constexpr const char* kAudioSuffix = "_Audio";
constexpr int kRootZ = 100;
constexpr int kRootTag = 0;
constexpr float kDesignCenterX = 320.0f;
constexpr float kDesignCenterY = 480.0f;

// Takes ownership of a fresh layer: success hands it to the autorelease pool, failure deletes it
// here, so the caller gets null and has nothing to free.
template <typename Init>
StudioLayer* makeLayer(StudioLayer* layer, Init init) {
    if (init(layer)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Visits `node` and its whole subtree, parents first.
template <typename Visit>
void forEachInTree(engine::Node* node, const Visit& visit) {
    if (node == nullptr) return;
    visit(node);
    // Walks the live child list, so visit must not add or remove children.
    for (engine::Node* child : node->getChildren()) forEachInTree(child, visit);
}

} // namespace

// A plain StudioLayer for the two factories; screens derive instead.
class PlainStudioLayer : public StudioLayer {
public:
    PlainStudioLayer() = default;
};

StudioLayer* StudioLayer::create(const std::string& widgetFile) {
    return makeLayer(new PlainStudioLayer(),
                     [&](StudioLayer* layer) { return layer->initWithFile(widgetFile); });
}

StudioLayer* StudioLayer::createWithCSB(const std::string& layoutFile) {
    return makeLayer(new PlainStudioLayer(),
                     [&](StudioLayer* layer) { return layer->initWithCSBFile(layoutFile); });
}

StudioLayer::StudioLayer() = default;

StudioLayer::~StudioLayer() = default;

bool StudioLayer::initWithCSBFile(const std::string& layoutFile) {
    if (!CFLayer::init()) return false;
    engine::Node* root = engine::LayoutLoader::createNode(layoutFile);
    if (root == nullptr) return true; // the loader has logged; the screen stays empty

    root_ = root;
    // The size has to be set before doLayout, which places the children by their parent's size.
    root->setContentSize(engine::Director::getInstance()->getVisibleSize());
    engine::ui::Helper::doLayout(root);
    addToUILayer(root, kRootZ, kRootTag);
    setClickForBtns(root, nullptr);
    setClickForCheckBoxs(root, nullptr);
    if (engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(layoutFile)) {
        // Only run: screens play their named animations themselves.
        timeline_ = timeline;
        root->runAction(timeline);
    }
    return true;
}

bool StudioLayer::initWithFile(const std::string& widgetFile) {
    if (!CFLayer::init()) return false;
    engine::Node* root = engine::GUIReader::widgetFromJsonFile(widgetFile);
    if (root != nullptr) {
        root_ = root;
        addToUILayer(root, kRootZ, kRootTag);
    }
    return true;
}

void StudioLayer::setBackground(const std::string& file) {
    if (background_) {
        background_->setTexture(file);
        return;
    }
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) return; // the sprite has logged the file
    // Stored only once a sprite exists, so after a failed first load the next call tries to create
    // it again.
    background_ = sprite;
    CMVisibleRect::setPositionAdapted(sprite, kDesignCenterX, kDesignCenterY, BORDER_NONE, BORDER_NONE);
    addToBgLayer(sprite, 0, 0);
}

// A callback given here takes the place of onClick for those buttons, so buttonCallback_,
// onButtonClick and the click sound are bypassed unless the callback brings them in itself.
void StudioLayer::setClickForBtns(engine::Node* node, const ButtonCallback& callback) {
    const ButtonCallback handler =
        callback ? callback
                 : ButtonCallback([this](engine::Ref* sender, TouchType type) { onClick(sender, type); });
    forEachInTree(node, [&handler](engine::Node* at) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(at)) button->addTouchEventListener(handler);
    });
}

void StudioLayer::setClickForCheckBoxs(engine::Node* node, const CheckBoxCallback& callback) {
    const CheckBoxCallback handler =
        callback ? callback : CheckBoxCallback([this](engine::Ref* sender, CheckBoxEvent event) {
            onCBClick(sender, event);
        });
    forEachInTree(node, [&handler](engine::Node* at) {
        if (auto* box = dynamic_cast<engine::ui::CheckBox*>(at)) box->addEventListener(handler);
    });
}

// Reaches one level only and has no default: an empty callback is passed on as it is, not turned
// into onClick.
void StudioLayer::setBtnClickCall(engine::Node* node, const ButtonCallback& callback) {
    if (node == nullptr) return;
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(child)) button->addTouchEventListener(callback);
    }
}

void StudioLayer::onClick(engine::Ref* sender, TouchType type) {
    // A handler may change screens or drop the button; both stay alive until the sound has been looked up.
    engine::RefPtr<StudioLayer> keepLayer(this);
    engine::RefPtr<engine::Ref> keepSender(sender);
    // The stored callback replaces onButtonClick rather than adding to it; whichever runs sees
    // every phase, not just the release.
    if (buttonCallback_) {
        buttonCallback_(sender, type);
    } else {
        onButtonClick(sender, type);
    }
    // Only a release sounds, and the sound comes after the handler: one that switches audio off
    // silences its own click.
    if (type != TouchType::ENDED) return;
    if (auto* node = dynamic_cast<engine::Node*>(sender)) playEffectByNode(node);
}

void StudioLayer::onCBClick(engine::Ref* sender, CheckBoxEvent event) {
    engine::RefPtr<StudioLayer> keepLayer(this);
    engine::RefPtr<engine::Ref> keepSender(sender);
    if (checkBoxCallback_) {
        checkBoxCallback_(sender, event);
    } else {
        onCheckBoxClick(sender, event);
    }
    if (auto* node = dynamic_cast<engine::Node*>(sender)) playEffectByNode(node);
}

void StudioLayer::onButtonClick(engine::Ref*, TouchType) {
    engine::androidLog(kLogDebug, kTag, "do something here...");
}

void StudioLayer::onCheckBoxClick(engine::Ref*, CheckBoxEvent) {
    engine::androidLog(kLogDebug, kTag, "do something here...");
}

void StudioLayer::playEffectByNode(engine::Node* node) {
    if (node == nullptr) return;
    // For a node named btn_yes the key is btn_yes_Audio, used for both the node below it and that
    // node's component. The buffer holds names of up to 249 bytes with the suffix whole; a longer
    // name gets a shortened key.
    char key[256];
    std::snprintf(key, sizeof key, "%s%s", node->getName().c_str(), kAudioSuffix);
    engine::Node* holder = node->findNodeByName(key);
    if (holder == nullptr) return;
    auto* audio = dynamic_cast<engine::ComAudio*>(holder->getComponent(key));
    if (audio == nullptr || !CMAudioUtil::getInstance()->getAudioState()) return;
    audio->play();
}

void StudioLayer::setMusicClick(const std::string& checkBoxName) {
    wireMusicSwitch(checkBoxName, [this](engine::Node* box) { playEffectByNode(box); });
}

void StudioLayer::setMusicClick(const std::string& checkBoxName, const std::string& soundFile) {
    wireMusicSwitch(checkBoxName,
                    [soundFile](engine::Node*) { CMAudioUtil::getInstance()->playEffect(soundFile); });
}

void StudioLayer::wireMusicSwitch(const std::string& checkBoxName,
                                  const std::function<void(engine::Node*)>& clickSound) {
    auto* box = findViewByName<engine::ui::CheckBox>(root_.get(), checkBoxName);
    if (box == nullptr) return;
    // This listener takes the place of onCBClick, so the box no longer reaches onCheckBoxClick and
    // has to play its click itself. The switch comes first: with playEffectByNode as clickSound,
    // turning sound off is silent.
    box->addEventListener([clickSound](engine::Ref* sender, CheckBoxEvent) {
        CMAudioUtil::getInstance()->switchAllAudio();
        clickSound(dynamic_cast<engine::Node*>(sender));
    });
    box->setSelected(!CMAudioUtil::getInstance()->getAudioState());
}
