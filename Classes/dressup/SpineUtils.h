#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {
class Atlas;
class AtlasPage;
struct AtlasRegion;
class SkeletonAnimation;
class Slot;
class Texture2D;
} // namespace engine

/// Shows any picture in a named slot of a running skeleton: the slot keeps its attachment (place, size,
/// bone, mesh) and the attachment draws the whole new picture, stretched over the shape the skeleton's own
/// piece had. Each swap binds the attachment's atlas region to a page of its own that covers the picture.
///
/// Every texture ever shown stays referenced for the run, so an attachment never draws a freed picture. A
/// swap changes one skeleton only: each skeleton node reads its own atlas. Render thread only.
class SpineUtils {
public:
    /// The name every page made by `copyAtlasPage` carries (pages are told apart by identity, not by it).
    static constexpr const char* kOwnPageName = "SelfAtlasPage";

    /// Shows `texture` upright in the slot `slotName`: region, mesh and weighted mesh attachments draw the
    /// whole texture; a bounding box, a missing slot or a null texture change nothing, an empty slot logs
    /// "==== attachment is nullptr ====". The slot's colour is left alone; its vertical flip is cleared.
    static void changeDisplay(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                              engine::Texture2D* texture);
    /// Loads `file` through the texture cache and shows it; a picture that does not load changes nothing.
    static void changeDisplay(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                              const std::string& file);
    /// As `changeDisplay` for a render texture's picture (stored bottom row first): the slot draws it flipped
    /// so that it stands upright.
    static void changeDisplayByRendertextrure(engine::SkeletonAnimation* skeleton, const std::string& slotName,
                                              engine::Texture2D* texture);

    /// A new page (autoreleased) of the whole `texture`, with the sampling settings of `source` (the atlas's
    /// first page; defaults when null).
    static engine::AtlasPage* copyAtlasPage(engine::Atlas* atlas, engine::AtlasPage* source,
                                            engine::Texture2D* texture);
    /// Makes `region` cover all of `page`, unrotated and untrimmed, and binds it to `page`. A page the
    /// region held before goes with its last reference; the atlas's own pages are held by the atlas.
    static void setAtlasRegion(engine::AtlasRegion* region, engine::AtlasPage* page);
    /// True for a page that is not one of `atlas`'s own (a page a swap made), whatever its name.
    static bool isOwnPage(const engine::Atlas* atlas, const engine::AtlasPage* page);

    /// Number of textures kept, and whether `texture` is among them.
    static std::size_t keptTextureCount();
    static bool isKept(const engine::Texture2D* texture);
    /// Drops every kept texture (no caller in the game; tests between cases).
    static void clearDisplayTexs();

    /// Puts the skin's attachment named after the slot into the slot; a missing skin, slot or attachment
    /// is logged and changes nothing.
    static void changeSkin(engine::SkeletonAnimation* skeleton, const std::string& skinName,
                           const std::string& slotName);

    /// Whether `point` (in the skeleton's parent's coordinates) lies inside the quad recorded when the slot
    /// was last drawn: strictly inside its bounding box and inside the quad by the crossing rule.
    static bool isPointInSlot(const engine::Slot* slot, const engine::Vec2& point);
    /// Counts the edge a-b into `counter` when a ray from `point` towards +x crosses it; an edge whose lower
    /// end lies at the point's height, or a level edge, never counts.
    static void isCross(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& point, int& counter);

    SpineUtils() = delete;
};
