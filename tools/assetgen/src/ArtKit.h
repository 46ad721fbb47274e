#pragma once

#include <string>

#include "Canvas.h"
#include "Font.h"

namespace assetgen::kit {

// Drawing pieces shared by the picture families: labels, candy-style buttons, panels and icons.

/// A label centred on (cx, cy) with an optional outline of `outline` pixels and a soft drop shadow.
void label(Canvas& c, const Font& font, const std::string& text, float px, float cx, float cy, Color fill,
           Color outlineColor = kTransparent, int outline = 0, float maxWidth = 0.0f);

/// A rounded button face filling (x, y, w, h): dark rim, glossy body of `base`, white border.
void buttonFace(Canvas& c, float x, float y, float w, float h, float radius, Color base);
/// A round button face.
void roundFace(Canvas& c, float cx, float cy, float r, Color base);
/// A labelled button filling the whole canvas.
Canvas wordButton(const Font& font, int w, int h, Color base, const std::string& word);

/// A panel: drop shadow, cream body, coloured border.
void panel(Canvas& c, float x, float y, float w, float h, float radius, Color border);

// Icons drawn in white (or `color`) inside a box of `size` centred on (cx, cy).
void iconHome(Canvas& c, float cx, float cy, float size, Color color);
void iconMap(Canvas& c, float cx, float cy, float size, Color color);
void iconArrow(Canvas& c, float cx, float cy, float size, Color color);
void iconStar(Canvas& c, float cx, float cy, float size, Color color);
void iconNote(Canvas& c, float cx, float cy, float size, Color color);
void iconGear(Canvas& c, float cx, float cy, float size, Color color, float turn = 0.0f);
void iconGrid(Canvas& c, float cx, float cy, float size, Color color);
void iconGift(Canvas& c, float cx, float cy, float size, Color color);
void iconCross(Canvas& c, float cx, float cy, float size, Color color);
void iconPlay(Canvas& c, float cx, float cy, float size, Color color);
void heart(Canvas& c, float cx, float cy, float size, const Paint& paint);

}  // namespace assetgen::kit
