/*
 * Changes what a skeleton's slot draws by rebinding the attachment's atlas region to a new page,
 * leaving the attachment itself in place. The display calls meet in show, which keeps the texture,
 * finds the slot and hands over to swap; swap gets a page from copyAtlasPage, spreads the region
 * over it with setAtlasRegion and then has the attachment reread the region. The list of kept
 * textures is the state shared between calls. changeSkin instead exchanges the attachment, and the
 * point test works from corners recorded on the slot.
 */
#include "dressup/SpineUtils.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/AtlasPage.h"
#include "engine/skeleton/AtlasRegion.h"
#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonSkin.h"
#include "engine/skeleton/Slot.h"

namespace {

constexpr const char* kTag = "SpineUtils";

// Lives for the run, like the attachments that may draw its textures; never destroyed, so no texture is
// released after the GL context has gone at exit.
std::vector<engine::RefPtr<engine::Texture2D>>& keptTextures() {
    static auto* kept = new std::vector<engine::RefPtr<engine::Texture2D>>();
    return *kept;
}

// Looks for the pointer first, so showing the same texture repeatedly adds one entry and the list
// grows with distinct textures, not with swaps. The search is linear.
void keep(engine::Texture2D* texture) {
    auto& kept = keptTextures();
    const bool known = std::any_of(kept.begin(), kept.end(), [texture](const auto& t) { return t.get() == texture; });
    if (!known) kept.emplace_back(texture);
}

// Binds the attachment in the slot to a page of `texture`; false when the slot shows nothing that draws.
bool swap(engine::SkeletonAnimation* skeleton, engine::Slot* slot, engine::Texture2D* texture) {
    engine::Attachment* attachment = slot->getAttachment();
    if (attachment == nullptr) {
        ENGINE_LOG_WARN(kTag, "==== attachment is nullptr ====");
        return false;
    }
    engine::Atlas* atlas = skeleton->getAtlas();
    // This page supplies sampling settings alone. A missing or empty atlas gives null here, which
    // copyAtlasPage accepts.
    engine::AtlasPage* first = atlas != nullptr && !atlas->getPages().empty() ? atlas->getPages().front() : nullptr;
    switch (attachment->getType()) {
        case engine::AttachmentType::Region: {
            auto* region = static_cast<engine::RegionAttachment*>(attachment);
            if (region->rendererObject == nullptr) return false;
            // The region has to be rewritten before setRegion below, because the attachment takes
            // its values from it; in the opposite order it would go on drawing with the old
            // piece's coordinates.
            SpineUtils::setAtlasRegion(region->rendererObject, SpineUtils::copyAtlasPage(atlas, first, texture));
            // Copies the whole-page box and trim into the attachment: UVs 0..1 unrotated, the quad untrimmed.
            region->setRegion(region->rendererObject);
            return true;
        }
        case engine::AttachmentType::Mesh: {
            auto* mesh = static_cast<engine::MeshAttachment*>(attachment);
            if (mesh->rendererObject == nullptr) return false;
            SpineUtils::setAtlasRegion(mesh->rendererObject, SpineUtils::copyAtlasPage(atlas, first, texture));
            mesh->setRegion(mesh->rendererObject);
            return true;
        }
        // Other attachment types return before a page is made, and the false result keeps show
        // from touching the slot's flip.
        default:
            return false;
    }
}

// The texture is kept before the slot is looked up, so it stays referenced even when the slot is
// missing or swap refuses. The flip is written after a successful swap alone: a refused one leaves
// the old picture with the orientation that belongs to it.
void show(engine::SkeletonAnimation* skeleton, const std::string& slotName, engine::Texture2D* texture,
          bool flipped) {
    if (skeleton == nullptr || texture == nullptr) return;
    keep(texture);
    engine::Slot* slot = skeleton->findSlot(slotName);
    if (slot == nullptr) return;
    if (swap(skeleton, slot, texture)) slot->flipY = flipped;
}

} // namespace

void SpineUtils::changeDisplay(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                               engine::Texture2D* texture) {
    show(skeleton, slotName, texture, false);
}

void SpineUtils::changeDisplay(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                               const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    // The pointer argument selects the texture overload, so a picture loaded from a file takes the
    // same path as one handed in directly.
    if (texture != nullptr) changeDisplay(skeleton, slotName, texture);
}

void SpineUtils::changeDisplayByRendertextrure(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                                               engine::Texture2D* texture) {
    show(skeleton, slotName, texture, true);
}

// Builds a separate page per call, so binding a new picture to one region never edits a page that
// another region may hold. The result depends on source and texture; the atlas is not read.
engine::AtlasPage* SpineUtils::copyAtlasPage(engine::Atlas*, engine::AtlasPage* source, engine::Texture2D* texture) {
    engine::AtlasPage* page = engine::AtlasPage::create(kOwnPageName);
    if (source != nullptr) {
        page->format = source->format;
        page->minFilter = source->minFilter;
        page->magFilter = source->magFilter;
        page->uWrap = source->uWrap;
        page->vWrap = source->vWrap;
    }
    page->rendererObject = texture;
    if (texture != nullptr) {
        const engine::Size size = texture->getContentSize();
        // The cast drops any fraction, so a width of 127.5 becomes 127. setAtlasRegion later
        // copies these whole numbers into the region.
        page->width = static_cast<int>(size.width);
        page->height = static_cast<int>(size.height);
    }
    return page;
}

