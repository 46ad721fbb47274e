// The attachment kinds: region, mesh and bounding box.
#include <cmath>

#include "engine/skeleton/AtlasRegion.h"
#include "engine/skeleton/BoundingBoxAttachment.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonBone.h"
#include "engine/skeleton/Slot.h"

namespace engine {
namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

// ---- region ----

RegionAttachment* RegionAttachment::create(const std::string& name) {
    // The new object goes to the autorelease pool, so a caller that wants to keep it must retain
    // it.
    auto* attachment = new RegionAttachment(name);
    attachment->autorelease();
    return attachment;
}

// Copies sizes, trim offset and UV box, then rebuilds the corners, which depend on those copies. A
// null region clears only rendererObject; the earlier UVs and corners stay.
void RegionAttachment::setRegion(AtlasRegion* region) {
    rendererObject = region;
    if (!region) return;
    regionOffsetX = region->offsetX;
    regionOffsetY = region->offsetY;
    regionWidth = static_cast<float>(region->width);
    regionHeight = static_cast<float>(region->height);
    regionOriginalWidth = static_cast<float>(region->originalWidth);
    regionOriginalHeight = static_cast<float>(region->originalHeight);
    setUVs(region->u, region->v, region->u2, region->v2, region->rotate);
    updateOffset();
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
    // Texture rows run top first, so v is the top of the stored box and v2 its bottom.
    if (rotate) {
        // Stored turned clockwise: the picture's left edge runs along the box's top.
        uvs[0] = u;
        uvs[1] = v; // BL
        uvs[2] = u2;
        uvs[3] = v; // TL
        uvs[4] = u2;
        uvs[5] = v2; // TR
        uvs[6] = u;
        uvs[7] = v2; // BR
    } else {
        // Both branches fill the corners in the order BL, TL, TR, BR, the same order as offset, so
        // index i means the same corner in both arrays.
        uvs[0] = u;
        uvs[1] = v2;
        uvs[2] = u;
        uvs[3] = v;
        uvs[4] = u2;
        uvs[5] = v;
        uvs[6] = u2;
        uvs[7] = v2;
    }
}

// Turns size, scale, rotation and position into four corners in bone space. computeWorldVertices()
// reads only this result, so a change to one of those fields shows only after another call here.
void RegionAttachment::updateOffset() {
    // The rectangle stands for the untrimmed picture; the trimmed part covers its share of it.
    const float originalWidth = regionOriginalWidth > 0.0f ? regionOriginalWidth : regionWidth;
    const float originalHeight = regionOriginalHeight > 0.0f ? regionOriginalHeight : regionHeight;
    // unitX is the length that one region unit covers. With scaleX 1, width 100, original width
    // 50, trimmed width 40 and offset 5: unitX is 2, left is -50 + 10 = -40 and right is -40 + 80
    // = 40. Without any region width the scale stands in, which avoids dividing by zero.
    const float unitX = originalWidth > 0.0f ? width / originalWidth * scaleX : scaleX;
    const float unitY = originalHeight > 0.0f ? height / originalHeight * scaleY : scaleY;
    const float partWidth = originalWidth > 0.0f ? regionWidth : width;
    const float partHeight = originalHeight > 0.0f ? regionHeight : height;
    const float left = -width * 0.5f * scaleX + regionOffsetX * unitX;
    const float bottom = -height * 0.5f * scaleY + regionOffsetY * unitY;
    const float right = left + partWidth * unitX;
    const float top = bottom + partHeight * unitY;
    const float radians = rotation * kDegreesToRadians;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Rotation comes before the shift by x and y; the other way round, the attachment's position
    // would swing around the bone's origin.
    auto put = [&](int i, float px, float py) {
        offset[i] = px * cs - py * sn + x;
        offset[i + 1] = px * sn + py * cs + y;
    };
    put(0, left, bottom);
    put(2, left, top);
    put(4, right, top);
    put(6, right, bottom);
}

// Needs room for 8 floats in out and a bone whose world transform is up to date.
void RegionAttachment::computeWorldVertices(const SkeletonBone& bone, float* out) const {
    for (int i = 0; i < 8; i += 2) {
        const float px = offset[i], py = offset[i + 1];
        out[i] = bone.a * px + bone.b * py + bone.worldX;
        out[i + 1] = bone.c * px + bone.d * py + bone.worldY;
    }
}

// ---- mesh ----

MeshAttachment* MeshAttachment::create(const std::string& name) {
    auto* attachment = new MeshAttachment(name);
    attachment->autorelease();
    return attachment;
}

// The UV box is kept in fields because updateUVs() reads it, and so does the flip in
// SkeletonAnimation::draw().
void MeshAttachment::setRegion(AtlasRegion* region) {
    rendererObject = region;
    if (!region) return;
    regionU = region->u;
    regionV = region->v;
    regionU2 = region->u2;
    regionV2 = region->v2;
    regionRotate = region->rotate;
    regionOffsetX = region->offsetX;
    regionOffsetY = region->offsetY;
    regionWidth = static_cast<float>(region->width);
    regionHeight = static_cast<float>(region->height);
    regionOriginalWidth = static_cast<float>(region->originalWidth);
    regionOriginalHeight = static_cast<float>(region->originalHeight);
    updateUVs();
}

// Maps the picture-relative regionUVs into the atlas box, so they must be filled first. Unturned,
// regionU 0.25, regionU2 0.75 and ru 0.5 give u = 0.25 + 0.5 * 0.5 = 0.5.
void MeshAttachment::updateUVs() {
    uvs.resize(regionUVs.size());
    const float width = regionU2 - regionU;
    const float height = regionV2 - regionV;
    for (std::size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        const float ru = regionUVs[i], rv = regionUVs[i + 1];
        if (regionRotate) {
            // The picture's top-left corner lies at the stored box's top-right.
            uvs[i] = regionU + (1.0f - rv) * width;
            uvs[i + 1] = regionV + ru * height;
        } else {
            uvs[i] = regionU + ru * width;
            uvs[i + 1] = regionV + rv * height;
        }
    }
}

// Writes two floats per vertex, so out needs getVertexCount() * 2. An unweighted mesh follows the
// slot's bone alone; a weighted one blends bones of the skeleton.
void MeshAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const {
    const std::size_t count = getVertexCount();
    if (!isWeighted()) {
        const SkeletonBone& bone = slot.getBone();
        for (std::size_t i = 0; i < count && 2 * i + 1 < vertices.size(); ++i) {
            const float px = vertices[2 * i], py = vertices[2 * i + 1];
            out[2 * i] = bone.a * px + bone.b * py + bone.worldX;
            out[2 * i + 1] = bone.c * px + bone.d * py + bone.worldY;
        }
        return;
    }
    const auto& skeletonBones = skeleton.getBones();
    // b walks bones and w walks vertices. For each vertex, bones holds a count and then that many
    // bone indices; vertices holds x, y and weight per index. So {2, 0, 3} blends bones 0 and 3
    // and uses up six floats.
    std::size_t b = 0, w = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float wx = 0.0f, wy = 0.0f;
        const int influences = b < bones.size() ? bones[b++] : 0;
        for (int k = 0; k < influences && b < bones.size() && w + 2 < vertices.size(); ++k) {
            const int index = bones[b++];
            const float px = vertices[w], py = vertices[w + 1], weight = vertices[w + 2];
            w += 3;
            // The triple has already been stepped over, so an index out of range loses its own
            // share without shifting what later influences read.
            if (index < 0 || index >= static_cast<int>(skeletonBones.size())) continue;
            const SkeletonBone& bone = *skeletonBones[static_cast<std::size_t>(index)];
            // The position is relative to this one bone. Weights are used as stored, not
            // normalised, so they should add up to 1 for each vertex.
            wx += (bone.a * px + bone.b * py + bone.worldX) * weight;
            wy += (bone.c * px + bone.d * py + bone.worldY) * weight;
        }
        out[2 * i] = wx;
        out[2 * i + 1] = wy;
    }
}

// ---- bounding box ----

BoundingBoxAttachment* BoundingBoxAttachment::create(const std::string& name) {
    auto* attachment = new BoundingBoxAttachment(name);
    attachment->autorelease();
    return attachment;
}

// Writes as many floats as vertices holds in whole pairs; a trailing single value is ignored.
void BoundingBoxAttachment::computeWorldVertices(const SkeletonBone& bone, float* out) const {
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
        const float px = vertices[i], py = vertices[i + 1];
        out[i] = bone.a * px + bone.b * py + bone.worldX;
        out[i + 1] = bone.c * px + bone.d * py + bone.worldY;
    }
}

} // namespace engine
