#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClippingNode;
} // namespace engine

/// The fabric on the cutting table: up to four quarter pictures meeting at the middle of the visible
/// area, each split in two by the garment's outline picture. The part inside the outline stays; the
/// offcut outside it can be sent away towards its own corner, one quarter at a time, so that after every
/// cut only the garment-shaped fabric is left.
class PruneMaterial : public engine::Layer {
public:
    /// Quarters a fabric can have: one per corner.
    static constexpr int kMaxQuarters = 4;
    /// How far an offcut travels along each axis, and in how long.
    static constexpr float kLeaveDistance = 150.0f;
    static constexpr float kLeaveSeconds = 1.0f;
    /// The node name of each quarter's picture inside its clips.
    static constexpr const char* kPictureName = "Material";

    /// Quarter k (0 up-left, 1 up-right, 2 down-left, 3 down-right) tinted with `color`, cut by the
    /// outline `stencil`; autoreleased, or null (with a log line) for more than four quarters.
    static PruneMaterial* createWithStencilFiles(const std::string& stencil, const std::vector<std::string>& quarters,
                                                 const engine::Color3B& color);

    virtual bool initWithStencilFiles(const std::string& stencil, const std::vector<std::string>& quarters,
                                      const engine::Color3B& color);

    virtual engine::Color3B getMaterialColor() const { return materialColor_; }
    virtual void setMaterialColor(const engine::Color3B& color) { materialColor_ = color; }
    virtual std::string getTailorFile() const { return tailorFile_; }
    virtual void setTailorFile(const std::string& file) { tailorFile_ = file; }

    /// Gives `clip` a sprite of the outline, centred on the clip's anchor point.
    void setStencil(engine::ClippingNode* clip);
    /// Sends the offcut of quarter `index` 150 points further towards its corner over a second; each call
    /// one more such move. An index with no quarter is logged and ignored.
    void partLeaves(int index);

    /// The offcut clip of each quarter, in quarter order (children of this layer).
    const std::vector<engine::ClippingNode*>& getPieces() const { return pieces_; }
    /// The clip of each quarter's part inside the outline, which never moves.
    const std::vector<engine::ClippingNode*>& getKeptParts() const { return kept_; }

protected:
    PruneMaterial() = default;

private:
    engine::ClippingNode* addQuarter(const std::string& picture, int quarter, bool inverted);

    std::vector<engine::ClippingNode*> pieces_;
    std::vector<engine::ClippingNode*> kept_;
    engine::Color3B materialColor_;
    std::string tailorFile_;
};
