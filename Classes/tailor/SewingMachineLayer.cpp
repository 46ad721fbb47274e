/*
 * Runs the sewing step as a cycle of start, stop and finish. A touch on the control reaches
 * controlEvent, which asks the cloth whether a run is on and calls machineStart or machineEnd
 * accordingly. machineStart fills the progress bar, and the end of that action calls
 * machineFinish; the cloth's own callback calls machineEnd instead. The restart button leads back
 * to machineStart, while the OK button passes the step to the finish delegate. The bar, the cloth,
 * the loop sound and the machine animation are switched together in these three methods, so a
 * change to one usually concerns the others.
 */
#include "tailor/SewingMachineLayer.h"

#include <cstdlib>

#include "engine/action/CallFunc.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ProgressTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "tailor/StepSprites.h"
#include "tailor/TailorData.h"
#include "tailor/TracesLayer.h"

namespace {

constexpr const char* kTag = "SewingMachineLayer";
constexpr const char* kBackgroundTop = "content/tailor/sewing/bg_top.png";
constexpr const char* kProgressFrame = "content/tailor/progress_bar_1.png";
constexpr const char* kProgressBar = "content/tailor/progress_bar_2.png";
constexpr const char* kControlPicture = "content/public/black_80px.png";
constexpr const char* kMaterial = "content/tailor/sewing/material/%d.png";
constexpr const char* kShadow = "content/tailor/sewing/materials_shadow.png";
constexpr const char* kModel = "content/public/model/model.png";
constexpr const char* kLeverSound = "sound/ui/button_common2.mp3";
constexpr const char* kPanelButtonSound = "sound/ui/public/button_common.mp3";
constexpr const char* kVoice = "sound/model/tailor/start_to_sew.mp3";
constexpr int kTopZ = 65534;
constexpr float kLeverSeconds = 0.8f;
constexpr float kPanelSeconds = 0.75f;
constexpr uint8_t kPanelOpacity = 160;
constexpr float kBlinkSeconds = 1.0f;
constexpr float kLightTurnSeconds = 5.0f;
const engine::Vec2 kControlPoint(-100.0f, 420.69f);
const engine::Vec2 kHandOffset(0.0f, 20.0f);
// In the machine's own coordinates; initMachine converts it to world space once and keeps the
// result in needlePoint_.
const engine::Vec2 kNeedleInMachine(-0.52f, -300.55f);
const engine::Vec2 kClothPoint(310.0f, 900.0f);
const engine::Vec2 kControlTipPoint(320.0f, 180.0f);
const engine::Size kClothExtra(0.0f, 500.0f);

// Where the style step dresses the model picture with each kind (style index order): the preview dresses
// it the same way, so the garment sits on the body it was chosen on.
const engine::Vec2 kWornAnchors[] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}};
// Read with the anchor of the same index: the anchor picks the garment's point, and this is where
// that point lands in a box the size of the model picture. The first and third hang from the
// middle of their top edge, the second stands on the middle of its bottom edge.
const engine::Vec2 kWornPoints[] = {{43.0f, 664.97f}, {66.11f, 100.0f}, {49.0f, 675.0f}};

} // namespace

const engine::Vec2 SewingMachineLayer::kLeverPull(0.0f, -40.0f);

SewingMachineLayer* SewingMachineLayer::create() {
    auto* layer = new SewingMachineLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Drops the armature files that init and initMachine registered with the shared manager.
SewingMachineLayer::~SewingMachineLayer() {
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    for (const char* file : {kMachineFile, kControlTipFile, kHandFile}) armatures->removeArmatureFileInfo(file);
}

bool SewingMachineLayer::init() {
    if (!initWithStepType(kStepSewing)) return false;
    // Has to come before initMachine, whose hand tip is built from this file.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kHandFile);

    engine::Sprite* top = stepsprites::spriteOrEmpty(kBackgroundTop);
    CMVisibleRect::setPosition(top, 320.0f, 0.0f, BORDER_NONE, BORDER_TOP);
    addToBgLayer(top, 1);
    // Also needed before initMachine: the needle's world point is computed there with the layer at
    // the origin and is not worked out again later.
    setPosition(0, 0);

    initProgress();
    initMachine();

    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kControlTipFile);
    controlTip_ = engine::Armature::create("control_motion");
    if (controlTip_ != nullptr) {
        CMVisibleRect::setPosition(controlTip_, kControlTipPoint);
        addToUILayer(controlTip_, 0);
        controlTip_->getAnimation()->play("standby");
    }

    // Cuts off effects still playing so that they do not talk over the voice.
    CMAudioUtil::getInstance()->stopAllEffect();
    CMAudioUtil::getInstance()->playEffect(kVoice);
    return true;
}

