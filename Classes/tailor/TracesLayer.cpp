/*
 * Builds a rolling strip of fabric pieces and sews on it at a fixed world point. The pieces and
 * the stitch canvas hang from one holder node, so moving or turning the holder carries cloth and
 * thread together. Setup stores the file list, builds the pieces, stacks them and listens for
 * drags; turnOnMachine then starts the endless climb, the stitch timer and the per-frame update.
 * The order of traces_ is the order of the pieces from top to bottom, and both restacking and
 * recycling rely on it.
 */
#include "tailor/TracesLayer.h"

#include "component/helper/NodeHelper.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Touch.h"
#include "tailor/ImageHelper.h"
#include "tailor/StepSprites.h"

namespace {

// Far above the default order the pieces are added with, so the thread is drawn over the cloth.
constexpr int kCanvasZ = 65534;
// With this anchor a piece's y is its top edge, so y minus its height is where the next piece
// starts.
const engine::Vec2 kMiddleTop(0.5f, 1.0f);

} // namespace

// 166, 194 and 49 out of 255, opaque; the thread colour until setUsedColor replaces it.
const engine::Color4F TracesLayer::kDefaultColor(0.6509804f, 0.7607843f, 0.19215687f, 1.0f);

// The point is converted to the path picture's own coordinates, which serve directly as mask pixel
// coordinates, so turn and climb need no extra handling. The match is exact: a soft edge pixel
// with 254 in one channel is off the path.
bool TracesLayer::_MaterialTraces::tieMe(const engine::Vec2& worldPoint) const {
    if (traces == nullptr || !stepsprites::worldBox(traces).containsPoint(worldPoint)) return false;
    if (mask == nullptr) return false;
    const engine::Vec2 local = traces->convertToNodeSpace(worldPoint);
    const engine::Size pixels(static_cast<float>(mask->getWidth()), static_cast<float>(mask->getHeight()));
    const engine::Color4B c = ImageHelper::getImagePixelColor(mask->getData(), pixels, local);
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

TracesLayer* TracesLayer::createWithSize(const engine::Size& size, const engine::Vec2& needle,
                                         const std::vector<_MaterialTracesFile>& files) {
    auto* layer = new TracesLayer();
    if (!layer->initWithSize(size, needle, files)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

TracesLayer::~TracesLayer() {
    clearMaterialTrace();
}

bool TracesLayer::initWithSize(const engine::Size& size, const engine::Vec2&, const std::vector<_MaterialTracesFile>& files) {
    if (!engine::Node::init()) return false;
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    holder_ = engine::Node::create();
    holder_->setRotation(0);
    holder_->setContentSize(size);
    holder_->setAnchorPoint(kMiddleTop);
    holder_->setPosition(size.width / 2, size.height);
    addChild(holder_);

    // The canvas's origin is the holder's, so stitches turn and climb with the cloth.
    canvas_ = engine::DrawNode::create();
    canvas_->setAnchorPoint(kMiddleTop);
    canvas_->setContentSize(size);
    canvas_->setPosition(size.width / 2, size.height);
    holder_->addChild(canvas_, kCanvasZ);

    setMaterialTracesFile(files);
    initRollingCycle();
    initRollingCyclePosition();
    initEvent();
    return true;
}

// Appends to traces_ without emptying it, so a second call adds a second set of pieces. The shadow
// is added before the path picture, which therefore lies over it.
void TracesLayer::initRollingCycle() {
    for (const _MaterialTracesFile& file : files_) {
        _MaterialTraces piece;
        piece.material = stepsprites::spriteOrEmpty(file.material);
        piece.material->setAnchorPoint(kMiddleTop);
        holder_->addChild(piece.material);
        const engine::Size size = piece.material->getContentSize();
        piece.shadow = stepsprites::spriteOrEmpty(file.shadow);
        piece.traces = stepsprites::spriteOrEmpty(file.traces);
        for (engine::Sprite* layer : {piece.shadow, piece.traces}) {
            layer->setAnchorPoint(kMiddleTop);
            layer->setPosition(size.width / 2, size.height);
            piece.material->addChild(layer);
        }
        piece.mask = ImageHelper::readImage(file.mask);
        traces_.push_back(piece);
    }
}

// Stacks in the current order of traces_, which recycling may have rotated. Three pieces 600 high
// give a holder 1800 high with tops at 1800, 1200 and 600.
void TracesLayer::initRollingCyclePosition() {
    const float x = holder_->getContentSize().width / 2;
    float height = 0;
    for (const _MaterialTraces& piece : traces_) height += piece.material->getContentSize().height;
    holder_->setContentSize(engine::Size(holder_->getContentSize().width, height));
    holder_->setPosition(getContentSize().width / 2, getContentSize().height);
    float y = height;
    for (const _MaterialTraces& piece : traces_) {
        piece.material->setPosition(x, y);
        y -= piece.material->getContentSize().height;
    }
}

void TracesLayer::initEvent() {
    NodeHelper::getInstance()->addNodeEvent(
        this,
        [this](const NodeHelper::_EventParams& params) {
            if (params.isTouchMoved() && params.touch != nullptr) steer(params.touch->getDelta().x);
        },
        false);
}

// A drag of 80 points to the right lowers the rotation by 2 degrees; drags while the machine is
// off are ignored.
void TracesLayer::steer(float deltaX) {
    if (!startStats_) return;
    holder_->setRotation(holder_->getRotation() - deltaX / kSteerPoints);
}

// Reads the holder's height, so the pieces must be stacked first. Old actions are stopped because
// two running moves would add up their speeds.
void TracesLayer::startRollingCycle() {
    holder_->stopAllActions();
    const float height = holder_->getContentSize().height;
    holder_->runAction(engine::RepeatForever::create(engine::MoveBy::create(kRollSeconds, engine::Vec2(0, height))));
}

void TracesLayer::stopRollingCycle() {
    holder_->stopAllActions();
}

// Switching off first removes an earlier timer and empties the stitch points, so the first new
// stitch draws no thread back to an old one.
void TracesLayer::turnOnMachine(const engine::Vec2& needle) {
    turnOffMachine();
    initRollingCyclePosition();
    startStats_ = true;
    canvas_->clear();
    setPinPos(needle);
    schedule([this](float dt) { tie(dt); }, kTieInterval, kTieKey);
    scheduleUpdate();
    startRollingCycle();
}

void TracesLayer::turnOffMachine() {
    startStats_ = false;
    unscheduleUpdate();
    unschedule(kTieKey);
    stopRollingCycle();
    holder_->setRotation(0);
    points_.clear();
}

// Points are kept in canvas coordinates, so old ones travel with the cloth while the needle stays
// put. A straight strip 2000 high climbs 56 points in 0.7 s, which leaves 26 points of thread
// after a gap of 15 at both ends. The stitch is recorded before the mask test, so a miss is drawn
// too.
void TracesLayer::tie(float) {
    const engine::Vec2 p = canvas_->convertToNodeSpace(pinPos_);
    if (!points_.empty()) {
        // The cloth has climbed since the last stitch: the thread runs up from just above this hole to
        // just below the last one.
        canvas_->drawSegment(p + engine::Vec2(0, kStitchGap), points_.back() - engine::Vec2(0, kStitchGap),
                             kStitchRadius, usedColor_);
    }
    points_.push_back(p);
    for (const _MaterialTraces& piece : traces_) {
        if (piece.tieMe(pinPos_)) return;
    }
    // Calls a copy, so a callback that sets another one does not replace the function while it
    // runs.
    if (TracesOutCallBack missed = tracesOut_) missed();
}

void TracesLayer::update(float) {
    if (startStats_) recyclePieces();
}

void TracesLayer::recyclePieces() {
    if (traces_.size() < 2) return;
    const float top = stepsprites::worldBox(this).getMaxY();
    for (std::size_t i = 0; i < traces_.size(); ++i) {
        if (stepsprites::worldBox(traces_[i].material).getMinY() <= top) continue;
        // Under the last piece, which is where the cloth ends, however many pieces there are.
        _MaterialTraces piece = traces_[i];
        // The record was copied above because erasing shifts the later ones into its slot. With at
        // least two pieces, back() is then a different piece. From tops at 1800, 1200 and 600, the
        // first piece moves to 600 - 600 = 0.
        traces_.erase(traces_.begin() + static_cast<std::ptrdiff_t>(i));
        const engine::Sprite* last = traces_.back().material;
        piece.material->setPositionY(last->getPositionY() - last->getContentSize().height);
        traces_.push_back(piece);
        return;
    }
}

void TracesLayer::setMaterialColor(const engine::Color3B& color) {
    for (const _MaterialTraces& piece : traces_) piece.material->setColor(color);
}

// The sprites stay in the holder. With no records left every stitch is a miss, and the next
// restack gives the holder height 0, so it no longer climbs.
void TracesLayer::clearMaterialTrace() {
    traces_.clear();
}
