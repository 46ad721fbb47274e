#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace engine {

class SkeletonBone;

/// An invisible outline in its bone's space, for hit tests; never drawn.
class BoundingBoxAttachment : public Attachment {
public:
    static BoundingBoxAttachment* create(const std::string& name);

    /// x, y per point.
    std::vector<float> vertices;

    void computeWorldVertices(const SkeletonBone& bone, float* out) const;

private:
    explicit BoundingBoxAttachment(const std::string& name) : Attachment(name, AttachmentType::BoundingBox) {}
};

} // namespace engine
