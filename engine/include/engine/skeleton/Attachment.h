#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

enum class AttachmentType { Region, Mesh, BoundingBox };

/// Something a slot can show: a picture (region or mesh) or an invisible outline (bounding box).
class Attachment : public Ref {
public:
    const std::string& getName() const { return name_; }
    AttachmentType getType() const { return type_; }

protected:
    Attachment(std::string name, AttachmentType type) : name_(std::move(name)), type_(type) {}

private:
    std::string name_;
    AttachmentType type_;
};

} // namespace engine