// Size and original size are set equal with zero offsets, which is what marks the region as
// untrimmed: a 200 by 100 page gives 200 by 100 for both. The UVs are fractions of the page, so 0
// to 1 covers it whatever its size.
void SpineUtils::setAtlasRegion(engine::AtlasRegion* region, engine::AtlasPage* page) {
    if (region == nullptr || page == nullptr) return;
    region->width = page->width;
    region->height = page->height;
    region->offsetX = 0.0f;
    region->offsetY = 0.0f;
    region->originalWidth = page->width;
    region->originalHeight = page->height;
    region->rotate = false;
    region->u = 0.0f;
    region->v = 0.0f;
    region->u2 = 1.0f;
    region->v2 = 1.0f;
    // The region's reference is the only one an own page has, so the page it replaces goes here; a page of
    // the atlas stays, held by the atlas.
    region->page = page;
}

bool SpineUtils::isOwnPage(const engine::Atlas* atlas, const engine::AtlasPage* page) {
    if (page == nullptr) return false;
    if (atlas == nullptr) return true;
    const auto& pages = atlas->getPages();
    // Compares addresses, since pages made by copyAtlasPage all share one name.
    return std::none_of(pages.begin(), pages.end(), [page](const engine::AtlasPage* p) { return p == page; });
}

std::size_t SpineUtils::keptTextureCount() {
    return keptTextures().size();
}

bool SpineUtils::isKept(const engine::Texture2D* texture) {
    const auto& kept = keptTextures();
    return std::any_of(kept.begin(), kept.end(), [texture](const auto& t) { return t.get() == texture; });
}

void SpineUtils::clearDisplayTexs() {
    keptTextures().clear();
}

void SpineUtils::changeSkin(engine::SkeletonAnimation* skeleton, const std::string& skinName,
                            const std::string& slotName) {
    if (skeleton == nullptr) return;
    engine::Skeleton* pose = skeleton->getSkeleton();
    engine::SkeletonSkin* skin = pose->getData()->findSkin(skinName);
    if (skin == nullptr) {
        ENGINE_LOG_WARN(kTag, "not found skin named : %s!", skinName.c_str());
        return;
    }
    engine::Slot* slot = pose->findSlot(slotName);
    if (slot == nullptr) {
        ENGINE_LOG_WARN(kTag, "not found slot named : %s!", slotName.c_str());
        return;
    }
    // The lookup uses the slot's name as the attachment's name, so a skin that stores its piece
    // for this slot under another name ends in the warning below.
    engine::Attachment* attachment = skin->getAttachment(slot->getIndex(), slotName);
    if (attachment == nullptr) {
        ENGINE_LOG_WARN(kTag, "not found attachment in skin named : %s!", skinName.c_str());
        return;
    }
    slot->setAttachment(attachment);
}

// The bounding box rejects distant points cheaply and the crossing count settles the rest. For a
// square from (0,0) to (10,10) and the point (4,5), the level edges are skipped, the edge at x =
// 10 counts and the one at x = 0 does not: one crossing, so inside.
bool SpineUtils::isPointInSlot(const engine::Slot* slot, const engine::Vec2& point) {
    if (slot == nullptr || !slot->corners.recorded) return false;
    const engine::SlotCorners& c = slot->corners;
    const float minX = std::min({c.tl.x, c.bl.x, c.tr.x, c.br.x});
    const float maxX = std::max({c.tl.x, c.bl.x, c.tr.x, c.br.x});
    const float minY = std::min({c.tl.y, c.bl.y, c.tr.y, c.br.y});
    const float maxY = std::max({c.tl.y, c.bl.y, c.tr.y, c.br.y});
    if (!(point.x > minX && point.x < maxX && point.y > minY && point.y < maxY)) return false;
    int crossings = 0;
    // The four calls walk the outline as a closed loop, tl, tr, br, bl and back. Leaving out an
    // edge or pairing opposite corners would spoil the odd-even result.
    isCross(c.tl, c.tr, point, crossings);
    isCross(c.tr, c.br, point, crossings);
    isCross(c.br, c.bl, point, crossings);
    isCross(c.bl, c.tl, point, crossings);
    return crossings % 2 == 1;
}

void SpineUtils::isCross(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& point, int& counter) {
    // Leaving here also protects the division below, where a level edge would have a slope of
    // zero.
    if (a.y == b.y) return;
    const float low = std::min(a.y, b.y);
    const float high = std::max(a.y, b.y);
    // Counting the upper end but not the lower makes a corner shared by a rising and a falling
    // edge count once. Where two edges meet in a peak it counts twice, in a trough not at all, so
    // the parity holds.
    if (point.y < low || point.y > high || point.y == low) return;
    // Where the edge meets the point's height; an upright edge (a.x == b.x) meets it at a.x.
    const float x = a.x == b.x ? a.x : (point.y - a.y) / ((a.y - b.y) / (a.x - b.x)) + a.x;
    // For an edge from (0,0) to (4,8) and a point at height 2, the slope is 2 and x is 1: a point
    // at 0.5 counts, one at 1.5 does not.
    if (point.x <= x) ++counter;
}