void SewingMachineLayer::initProgress() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    progressFrame_ = stepsprites::spriteOrEmpty(kProgressFrame);
    progressFrame_->setPosition(visible.width * 5.0f / 6.0f, visible.height / 2.0f);
    addToUILayer(progressFrame_, 0);

    progress_ = engine::ProgressTimer::create(stepsprites::spriteOrEmpty(kProgressBar));
    progress_->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint at the bottom and a change rate of 0 in x and 1 in y make the bar grow upwards
    // at full width.
    progress_->setMidpoint(engine::Vec2(0, 0));
    progress_->setBarChangeRate(engine::Vec2(0, 1));
    const engine::Size frame = progressFrame_->getContentSize();
    progress_->setPosition(frame.width / 2, frame.height / 2);
    progressFrame_->addChild(progress_);
}

void SewingMachineLayer::initMachine() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kMachineFile);
    machine_ = engine::Armature::create("fengren");
    // If the armature cannot be made, the control hangs on the UI layer at the same coordinates
    // and the needle point is converted from that layer, so the step can still be played.
    engine::Node* controlParent = getUILayer();
    if (machine_ != nullptr) {
        machine_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        CMVisibleRect::setPosition(machine_, visible.width / 2 - 30.0f, -10.0f, BORDER_NONE, BORDER_TOP);
        addToUILayer(machine_, 0);
        machine_->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature*, engine::MovementEventType type, const std::string& name) {
                // Reacts only when movement "2" runs to its end. The "1" started below raises
                // events here too, and the name test keeps them from starting it again.
                if (type != engine::MovementEventType::COMPLETE || name != "2") return;
                machineSound_.stop();
                machine_->getAnimation()->play("1");
            });
        lever_ = machine_->getBone("danggan");
        // Looked up one by one because either bone may be absent; opacity 0 hides just these parts
        // of the machine.
        for (const char* name : {"bu", "bg"}) {
            if (engine::Bone* bone = machine_->getBone(name)) bone->setOpacity(0);
        }
        controlParent = machine_;
    } else {
        ENGINE_LOG_WARN(kTag, "no sewing machine armature; the lever waits where the machine would stand");
    }

    control_ = stepsprites::spriteOrEmpty(kControlPicture);
    // An empty sprite has no size and so no area to touch; 80 by 80 stands in when the picture is
    // not there.
    if (control_->getContentSize().width <= 0) control_->setContentSize(engine::Size(80, 80));
    control_->setName(kControlName);
    // Transparent instead of invisible: hiding the node would also hide the hand tip that hangs on
    // it.
    control_->setOpacity(0);
    control_->setPosition(kControlPoint);
    controlParent->addChild(control_, kTopZ);
    addTipsArmature(control_, "1", kHandOffset, false);
    NodeHelper::getInstance()->addNodeEvent(
        control_, [this](const NodeHelper::_EventParams& params) { controlEvent(params); }, true);

    // The layer is not on stage yet and stands at the origin: its space is the world the needle sews in.
    needlePoint_ = controlParent->convertToWorldSpace(kNeedleInMachine);

    const std::string material = stepsprites::numbered(kMaterial, TailorData::getInstance()->getMaterialIndex());
    std::vector<TracesLayer::_MaterialTracesFile> pieces;
    for (int i = 0; i < 2; ++i) {
        // Gives 1 or 2, drawn separately for each piece, so both may get the same path. The two
        // path pictures of one piece share the number and must stay a pair.
        const int n = std::rand() % 2 + 1;
        pieces.push_back({material, kShadow, stepsprites::numbered("content/tailor/sewing/path/path_%d_1.png", n),
                          stepsprites::numbered("content/tailor/sewing/path/path_%d_2.png", n)});
    }
    // This sprite is made only to read the fabric's size and never joins the scene. A 400 by 600
    // fabric gives a cloth of 400 by 1100.
    const engine::Size fabric = stepsprites::spriteOrEmpty(material)->getContentSize();
    cloth_ = TracesLayer::createWithSize(fabric + kClothExtra, needlePoint_, pieces);
    // With the anchor in the middle of the top edge, kClothPoint fixes where the top of the cloth
    // is and the extra height hangs below it.
    cloth_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    CMVisibleRect::setPosition(cloth_, kClothPoint);
    // The second way into machineEnd besides the lever: the cloth itself ends the run.
    cloth_->setTracesOutCallBack([this] { machineEnd(); });
    addToBgLayer(cloth_, 0);
}

