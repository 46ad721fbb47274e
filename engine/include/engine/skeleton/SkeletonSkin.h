#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/skeleton/Attachment.h"

namespace engine {

/// A named set of attachments by slot and attachment name. The skin named "default" is the skeleton's
/// default skin, searched when the current skin has no such attachment.
class SkeletonSkin : public Ref {
public:
    static SkeletonSkin* create(const std::string& name);

    const std::string& getName() const { return name_; }
    /// Stores `attachment` for the slot at `slotIndex` under `name`, replacing what was there.
    void addAttachment(int slotIndex, const std::string& name, Attachment* attachment);
    /// Null when the skin has none.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    const std::map<std::pair<int, std::string>, RefPtr<Attachment>>& getAttachments() const {
        return attachments_;
    }

private:
    explicit SkeletonSkin(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::map<std::pair<int, std::string>, RefPtr<Attachment>> attachments_;
};

} // namespace engine
