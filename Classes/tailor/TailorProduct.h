#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class Sprite;
} // namespace engine

/// A garment with its decorations: top, bottom, fabric and overskirt numbers and the decorations put on it.
/// The game keeps its finished garments as pictures (TailorData) and makes none of these.
class TailorProduct : public engine::Ref {
public:
    /// One decoration: its picture and where it sits. The three numbers are kept for the record; nothing
    /// fills or reads them.
    struct _DecorateInfo {
        std::string picture;
        int32_t first = 0;
        int32_t second = 0;
        engine::Vec2 position;
        int32_t third = 0;
    };

    /// Autoreleased, with every number 1 and no decorations.
    static TailorProduct* create();
    ~TailorProduct() override;

    virtual int getTopIndex() const { return topIndex_; }
    virtual void setTopIndex(int index) { topIndex_ = index; }
    virtual int getBottomIndex() const { return bottomIndex_; }
    virtual void setBottomIndex(int index) { bottomIndex_ = index; }
    virtual int getMaterialIndex() const { return materialIndex_; }
    virtual void setMaterialIndex(int index) { materialIndex_ = index; }
    virtual int getOutSkirtIndex() const { return outSkirtIndex_; }
    virtual void setOutSkirtIndex(int index) { outSkirtIndex_ = index; }

    /// Keeps a copy of `decoration`.
    void addDecorate(const _DecorateInfo& decoration) { decorations_.push_back(decoration); }
    const std::vector<_DecorateInfo>& getDecorations() const { return decorations_; }
    /// A new, empty sprite (autoreleased).
    engine::Sprite* getProduct() const;

protected:
    TailorProduct() = default;

private:
    int topIndex_ = 1;
    int bottomIndex_ = 1;
    int materialIndex_ = 1;
    int outSkirtIndex_ = 1;
    std::vector<_DecorateInfo> decorations_;
};
