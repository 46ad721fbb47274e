/*
 * Lets fingers drag and pinch a sticker, then tests it against a mask when it is let go. touches_
 * holds at most two fingers and its size picks the mode: one drags, two pinch, and emptying it in
 * touchEnded leads to the drop test and perhaps the callback. One static flag, shared by all
 * stickers, marks that a sticker is held, and holdsSelection_ records which instance set it.
 * Lifting, cancelling, leaving the stage and destruction must each give the flag back, or no
 * sticker could be picked up again.
 */
#include "tailor/NailDecoSprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "scribble/ScribbleUtil.h"
#include "widgets/StickerGesture.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "NailDecoSprite";
void trace(const char* function, const char* text) {
    engine::androidLog(kLogDebug, kTag, "%s : %s", function, text);
}

bool ancestorsVisible(const engine::Node* node) {
    for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (!up->isVisible()) return false;
    }
    return true;
}

} // namespace

bool NailDecoSprite::isHasDecoSelect = false;

NailDecoSprite* NailDecoSprite::create(const std::string& file) {
    auto* sticker = new NailDecoSprite();
    if (sticker->init(file)) {
        sticker->autorelease();
        return sticker;
    }
    delete sticker;
    return nullptr;
}

NailDecoSprite::~NailDecoSprite() {
    // The listener's lambdas hold a raw this, so they must be gone before the object is.
    setTouchEnable(false);
    dropSelection();
}

bool NailDecoSprite::init(const std::string& file) {
    // The cache logs the one line naming a picture it cannot load.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return false;
    const engine::Size size = texture->getContentSize();
    if (!initWithTexture(texture, engine::Rect(0, 0, size.width, size.height), false)) return false;
    initData(file);
    return true;
}

void NailDecoSprite::initData(const std::string& file) {
    path_ = file;
    ghost_ = engine::Sprite::createWithTexture(getTexture());
    if (ghost_) {
        const engine::Size size = getContentSize();
        ghost_->setPosition(size.width / 2, size.height / 2);
        ghost_->setScale(1.0f);
        ghost_->setOpacity(kGhostOpacity);
        ghost_->setGlobalZOrder(1.0f);
        ghost_->setVisible(false);
        addChild(ghost_.get());
    }
    if (!mask_) {
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kMaskFile;
        // The new image starts with one reference. On success mask_ adds its own, so the release
        // below leaves mask_ as sole owner; on failure the same release frees the image.
        auto* mask = new engine::Image();
        // A mask that is not there (or cannot be decoded) is logged by the decoder; the sticker then makes
        // no drop test.
        if (mask->initWithImageFile(path)) mask_ = mask;
        mask->release();
    }
}

void NailDecoSprite::setTouchEnable(bool enabled) {
    // Clearing first means repeated calls with true do not leave two listeners, which would handle
    // each touch twice.
    getEventDispatcher()->removeEventListenersForTarget(this);
    listener_ = nullptr;
    if (!enabled) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); };
    listener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); };
    listener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
    listener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchcancel(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

engine::Rect NailDecoSprite::getViewRect() const {
    const engine::Rect rect = sticker::scaledWorldRect(this, getContentSize());
    char text[128];
    std::snprintf(text, sizeof text, "%f,%f,%f,%f", rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    trace("getViewRect", text);
    return rect;
}

void NailDecoSprite::achorMagic(const engine::Vec2& worldPoint) {
    const engine::Vec2 local = sticker::anchorUnder(this, worldPoint);
    char text[96];
    std::snprintf(text, sizeof text, "%f,%f", local.x, local.y);
    trace("achorMagic", text);
}

void NailDecoSprite::takeSelection() {
    isHasDecoSelect = true;
    holdsSelection_ = true;
}

// Only the sticker that set the shared flag may clear it; otherwise one sticker's cancel or
// removal would free the selection while another is still held.
void NailDecoSprite::dropSelection() {
    if (!holdsSelection_) return;
    holdsSelection_ = false;
    isHasDecoSelect = false;
}

void NailDecoSprite::untrack(const engine::Touch* touch) {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [touch](const engine::RefPtr<engine::Touch>& held) { return held.get() == touch; }),
                   touches_.end());
}