void SewingMachineLayer::addTipsArmature(engine::Node* node, const std::string& movement, const engine::Vec2& offset,
                                         bool debug) {
    engine::Armature* hand = engine::Armature::create("hand_motion");
    if (hand == nullptr || node == nullptr) return;
    // The tag lets removeHandTip look the hand up each time. A stored pointer would dangle, since
    // a touch on the hand removes it without telling the layer.
    hand->setTag(kHandTag);
    hand->setPosition(offset);
    node->addChild(hand, kTopZ);
    hand->getAnimation()->play(movement);
    if (debug) NodeHelper::getInstance()->debugPosition(hand, CMVisibleRect::getDesignOffset());
    NodeHelper::getInstance()->addNodeEvent(
        hand,
        [hand](const NodeHelper::_EventParams& params) {
            if (params.isTouchBegan()) hand->removeFromParent();
        },
        true);
}

// Does nothing when the hand is already gone, so start, end and finish can all call it freely.
void SewingMachineLayer::removeHandTip() {
    if (engine::Node* hand = control_ != nullptr ? control_->getChildByTag(kHandTag) : nullptr) hand->removeFromParent();
}

// The control works as a toggle on touch-down: the cloth's state, not a flag in this layer,
// decides between stopping and starting.
void SewingMachineLayer::controlEvent(const NodeHelper::_EventParams& params) {
    if (!params.isTouchBegan()) return;
    if (cloth_->getStartStats()) {
        machineEnd();
        return;
    }
    CMAudioUtil::getInstance()->playEffect(kLeverSound);
    if (lever_ != nullptr) lever_->runAction(engine::MoveBy::create(kLeverSeconds, kLeverPull));
    machineStart();
}

// Shared by the lever and the restart button, so everything a fresh run needs is reset here and
// not in the callers.
void SewingMachineLayer::machineStart() {
    removeHandTip();
    if (machine_ != nullptr) machine_->getAnimation()->play("2");
    // needlePoint_ itself stays unchanged, so every run sews at the same height: a needle at y 300
    // gives stitches at y 650.
    cloth_->turnOnMachine(needlePoint_ + engine::Vec2(0, kStitchRise));
    // One run at a time: a bar still filling from a run before would finish this one early.
    progress_->stopAllActions();
    progress_->setPercentage(0);
    // The finish is chained behind the fill in one action, so stopping the bar's actions cancels
    // both; machineEnd relies on that to keep a stopped run from finishing later.
    progress_->runAction(engine::Sequence::create(engine::ProgressTo::create(kRunSeconds, 100.0f),
                                                  engine::CallFunc::create([this] { machineFinish(); })));
    if (controlTip_ != nullptr) {
        controlTip_->removeFromParent();
        // The tip is shown only until the first run. Cleared so that later starts and
        // getControlTip do not reach a removed node.
        controlTip_ = nullptr;
    }
    machineSound_.play();
}

// Reached from the lever and from the cloth's callback. The bar is stopped but not reset, so it
// keeps showing how far the run got until machineStart empties it.
void SewingMachineLayer::machineEnd() {
    removeHandTip();
    machineSound_.stop();
    progress_->stopAllActions();
    cloth_->turnOffMachine();
    if (machine_ != nullptr) machine_->getAnimation()->play("1");

    // At most one error panel is up at a time; the old one goes before its pointer is overwritten.
    removePanel(errorPanel_);
    errorPanel_ = showPanel(kErrorPanel);
    // showPanel adds the widget tree as the panel's only child. If the tree did not load, the
    // panel has no children and root is null.
    engine::Node* root = errorPanel_->getChildren().empty() ? nullptr : errorPanel_->getChildren().front();
    NodeHelper* helper = NodeHelper::getInstance();
    if (engine::ui::Widget* error = helper->findViewByName(root, "error")) {
        error->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds))));
    }
    helper->findViewByName(root, "error_btn_restart", [this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        CMAudioUtil::getInstance()->playEffect(kPanelButtonSound);
        // The panel goes first, so the new run starts with nothing covering the cloth.
        removePanel(errorPanel_);
        machineStart();
    });
}

