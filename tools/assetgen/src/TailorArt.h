#pragma once

// The tailoring workshop's pictures, drawn by the files TailorRoomArt.cpp (the room, its panel, basket and
// overlay), TailorModelArt.cpp (the model), TailorGarmentArt.cpp (dresses, tops and skirts) and
// TailorStepArt.cpp (the measuring, style and fabric steps' pieces). addTailorArt (Families.h) adds them all.
#include "ArtContext.h"
#include "Canvas.h"
#include "Manifest.h"

namespace assetgen::tailor {

/// Points with y up, as the game places things, mapped onto a canvas (y down), scaled by `s` and moved by
/// (ox, oy) in canvas pixels.
struct Pen {
    float height;      // canvas height
    float s = 1.0f;
    float ox = 0.0f;
    float oy = 0.0f;
    Point p(float x, float yUp) const { return {ox + x * s, height - (oy + yUp * s)}; }
    float d(float v) const { return v * s; }
};

/// The girl the workshop measures and dresses. `bodyCx` is her centre line in the picture; landmarks are
/// heights above the picture's bottom edge.
struct Figure {
    int width = 0;
    int height = 0;
    float bodyCx = 0;
    float feet = 0, knee = 0, hip = 0, waist = 0, shoulder = 0, chin = 0;
    float shoulderCx = 0, shoulderHalf = 0, waistCx = 0, waistHalf = 0, hipCx = 0, hipHalf = 0;
    float headR = 0;
    Color suit;
};

/// The measuring model ("content/public/model/measure_model1.png") and the style model.
Figure measureFigure();
Figure styleFigure();
Canvas drawFigure(const Figure& figure);
/// Her head and shoulders only, for the instruction panel.
Canvas drawPanelModel();

/// Garment kinds as the style step numbers them: 0 top, 1 bottom (skirt), 2 dress; numbers 1 to 6.
/// Draws garment `number` of `kind` with `pen`, whose unit is one point of the style model's picture and
/// whose origin is the garment's anchor point (middle top for tops and dresses, middle bottom for skirts).
void drawGarment(Canvas& c, const Pen& pen, int kind, int number);

void addRoomArt(Manifest& m, const ArtContext& ctx);
void addModelArt(Manifest& m, const ArtContext& ctx);
void addGarmentArt(Manifest& m, const ArtContext& ctx);
void addStepArt(Manifest& m, const ArtContext& ctx);

}  // namespace assetgen::tailor
