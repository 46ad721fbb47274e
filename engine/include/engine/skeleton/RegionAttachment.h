#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/skeleton/Attachment.h"

namespace engine {

struct AtlasRegion;
class SkeletonBone;

/// A rectangular picture placed in its bone's space: centred on (x, y), turned by `rotation` degrees
/// counter-clockwise, `width` x `height` before scaling. The picture is an atlas region; a trimmed region
/// covers only its part of the rectangle. Corners are kept in the order bottom-left, top-left, top-right,
/// bottom-right.
class RegionAttachment : public Attachment {
public:
    static RegionAttachment* create(const std::string& name);

    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// Multiplies the slot's colour.
    Color4F color = Color4F::WHITE;
    /// The name of the atlas region it shows.
    std::string path;

    // The region's trim, copied by `setRegion`.
    float regionOffsetX = 0.0f;
    float regionOffsetY = 0.0f;
    float regionWidth = 0.0f;
    float regionHeight = 0.0f;
    float regionOriginalWidth = 0.0f;
    float regionOriginalHeight = 0.0f;
    /// The region drawn (its page's texture); owned by the skeleton's atlas.
    AtlasRegion* rendererObject = nullptr;

    /// Texture coordinates of the corners (u, v pairs), BL, TL, TR, BR.
    float uvs[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    /// The corners in the bone's space (x, y pairs), BL, TL, TR, BR; see `updateOffset`.
    float offset[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    /// Shows `region`: copies its trim and texture coordinates and updates the corners.
    void setRegion(AtlasRegion* region);
    /// The corners' texture coordinates for a stored box from (u, v) to (u2, v2); `rotate` for a box stored
    /// turned 90 degrees clockwise.
    void setUVs(float u, float v, float u2, float v2, bool rotate);
    /// Recomputes `offset` from the placement and the region's trim.
    void updateOffset();
    /// The corners in skeleton space (x, y pairs, BL, TL, TR, BR) for the bone's world transform.
    void computeWorldVertices(const SkeletonBone& bone, float* out) const;

private:
    explicit RegionAttachment(const std::string& name) : Attachment(name, AttachmentType::Region) {}
};

} // namespace engine
