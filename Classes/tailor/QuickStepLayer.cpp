/*
 * Shows the garment picture chosen so far and reports the step done once the layer has slid in.
 * initQuickStep sets up the base, then centres the garment by its opaque pixels instead of its
 * file bounds. onTranslateFinish leads straight to report, which hands the step to the finish
 * delegate at most once.
 */
#include "tailor/QuickStepLayer.h"

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tailor/ImageHelper.h"
#include "tailor/TailorData.h"

namespace {

// The middle of the drawn part of a picture, from its centre, in points (y up): a garment picture is
// transparent around the garment, which need not sit in its middle.
engine::Vec2 drawnMiddleOffset(const std::string& file) {
    engine::RefPtr<engine::Image> image = ImageHelper::readImage(file);
    if (!image) return engine::Vec2();
    const int width = image->getWidth(), height = image->getHeight();
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    // The bounds start inside out so that the first opaque pixel sets all four; right still at -1
    // after the scan means the picture is fully transparent.
    int left = width, right = -1, top = height, bottom = -1;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const engine::Vec2 point(static_cast<float>(column) + 0.5f, static_cast<float>(height - row) - 0.5f);
            if (ImageHelper::getImagePixelColor(image->getData(), size, point).a == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return engine::Vec2();
    // Bounds are inclusive, hence the + 1: drawn columns 20 to 59 of a 100 wide picture give (80 -
    // 100) / 2 = -10, and subtracting that moves the sprite 10 to the right.
    return engine::Vec2((static_cast<float>(left + right + 1) - size.width) * 0.5f,
                        (size.height - static_cast<float>(top + bottom + 1)) * 0.5f);
}

} // namespace

bool QuickStepLayer::initQuickStep(TailStepType type) {
    if (!initWithStepType(type)) return false;
    const std::string picture = TailorData::getInstance()->getGarmentPicture();
    if (engine::Sprite* garment = engine::Sprite::create(picture)) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        garment->setPosition(engine::Vec2(visible.width * 0.5f, visible.height * 0.55f) - drawnMiddleOffset(picture));
        addToContentLayer(garment, 0);
    }
    return true;
}

void QuickStepLayer::onTranslateFinish() {
    report();
}

void QuickStepLayer::report() {
    FinishStepDelegate delegate = getFinshStepDelegate();
    if (!delegate) return;
    // Cleared before the call, so a delegate that leads back here finds nothing to call; the local
    // copy keeps the callable alive.
    setFinshStepDelegate(nullptr);
    delegate(this, getTailStepType());
}
