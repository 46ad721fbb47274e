/*
 * Runs the cutting step as a stack of cuts whose last element is the current one. init lays down
 * the fabric, the garment and then the dots, since the dots are placed through the garment's
 * transform. Touch moves go to the current cut; when it completes, its fabric quarter leaves, the
 * record is popped and the next one lights up. An emptied stack reports the step, at most once,
 * either after the last cut or, when there was nothing to cut, when the layer's entrance ends.
 */
#include "tailor/CutLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "tailor/CutPointTable.h"
#include "tailor/PruneMaterial.h"
#include "tailor/StepSprites.h"
#include "tailor/TailorData.h"

namespace {

constexpr const char* kTag = "CutLayer";
constexpr int kParticleZ = 65534;
const engine::Vec2 kGarmentPoint(320, 480);

const char* kindFolder(int styleIndex) {
    switch (styleIndex) {
        case TailorData::kStyleTop: return "top";
        case TailorData::kStyleBottom: return "bottom";
        default: return "dress";
    }
}

// A 20 x 20 box at (100, 100) grown by 5 becomes 30 x 30 at (95, 95).
engine::Rect grown(const engine::Rect& box, float by) {
    return engine::Rect(box.origin.x - by, box.origin.y - by, box.size.width + 2 * by, box.size.height + 2 * by);
}

} // namespace

const engine::Vec2 CutLayer::kParkedParticle(-500, -500);
const engine::Color3B CutLayer::kDotDim(100, 100, 100);
const engine::Color3B CutLayer::kDotLit(255, 255, 255);
// Indexed by position in parts_, which is played from the back: with four cuts the quarters fall
// in the order 0, 2, 3, 1.
const int CutLayer::kPartOrder[4] = {1, 3, 2, 0};

// Reaching a dot is remembered between calls, so the finger may lift between the two. The end dot
// does not count before the start dot, but one position within reach of both completes the cut at
// once.
bool CutLayer::_CutPart::moved(const engine::Vec2& point) {
    // A finished cut never returns true again, so it cannot be counted twice.
    if (reached1 && reached2) return false;
    if (!reached1) reached1 = grown(dot1->getBoundingBox(), kDotReach).containsPoint(point);
    if (!reached1) return false;
    dot1->setColor(kDotDim);
    dot1->setVisible(false);
    dot2->setColor(kDotLit);
    if (!reached2) reached2 = grown(dot2->getBoundingBox(), kDotReach).containsPoint(point);
    if (!reached2) return false;
    dot2->setColor(kDotDim);
    dot2->setVisible(false);
    return true;
}

std::string CutLayer::garmentFile(int styleIndex, int number) {
    return std::string("content/tailor/cut/") + kindFolder(styleIndex) + "/" + std::to_string(number) + ".png";
}

std::string CutLayer::stencilFile(int styleIndex, int number) {
    return std::string("content/tailor/cut/") + kindFolder(styleIndex) + "/icon/" + std::to_string(number) + ".png";
}

// Quarters count from 0 in code and from 1 in file names: material 3, quarter 0 is "3_1.jpg".
std::string CutLayer::quarterFile(int material, int quarter) {
    return "content/tailor/cut/material_part/" + std::to_string(material) + "_" + std::to_string(quarter + 1) + ".jpg";
}

