#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/skeleton/AtlasPage.h"
#include "engine/skeleton/AtlasRegion.h"

namespace engine {

/// A text atlas (.atlas, see docs/formats.md): pages of pictures and named regions on them. Every call of
/// `createFromFile` reads the file anew, so each skeleton can change its own regions.
class Atlas : public Ref {
public:
    /// Reads `file` and loads its page pictures through the texture cache. Null with one log line naming the
    /// file when it is missing or has no page; a bad line is logged with its number and skipped.
    static Atlas* createFromFile(const std::string& file);
    /// As above from text; `file` names it in log lines, `folder` is where its pictures are looked for.
    static Atlas* createFromText(const std::string& text, const std::string& file, const std::string& folder);

    const std::string& getFile() const { return file_; }
    const Vector<AtlasPage*>& getPages() const { return pages_; }
    std::size_t getRegionCount() const { return regions_.size(); }
    AtlasRegion* getRegion(std::size_t index) const { return regions_[index].get(); }
    /// The first region named `name`, or null.
    AtlasRegion* findRegion(const std::string& name) const;

private:
    Atlas() = default;
    friend class AtlasReader;

    std::string file_;
    Vector<AtlasPage*> pages_;
    std::vector<std::unique_ptr<AtlasRegion>> regions_;
};

} // namespace engine
