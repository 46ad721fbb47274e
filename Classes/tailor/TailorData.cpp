/*
 * Keeps the choices of the workshop steps and the finished garments for later scenes. The style
 * index selects which of the three picture numbers counts, and the garment path is built from both
 * on request. Garments are held by reference, so they outlive the layers that made them.
 */
#include "tailor/TailorData.h"

#include "engine/draw/Sprite.h"

namespace {

// Saturation and lightness stay as they are: the fabrics differ in hue only.
constexpr float kHues[] = {37, 56, -63, -145, -93, 0, 37, 56, -63, -145, -93, 0};
// The second six hues repeat the first six, so entries 0 and 6 both give 37.
constexpr int kHueCount = static_cast<int>(sizeof kHues / sizeof kHues[0]);

} // namespace

TailorData* TailorData::getInstance() {
    // Never deleted, so no destructor releases the held sprites while the program shuts down.
    static TailorData* instance = new TailorData();
    return instance;
}

TailorData::TailorData() = default;
TailorData::~TailorData() = default;

std::string TailorData::kindName(int styleIndex) {
    switch (styleIndex) {
        case kStyleTop: return "top";
        case kStyleBottom: return "bottom";
        case kStyleDress: return "dress";
        default: return "";
    }
}

std::string TailorData::garmentPicture(int styleIndex, int number) {
    const std::string kind = kindName(styleIndex);
    if (kind.empty()) return "";
    return "content/tailor/style/dress/" + kind + "/" + std::to_string(number) + ".png";
}

std::string TailorData::getGarmentPicture() const {
    return garmentPicture(styleIndex_, getIndexOfStyle(styleIndex_));
}

int TailorData::getIndexOfStyle(int styleIndex) const {
    switch (styleIndex) {
        case kStyleTop: return topIndex_;
        case kStyleBottom: return bottomIndex_;
        case kStyleDress: return dressIndex_;
        default: return 0;
    }
}

std::vector<engine::Sprite*> TailorData::getProducts() const {
    // The result holds plain pointers without references of their own; a caller that keeps one
    // past the next change of the record must retain it.
    return std::vector<engine::Sprite*>(products_.begin(), products_.end());
}

void TailorData::setProducts(const std::vector<engine::Sprite*>& products) {
    // The new list takes its references before the old one lets go, so a garment in both survives.
    std::vector<engine::RefPtr<engine::Sprite>> held(products.begin(), products.end());
    products_.swap(held);
}

int TailorData::saveTailorProduct(engine::Sprite* garment, const std::string& kind) {
    // The slot is taken before the count rises: the first save gets slot 0 and returns 1, and the
    // sixth gets 5 % 5 = 0 and returns 1 again.
    const int slot = savedCount_ % kRingSize;
    ++savedCount_;
    if (garment != nullptr) garment->setName(kind);
    if (static_cast<int>(products_.size()) < kRingSize) {
        products_.emplace_back(garment);
    } else {
        products_[static_cast<std::size_t>(slot)] = garment;
    }
    return slot + 1;
}

HSLSprite::_HSL TailorData::getHSLByIndex(int index) const {
    if (index < 0 || index >= kHueCount) return HSLSprite::_HSL{};
    return HSLSprite::_HSL{kHues[index], 0.0f, 0.0f};
}

HSLSprite::_HSL TailorData::getCurrentMaterialHSL() const {
    // Pages count from 1 and the table from 0: page 1 reads entry 0, while page 0 or 13 falls
    // outside and gives no shift.
    return getHSLByIndex(materialIndex_ - 1);
}

float TailorData::getDressScaleY() const {
    return bottomIndex_ == 5 || bottomIndex_ == 6 ? 1.5f : 1.0f;
}
