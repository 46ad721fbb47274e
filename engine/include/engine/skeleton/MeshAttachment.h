#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/Attachment.h"

namespace engine {

struct AtlasRegion;
class Skeleton;
class Slot;

/// A picture drawn as triangles. Unweighted, each vertex is a point in the slot's bone space; weighted,
/// each vertex is a weighted sum of points in the spaces of several bones.
class MeshAttachment : public Attachment {
public:
    static MeshAttachment* create(const std::string& name);

    /// Unweighted: x, y per vertex. Weighted: for each vertex, for each of its bones, x, y and weight.
    std::vector<float> vertices;
    /// Weighted only: for each vertex the number of bones, then their indexes in the skeleton. Empty when
    /// unweighted.
    std::vector<int> bones;
    std::vector<uint16_t> triangles;
    /// Per vertex, u, v within the region (0 to 1, v down from the region's top).
    std::vector<float> regionUVs;
    /// Per vertex, u, v on the page; see `updateUVs`.
    std::vector<float> uvs;
    Color4F color = Color4F::WHITE;
    std::string path;
    float width = 0.0f;
    float height = 0.0f;

    // The region's box on its page, copied by `setRegion`.
    float regionU = 0.0f;
    float regionV = 0.0f;
    float regionU2 = 1.0f;
    float regionV2 = 1.0f;
    bool regionRotate = false;
    float regionOffsetX = 0.0f;
    float regionOffsetY = 0.0f;
    float regionWidth = 0.0f;
    float regionHeight = 0.0f;
    float regionOriginalWidth = 0.0f;
    float regionOriginalHeight = 0.0f;
    /// Owned by the skeleton's atlas.
    AtlasRegion* rendererObject = nullptr;

    bool isWeighted() const { return !bones.empty(); }
    std::size_t getVertexCount() const { return regionUVs.size() / 2; }
    /// Shows `region`: copies its box and trim, then `updateUVs`.
    void setRegion(AtlasRegion* region);
    /// Maps `regionUVs` into the region's box on the page.
    void updateUVs();
    /// The vertices in skeleton space (x, y pairs); `out` holds 2 * getVertexCount() floats.
    void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const;

private:
    explicit MeshAttachment(const std::string& name) : Attachment(name, AttachmentType::Mesh) {}
};

} // namespace engine
