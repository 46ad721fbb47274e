#include "tailor/DecorateTables.h"

#include <cstdio>

#include "tailor/TailorData.h"

namespace decorate {
namespace {

// The offsets put each picture where the style step hangs it on the same model (the holder's centre is
// 35 points below the model's), so the garment made is the garment chosen.
const GarmentSetup kGarments[] = {
    {"top", "content/tailor/style/dress/top/%d.png", "content/tailor/products/dress/high/top/%d.png",
     {107.0f, -124.97f}, {158.0f, 800.0f, 165.0f, 128.0f}},
    {"bottom", "content/tailor/style/dress/bottom/%d.png", "content/tailor/products/dress/high/bottom/%d.png",
     {83.89f, 80.0f}, {190.0f, 565.0f, 160.0f, 124.0f}},
    {"dress", "content/tailor/style/dress/dress/%d.png", "content/tailor/products/dress/high/dress/%d.png",
     {101.0f, 45.0f}, {188.0f, 567.0f, 143.0f, 324.0f}},
};

// The render boxes hold the widest and the longest garment of each kind, centred on the model in the
// holder (833 points wide: the model's 300 plus 533). On the finish panel every garment sits in the middle
// of its slot card (96 x 130), small enough to fit it, and the new one flies to exactly that place; the new
// one stands below the row of cards.
const ProductPlacement kPlacements[] = {
    {{303.0f, 239.0f}, {-265.0f, -461.0f}, {0.0f, 0.0f}, 0.3f, {0.0f, -60.0f}, {0.0f, 0.0f}, 0.3f},
    {{340.0f, 470.0f}, {-246.5f, -133.0f}, {0.0f, 0.0f}, 0.26f, {0.0f, -160.0f}, {0.0f, 0.0f}, 0.26f},
    {{380.0f, 610.0f}, {-226.5f, -102.0f}, {0.0f, 0.0f}, 0.2f, {0.0f, -90.0f}, {0.0f, 0.0f}, 0.2f},
};

int row(int styleIndex) {
    if (styleIndex == TailorData::kStyleTop) return 0;
    if (styleIndex == TailorData::kStyleBottom) return 1;
    return 2;
}

} // namespace

const GarmentSetup& garmentSetup(int styleIndex) {
    return kGarments[row(styleIndex)];
}

const ProductPlacement& productPlacement(const std::string& kind) {
    if (kind == "top") return kPlacements[0];
    if (kind == "bottom") return kPlacements[1];
    return kPlacements[2];
}

int garmentNumber(int styleIndex) {
    const TailorData* data = TailorData::getInstance();
    switch (row(styleIndex)) {
        case 0: return data->getTopIndex();
        case 1: return data->getBottomIndex();
        default: return data->getDressIndex();
    }
}

std::string numbered(const char* pattern, long number) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, static_cast<int>(number));
    return text;
}

} // namespace decorate
