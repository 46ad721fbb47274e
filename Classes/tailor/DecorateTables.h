#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

/// The fixed tables of the decorating step: how each garment kind is put on the model, how the finished
/// garment is rendered, and where it sits on the finish panel. Style indexes other than 0 (top) and 1
/// (bottom) count as the dress.
namespace decorate {

/// The two decoration categories, in the order their buttons are entered.
constexpr const char* kCategories[] = {"pocket", "button"};

/// How the garment of one style is dressed on the model in the garment holder.
struct GarmentSetup {
    const char* kind;          // "top", "bottom" or "dress": the node name of the stored garment
    const char* outline;       // printf pattern of the style step's picture (the fabric's stencil)
    const char* highDetail;    // printf pattern of the seams and shading drawn over the fabric
    engine::Vec2 offset;       // the picture's centre is the holder's centre minus this
    engine::Rect stickerRect;  // handed to every sticker
};

/// How the finished garment of one kind is rendered and shown on the finish panel.
struct ProductPlacement {
    engine::Size renderSize;    // the picture of the garment
    engine::Vec2 holderOrigin;  // where the holder's (0, 0) lies in that picture
    engine::Vec2 slotOffset;    // a stored garment sits at its slot's centre minus this
    float slotScale;
    engine::Vec2 panelOffset;   // the new garment sits at the visible centre plus this
    engine::Vec2 flightOffset;  // the new garment flies to its slot's centre plus this
    float flightScale;
};

const GarmentSetup& garmentSetup(int styleIndex);
/// By kind name; any name other than "top" and "bottom" gets the dress row.
const ProductPlacement& productPlacement(const std::string& kind);

/// The picture number of the style's garment from the record (top, bottom or dress index).
int garmentNumber(int styleIndex);
/// `pattern` filled with `number`.
std::string numbered(const char* pattern, long number);

} // namespace decorate
