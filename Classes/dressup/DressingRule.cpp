/*
 * Dresses a skeleton model by hiding slots and swapping the pictures in them. A caller runs
 * showSlotsFor first, which settles the slots that exclude each other and clears the dress-map
 * values they make void, then fillPictures, which tries the numbered pictures. Its callback is the
 * fallback for a missing picture 1 and calls showPlain, or showTailored for a workshop garment.
 * The object itself keeps only the model and the picture root; the outfit lives in GameData and
 * the garments in TailorData.
 */
#include "dressup/DressingRule.h"

#include <cstdio>
#include <vector>

#include "component/helper/GameData.h"
#include "component/helper/NodeHelper.h"
#include "dressup/SpineUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "tailor/TailorData.h"

DressingRule::DressingRule(engine::SkeletonAnimation* model, std::string root)
    : model_(model), root_(std::move(root)) {}

void DressingRule::slotShow(engine::SkeletonAnimation* model, const std::string& slotName, bool show) {
    if (model == nullptr) return;
    // Only the alpha changes, so a hidden slot can still be given a new picture and shows it once
    // the alpha is 1 again.
    if (engine::Slot* slot = model->findSlot(slotName)) slot->color.a = show ? 1.0f : 0.0f;
}

bool DressingRule::hasSlot(engine::SkeletonAnimation* model, const std::string& slotName) {
    return model != nullptr && model->findSlot(slotName) != nullptr;
}

engine::Texture2D* DressingRule::probePicture(const std::string& file) {
    // The existence check comes first because loading a missing file through the cache would log a
    // warning, and a missing picture is normal here.
    if (!engine::FileUtils::getInstance()->isFileExist(file)) return nullptr;
    return engine::TextureCache::getInstance()->addImage(file);
}

std::string DressingRule::picturePath(const std::string& category, long index, int part) const {
    char path[256];
    // With the default root, hair 3 gives "content/dress/hair/3_2.png" for part 2 and
    // "content/dress/hair/3.png" for part 0.
    if (part > 0) {
        std::snprintf(path, sizeof path, "%s/%s/%ld_%d.png", root_.c_str(), category.c_str(), index, part);
    } else {
        std::snprintf(path, sizeof path, "%s/%s/%ld.png", root_.c_str(), category.c_str(), index);
    }
    return path;
}

// Shoes, coat and the "diy_" categories match no branch and change nothing here; a coat's slot is
// shown later by showPlain.
void DressingRule::showSlotsFor(const std::string& category, long index) const {
    GameData* data = GameData::getInstance();
    if (category == "dress") {
        slotShow(model_, "top", false);
        slotShow(model_, "bottom", false);
        slotShow(model_, "dress", true);
        data->setDressDataByName("top", 0);
        data->setDressDataByName("bottom", 0);
    } else if (category == "top" || category == "bottom") {
        slotShow(model_, "top", true);
        slotShow(model_, "bottom", true);
        slotShow(model_, "dress", false);
        data->setDressDataByName("dress", 0);
    } else if (category == "hair") {
        // Hair 4 shows "hair_2" again after hair 3 had hidden it, so the slot is set either way.
        slotShow(model_, "hair_2", !(index == 2 || index == 3 || index == 10));
    } else if (category == "bag" || category == "socks" || category == "tie") {
        slotShow(model_, category, true);
    }
}

void DressingRule::fillPictures(const std::string& category, long index, const std::function<bool()>& unnumbered) const {
    for (int n = 1;; ++n) {
        const std::string slot = category + "_" + std::to_string(n);
        // The slot test ends the loop, not a missing picture: with slots "bag_1" and "bag_2"
        // pictures 1, 2 and 3 are tried, and the missing third slot stops it.
        const bool hadSlot = hasSlot(model_, slot);
        if (engine::Texture2D* picture = probePicture(picturePath(category, index, n))) {
            SpineUtils::changeDisplay(model_, slot, picture);
        } else if (n == 1 && unnumbered && unnumbered()) {
            return;
        }
        if (!hadSlot) return;
    }
}

std::string DressingRule::showPlain(const std::string& category, long index,
                                    const std::function<void(const std::string&)>& beforeShow) const {
    engine::Texture2D* picture = probePicture(picturePath(category, index, 0));
    if (picture == nullptr) {
        slotShow(model_, category, false);
        return std::string();
    }
    const std::string target = category == "hair" ? "hair_1" : category;
    // Runs while the slot still has its old picture and alpha.
    if (beforeShow) beforeShow(target);
    slotShow(model_, target, true);
    SpineUtils::changeDisplay(model_, target, picture);
    return target;
}

DressingRule::Tailored DressingRule::showTailored(long position) const {
    Tailored result;
    const std::vector<engine::Sprite*> garments = TailorData::getInstance()->getProducts();
    // Position 1 is element 0, so 0 and anything above the garment count return an empty kind.
    if (position < 1 || position > static_cast<long>(garments.size())) return result;
    engine::Sprite* garment = garments[static_cast<std::size_t>(position - 1)];
    if (garment == nullptr) return result;
    result.kind = garment->getName();
    engine::Sprite* picture = NodeHelper::getInstance()->getScaleSprite(garment, 1.0f);
    if (picture == nullptr || picture->getTexture() == nullptr) return result;
    // The picture is a render texture's: its rows run bottom-up, so the slot draws it flipped.
    SpineUtils::changeDisplayByRendertextrure(model_, result.kind, picture->getTexture());
    result.shown = true;
    return result;
}

// Unlike showSlotsFor this leaves the dress-map values alone.
void DressingRule::showTailoredSlots(const std::string& kind) const {
    const bool dress = kind == "dress";
    slotShow(model_, "top", !dress);
    slotShow(model_, "bottom", !dress);
    slotShow(model_, "dress", dress);
}