bool NailDecoSprite::touchBegan(engine::Touch* touch, engine::Event* event) {
    char text[64];
    std::snprintf(text, sizeof text, "pEventTouch->getTouches().size()%lu", 1UL);
    trace("touchBegan", text);
    bool taken = false;
    if (ancestorsVisible(this) && touches_.size() < 2) {
        const engine::Vec2 location = touch->getLocation();
        // The first finger must land on the box and find no sticker held; the second is taken
        // wherever it lands, so a small sticker can still be pinched.
        if (touches_.empty()) {
            if (sticker::boxWithWorldCorner(this).containsPoint(location) && !isHasDecoSelect) {
                takeSelection();
                taken = true;
                touches_.emplace_back(touch);
                // The z order is unchanged; reordering moves the sticker in front of siblings that
                // share it.
                if (getParent() != nullptr) getParent()->reorderChild(this, getLocalZOrder());
                if (ghost_) ghost_->setVisible(true);
                event->stopPropagation();
            }
        } else {
            taken = true;
            const bool known = std::any_of(touches_.begin(), touches_.end(),
                                           [touch](const engine::RefPtr<engine::Touch>& held) { return held.get() == touch; });
            if (!known) touches_.emplace_back(touch);
        }
        // The first finger puts the anchor under itself, and that point is then the pivot for
        // scaling and turning; the second begins the pinch.
        if (taken && touches_.size() == 1) {
            achorMagic(location);
        } else if (taken && touches_.size() == 2) {
            pinch_.start(touches_[0]->getLocation(), touches_[1]->getLocation(), this);
        }
    }
    std::snprintf(text, sizeof text, "touch point count %ld", static_cast<long>(touches_.size()));
    trace("touchBegan", text);
    std::snprintf(text, sizeof text, "return valeue %d", taken ? 1 : 0);
    trace("touchBegan", text);
    return taken;
}

void NailDecoSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    // When one of two fingers lifts, the other carries on as a drag; it adds only its own delta,
    // so the sticker does not jump.
    if (touches_.size() == 1) {
        setPosition(getPosition() + touch->getDelta());
    } else if (touches_.size() == 2) {
        const engine::Vec2 first = touches_[0]->getLocation(), second = touches_[1]->getLocation();
        pinch_.apply(first, second, this, minScale_, maxScale_);
        const float degrees = sticker::TwoFingers::angleOf(first, second) * sticker::TwoFingers::kDegreesPerRadian;
        char text[128];
        std::snprintf(text, sizeof text, "%f,%f,%f", pinch_.startRotation(), degrees, pinch_.startAngle());
        trace("touchMoved", text);
    }
}

void NailDecoSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    untrack(touch);
    if (!touches_.empty()) return;
    dropSelection();
    const engine::Vec2 corner = sticker::boxWithWorldCorner(this).origin;
    if (ghost_) ghost_->setVisible(false);
    // No mask means no test: either it was not loaded or an earlier report dropped it, so a
    // sticker reports at most once.
    if (!mask_) return;
    const engine::Color4B pixel = ScribbleUtil::getInstance()->getColor(mask_.get(), corner);
    // Alpha, green and blue must all be 0: an opaque black pixel has no colour but alpha 255, so
    // the sticker stays.
    if (pixel.a != 0 || pixel.g != 0 || pixel.b != 0 || !dropOut_) return;
    // The owner takes the sticker off the stage from inside the callback: everything of this sticker is
    // settled first, and the sticker lives until the callback has returned.
    mask_ = nullptr;
    const engine::RefPtr<NailDecoSprite> keep(this);
    // A copy, so replacing or clearing dropOut_ from inside the callback does not destroy the
    // function while it runs.
    const DropOutCallback callback = dropOut_;
    callback(this);
}

// A cancelled touch gives the selection back but makes no drop test, so the callback is not
// called.
void NailDecoSprite::touchcancel(engine::Touch* touch, engine::Event*) {
    untrack(touch);
    if (touches_.empty()) dropSelection();
}

// Fingers left in touches_ would still count towards the limit of two when the sticker returns to
// the stage, so the list is emptied along with the selection.
void NailDecoSprite::onExit() {
    // A sticker taken off the stage while held would otherwise leave every other sticker untouchable.
    touches_.clear();
    dropSelection();
    if (ghost_) ghost_->setVisible(false);
    engine::Sprite::onExit();
}
