#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "tailor/HSLSprite.h"

namespace engine {
class Sprite;
} // namespace engine

/// The workshop's run-long record: the garment kind and pictures chosen in the style step, the fabric page,
/// and a ring of the last five finished garments that the dress-up and photo scenes wear. Memory only; a
/// new run starts empty. Render thread only.
class TailorData {
public:
    /// Garments kept; the sixth saved replaces the first.
    static constexpr int kRingSize = 5;
    /// Style indexes.
    static constexpr int kStyleTop = 0;
    static constexpr int kStyleBottom = 1;
    static constexpr int kStyleDress = 2;

    /// The one record, made on first use and kept for the whole run.
    static TailorData* getInstance();
    /// A fresh record (pictures 1, style 0, no garments); the game uses the one instance.
    TailorData();
    TailorData(const TailorData&) = delete;
    TailorData& operator=(const TailorData&) = delete;
    virtual ~TailorData();

    /// The node name (and skeleton slot) of a garment of the style index: "top", "bottom" or "dress";
    /// empty for any other index.
    static std::string kindName(int styleIndex);
    /// The style step's picture `number` (1 to 6) of the garment kind of `styleIndex`
    /// ("content/tailor/style/dress/<kind>/<number>.png"); empty for an unknown kind.
    static std::string garmentPicture(int styleIndex, int number);
    /// The picture of the garment chosen last.
    std::string getGarmentPicture() const;
    /// The picture number chosen last for the kind of `styleIndex`.
    int getIndexOfStyle(int styleIndex) const;

    virtual int getDressIndex() const { return dressIndex_; }
    virtual void setDressIndex(int index) { dressIndex_ = index; }
    virtual int getTopIndex() const { return topIndex_; }
    virtual void setTopIndex(int index) { topIndex_ = index; }
    virtual int getBottomIndex() const { return bottomIndex_; }
    virtual void setBottomIndex(int index) { bottomIndex_ = index; }
    virtual int getMaterialIndex() const { return materialIndex_; }
    virtual void setMaterialIndex(int index) { materialIndex_ = index; }
    /// A copy of the stored garments by slot.
    virtual std::vector<engine::Sprite*> getProducts() const;
    /// Replaces the stored garments: the record holds a reference to each new one and drops those it held.
    virtual void setProducts(const std::vector<engine::Sprite*>& products);
    virtual int getStyleIndex() const { return styleIndex_; }
    virtual void setStyleIndex(int index) { styleIndex_ = index; }

    /// Stores a finished garment under its kind name (which becomes its node name) in slot
    /// (saves so far) % 5, replacing and dropping what that slot held; returns the slot's position, 1 to 5.
    int saveTailorProduct(engine::Sprite* garment, const std::string& kind);
    int getSavedCount() const { return savedCount_; }

    /// Entry `index` (0 to 11) of the fabric hue table; (0, 0, 0) outside it.
    HSLSprite::_HSL getHSLByIndex(int index) const;
    /// The hue entry of the chosen fabric page.
    HSLSprite::_HSL getCurrentMaterialHSL() const;
    /// 1.5 for the long skirts (bottom pictures 5 and 6), else 1.
    float getDressScaleY() const;

private:
    int dressIndex_ = 1;
    int topIndex_ = 1;
    int bottomIndex_ = 1;
    int materialIndex_ = 1;
    std::vector<engine::RefPtr<engine::Sprite>> products_;
    int styleIndex_ = kStyleTop;
    int savedCount_ = 0;
};