CutLayer* CutLayer::create() {
    auto* layer = new CutLayer();
    if (!layer->init()) {
        // Not yet autoreleased at this point, so a failed layer is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CutLayer::~CutLayer() = default;

std::string CutLayer::cutPointsFile() const {
    return CutPointTable::kFile;
}

bool CutLayer::init() {
    if (!initWithStepType(kStepCut)) return false;
    setBackground(kBackground);
    TailorData* data = TailorData::getInstance();
    // Must be set before the stencil and garment files are chosen below, as both depend on it.
    styleIndex_ = data->getStyleIndex();

    particle_ = engine::ParticleSystem::create(kParticleFile);
    if (particle_ != nullptr) {
        particle_->setPosition(kParkedParticle);
        addToContentLayer(particle_, kParticleZ);
    }

    std::vector<std::string> quarters;
    for (int q = 0; q < PruneMaterial::kMaxQuarters; ++q) quarters.push_back(quarterFile(data->getMaterialIndex(), q));
    material_ = PruneMaterial::createWithStencilFiles(stencilFile(styleIndex_, data->getIndexOfStyle(styleIndex_)), quarters,
                                                      engine::Color3B::WHITE);
    // Fabric and garment share z 0, so the fabric is added first to lie underneath. Without a
    // fabric the cuts can still be played.
    if (material_ != nullptr) addToContentLayer(material_, 0);

    initTopAndBottom();
    CMAudioUtil::getInstance()->playEffect(kVoice);
    return true;
}

void CutLayer::initTopAndBottom() {
    const int number = TailorData::getInstance()->getIndexOfStyle(styleIndex_);
    garment_ = stepsprites::spriteOrEmpty(garmentFile(styleIndex_, number));
    CMVisibleRect::setPosition(garment_, kGarmentPoint);
    addToContentLayer(garment_, 0);
    initDotAndEvent(nullptr, garment_);
}

// The garment must already be in place, because the table's points are in its own space and are
// converted through its transform here.
void CutLayer::initDotAndEvent(engine::Sprite*, engine::Sprite* garment) {
    dotLayer_ = engine::Layer::create();
    addToUILayer(dotLayer_, 0);

    const int number = TailorData::getInstance()->getIndexOfStyle(styleIndex_);
    std::vector<engine::Vec2> points =
        CutPointTable::readPoints(cutPointsFile(), CutPointTable::kindKey(styleIndex_), number);
    // The step layer stands at the origin while it is built, so the garment's world space is the layer's.
    for (engine::Vec2& point : points) point = garment->convertToWorldSpace(point);
    // The current cut is the last in parts_, so reversing makes the first written line the first
    // one played.
    std::reverse(points.begin(), points.end());

    CutParts parts;
    // Reversal also swaps each pair, hence dot1 takes k + 1: written points A, B, C, D become D,
    // C, B, A, giving the cuts C to D and then A to B, with A to B played first.
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        auto part = std::make_unique<_CutPart>();
        part->dot1 = stepsprites::spriteOrEmpty(kDotPicture);
        part->dot2 = stepsprites::spriteOrEmpty(kDotPicture);
        part->dot1->setPosition(points[k + 1]);
        part->dot2->setPosition(points[k]);
        for (engine::Sprite* dot : {part->dot1, part->dot2}) {
            dot->setColor(kDotDim);
            dotLayer_->addChild(dot);
        }
        // k / 2 has to stay within the four entries of kPartOrder; the table reader limits the
        // number of pairs.
        part->partIndex = kPartOrder[k / 2];
        parts.push_back(std::move(part));
    }
    setCutParts(std::move(parts));
    if (current_ == nullptr) ENGINE_LOG_WARN(kTag, "no cut line to play; the step counts as done");

    NodeHelper::getInstance()->addNodeEvent(
        dotLayer_, [this](const NodeHelper::_EventParams& params) { eventCallBack(params); }, false);
}

std::vector<CutLayer::_CutPart*> CutLayer::getCutParts() const {
    std::vector<_CutPart*> view;
    for (const auto& part : parts_) view.push_back(part.get());
    return view;
}

void CutLayer::setCutParts(CutParts parts) {
    // This frees the old records, so current_ dangles until the next line. The dot sprites belong
    // to the dot layer and are not removed here.
    parts_ = std::move(parts);
    current_ = parts_.empty() ? nullptr : parts_.back().get();
    if (current_ != nullptr) current_->dot1->setColor(kDotLit);
}

void CutLayer::eventCallBack(const NodeHelper::_EventParams& params) {
    // Events without a touch have no position to work with.
    if (params.touch == nullptr) return;
    const engine::Vec2 world = params.touch->getLocation();
    if (params.isTouchBegan()) {
        scissorsSound_.play();
        moveParticleTo(world);
    } else if (params.isTouchMoved()) {
        moveParticleTo(world);
        const engine::Vec2 point = dotLayer_->convertToNodeSpace(world);
        // Dots are tested on moves only; a finger put down on a dot reaches it with its first move
        // there.
        if (current_ != nullptr && current_->moved(point)) cutDone();
    } else {
        // A cancelled touch ends the cut as a lifted finger does, or its loop would play on.
        releaseScissors();
    }
}

// Called only with a current cut that has just completed.
void CutLayer::cutDone() {
    // partIndex has to be read before pop_back, which frees the record current_ points to.
    if (material_ != nullptr) material_->partLeaves(current_->partIndex);
    parts_.pop_back();
    if (parts_.empty()) {
        current_ = nullptr;
        playRandomModelSound(kVoiceDelay);
        report();
        return;
    }
    current_ = parts_.back().get();
    current_->dot1->setColor(kDotLit);
}

void CutLayer::report() {
    if (reported_) return;
    reported_ = true;
    // The delegate is taken out and cleared before the call, so whatever it does to this layer
    // cannot trigger a second report.
    FinishStepDelegate delegate = getFinshStepDelegate();
    setFinshStepDelegate(nullptr);
    if (delegate) delegate(this, kStepCut);
}

void CutLayer::onTranslateFinish() {
    TailBaseLayer::onTranslateFinish();
    // Also true when the player has already made every cut; reported_ then turns the call into
    // nothing.
    if (parts_.empty()) report();
}

void CutLayer::releaseScissors() {
    scissorsSound_.stop();
    if (particle_ != nullptr) particle_->setPosition(kParkedParticle);
}

void CutLayer::moveParticleTo(const engine::Vec2& world) {
    if (particle_ == nullptr || particle_->getParent() == nullptr) return;
    // The particle's parent may be shifted from the world origin, so the finger's position is
    // converted into the parent's space.
    particle_->setPosition(particle_->getParent()->convertToNodeSpace(world));
}

void CutLayer::onExit() {
    // Leaving during a stroke may bring no touch end, and the loop would go on.
    scissorsSound_.stop();
    TailBaseLayer::onExit();
}
