#pragma once

// The design tables' pictures: DesignTableArt.cpp (the table, the bars' trays, the hints, the finger
// particles), BagArt.cpp (bag shapes, paints, pendants, decorations) and CardArt.cpp (cards, formats,
// stickers, pens, frame sets, the signature area). Families.h adds them.
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen::design {

/// `src` shrunk (or grown) by `factor` with a box filter that weighs colours by their alpha.
Canvas scaled(const Canvas& src, float factor);
/// `src` fitted into a `size` x `size` picture with `margin` pixels free around it, centred, its bottom
/// `lift` pixels above the centre line's usual place (0 keeps it centred).
Canvas fitted(const Canvas& src, int size, float margin, float lift = 0.0f);
/// An item icon: a rounded white tile with a soft rim, 100 x 100.
Canvas iconTile(Color rim);
/// An icon with `art` fitted on a tile.
Canvas iconOf(const Canvas& art, Color rim);
/// The outline of `contour` as a closed line.
void outline(Canvas& c, const Contour& contour, float width, Color color);
/// Fills `area` with `paint`, only where `area` covers (a gradient kept inside the shape).
void fillInside(Canvas& c, const Path& area, const Paint& paint);

/// A flower of `petals` petals of `r` around (cx, cy).
void flower(Canvas& c, float cx, float cy, float r, int petals, Color petal, Color heart);
/// A bow with its knot on (cx, cy) and wings `w` wide.
void bow(Canvas& c, float cx, float cy, float w, Color color);

}  // namespace assetgen::design