// Runs only as the last link of the bar's action sequence, that is, after a full run that nothing
// stopped.
void SewingMachineLayer::machineFinish() {
    // The listener stays on the layer, so the flag keeps a second finish from adding another and
    // logging each touch twice.
    if (!touchLogAdded_) {
        touchLogAdded_ = true;
        engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
        // It only logs; without this setting, returning true from onTouchBegan would take the
        // touch away from the nodes below.
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
            const engine::Vec2 at = touch->getLocation();
            ENGINE_LOG_INFO(kTag, "x = %f, y = %f", at.x, at.y);
            return true;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    machineSound_.stop();
    removeHandTip();
    cloth_->turnOffMachine();
    // Freezes the machine where it is, whereas machineEnd sends it back to movement "1".
    if (machine_ != nullptr) machine_->getAnimation()->stop();

    removePanel(finishPanel_);
    finishPanel_ = showPanel(kFinishPanel);
    engine::Node* root = finishPanel_->getChildren().empty() ? nullptr : finishPanel_->getChildren().front();
    NodeHelper* helper = NodeHelper::getInstance();
    if (engine::ui::Widget* light = helper->findViewByName(root, "light")) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360.0f)));
        light->setVisible(false);
    }
    helper->findViewByName(root, "btn_ok", [this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        CMAudioUtil::getInstance()->playEffect(kPanelButtonSound);
        removePanel(finishPanel_);
        // The delegate is copied and cleared first, so a second release on the button cannot
        // report the step again. The call comes last because the delegate may take this layer
        // down; nothing after it touches the layer.
        FinishStepDelegate delegate = getFinshStepDelegate();
        setFinshStepDelegate(nullptr);
        if (delegate) delegate(this, kStepSewing);
    });
    if (root != nullptr) addGarmentPreview(root);
}

// The opacity set to 0 overrides the alpha in the colour, and the fade then brings it up to 160.
// The UI layer owns the returned panel; callers keep the bare pointer and give it up through
// removePanel.
engine::LayerColor* SewingMachineLayer::showPanel(const std::string& file) {
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, kPanelOpacity));
    panel->setOpacity(0);
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(panel);
    addToUILayer(panel, 0);
    if (engine::ui::Widget* root = NodeHelper::getInstance()->loadWidgetFromJson(file)) panel->addChild(root);
    panel->runAction(engine::FadeTo::create(kPanelSeconds, kPanelOpacity));
    return panel;
}

// Takes the pointer by reference so that the member is nulled together with the removal; a panel
// that is not shown is simply skipped.
void SewingMachineLayer::removePanel(engine::LayerColor*& panel) {
    if (panel == nullptr) return;
    panel->removeFromParent();
    panel = nullptr;
}

void SewingMachineLayer::addGarmentPreview(engine::Node* root) {
    engine::Sprite* model = stepsprites::spriteOrEmpty(kModel);
    model->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    const engine::Size rootSize = root->getContentSize();
    model->setPosition(rootSize.width / 2, rootSize.height / 2);
    // The negative z puts the model behind the panel's own widgets, so the OK button is not
    // covered.
    root->addChild(model, -1);

    TailorData* data = TailorData::getInstance();
    const int style = data->getStyleIndex();
    // A style that is neither top nor bottom is shown as a dress. kind also indexes kWornAnchors
    // and kWornPoints, so a new kind needs an entry in both.
    const int kind = style == TailorData::kStyleTop || style == TailorData::kStyleBottom ? style : TailorData::kStyleDress;
    const std::string garment = TailorData::garmentPicture(kind, data->getIndexOfStyle(kind));
    const engine::Size size = model->getContentSize();
    // The holder is both the clip's stencil and what the clip shows, so the fabric lands exactly on the
    // garment; a stencil is no child, so each role gets its own copy.
    auto holder = [&] {
        // An empty sprite of the model's size serves as the frame, so the worn points can be used
        // as they are, in the model's coordinates.
        engine::Sprite* box = engine::Sprite::create();
        box->setContentSize(size);
        engine::Sprite* picture = stepsprites::spriteOrEmpty(garment);
        picture->setAnchorPoint(kWornAnchors[kind]);
        picture->setPosition(kWornPoints[kind]);
        box->addChild(picture);
        box->setPosition(size.width / 2, size.height / 2);
        return box;
    };
    engine::ClippingNode* clip = engine::ClippingNode::create(holder());
    clip->setInverted(false);
    // Stencil pixels with alpha above 0 let the content through; the transparent surroundings of
    // the garment cut it off.
    clip->setAlphaThreshold(0.0f);
    clip->setContentSize(size);
    // Top middle of the clip on top middle of the model, with equal sizes, so the two cover each
    // other exactly: a 400 by 800 model puts the clip at (200, 800).
    clip->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    clip->setPosition(size.width / 2, size.height);
    model->addChild(clip);
    clip->addChild(holder());
    engine::Sprite* fabric = stepsprites::spriteOrEmpty(stepsprites::numbered(kMaterial, data->getMaterialIndex()));
    fabric->setPosition(size.width / 2, size.height / 2);
    // Added after the garment copy at the same z, so the fabric draws over it, cut to the
    // garment's outline.
    clip->addChild(fabric);
}

// The layer can leave the stage in the middle of a run, and the machine's loop would otherwise go
// on without it.
void SewingMachineLayer::onExit() {
    machineSound_.stop();
    TailBaseLayer::onExit();
}
