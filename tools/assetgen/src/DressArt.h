#pragma once

// The dress-up and photo scenes' pictures. The model is the workshop's style girl (same landmarks, so a
// garment made in the workshop sits on her where the style step showed it), cut into skeleton slots; every
// ready-made garment is drawn in the frame of the slot it goes into. Files:
//   DressModelArt.cpp   the model's atlas page, skeleton.atlas and skeleton.json
//   DressClothesArt.cpp hair styles and garments of every category
//   DressSceneArt.cpp   the dress-up scene: item pictures, icons, category buttons, panels, background
//   PhotoArt.cpp        the photo shoot: backgrounds, buttons, photo panel, particles
#include <functional>
#include <string>
#include <vector>

#include "ArtContext.h"
#include "Canvas.h"
#include "Manifest.h"

namespace assetgen::dress {

/// The model's landmarks in figure units (the workshop's style picture: x right, y up from its bottom edge,
/// body centred at x 150).
namespace fig {
constexpr float kCx = 150, kFeet = 20, kKnee = 262, kHip = 505, kWaist = 565, kShoulder = 655, kChin = 705;
constexpr float kShoulderHalf = 72, kWaistHalf = 48, kHipCx = 152, kHipHalf = 66, kHeadR = 78;
constexpr float kHeadCy = kChin + kHeadR * 0.95f;
constexpr float kCrotch = kHip - (kHip - kKnee) * 0.18f;
constexpr float kArmWidth = kShoulderHalf * 0.34f;
constexpr float kElbowY = (kShoulder + kWaist) * 0.5f - 20;
constexpr float kWristY = kHip - (kHip - kKnee) * 0.25f;
constexpr float kAnkleY = kFeet + 30;
/// Arm points of the side `s` (-1 left of the picture, +1 right): shoulder joint, elbow, wrist.
inline float shoulderX(float s) { return kCx + s * (kShoulderHalf - kArmWidth * 0.4f); }
inline float elbowX(float s) { return kCx + s * (kWaistHalf + kArmWidth * 1.3f); }
inline float wristX(float s) { return kHipCx + s * (kHipHalf + kArmWidth * 0.9f); }
/// Leg centre lines of the side `s` at the knee and the ankle.
inline float kneeX(float s) { return kHipCx + s * kHipHalf * 0.5f; }
inline float ankleX(float s) { return kHipCx + s * kHipHalf * 0.42f; }
}  // namespace fig

/// A rectangle in figure units.
struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    float midX() const { return (left + right) * 0.5f; }
    float midY() const { return (bottom + top) * 0.5f; }
};

/// Maps figure units onto a canvas (y down): `scale` pixels a unit, the figure point `origin` at the
/// canvas point (ox, oy).
struct Pen {
    float scale = 1.0f;
    float fx = 0.0f, fy = 0.0f;  // figure point at the canvas point (ox, oy)
    float ox = 0.0f, oy = 0.0f;
    Point p(float x, float y) const { return {ox + (x - fx) * scale, oy - (y - fy) * scale}; }
    float d(float v) const { return v * scale; }
    /// One pixel a unit over `box`, its top-left corner at the canvas's.
    static Pen over(const Box& box) { return Pen{1.0f, box.left, box.top, 0.0f, 0.0f}; }
    /// `box` fitted into a w x h canvas with `margin` pixels around, centred.
    static Pen fit(const Box& box, float w, float h, float margin);
};

/// Drawing in figure units with the game's cartoon look: filled pieces with a darker rim.
struct Sketch {
    Canvas& c;
    Pen pen;

    Contour outline(const std::vector<Point>& points) const;
    void fill(const std::vector<Point>& points, const Paint& paint) const;
    /// A piece: filled, then rimmed with `rim` (darker colour of the paint when not given).
    void piece(const std::vector<Point>& points, Color color, float rim = 3.0f) const;
    void pieceShaded(const std::vector<Point>& points, Color color, float rim = 3.0f) const;
    void line(const std::vector<Point>& points, float width, Color color, bool closed = false) const;
    void circle(float x, float y, float r, Color color) const;
    void ellipse(float x, float y, float rx, float ry, Color color) const;
    void ring(float x, float y, float rx, float ry, float width, Color color) const;
    void star(float x, float y, float r, Color color) const;
    void heart(float x, float y, float size, Color color) const;
    void flower(float x, float y, float r, Color petals, Color middle) const;
    void bow(float x, float y, float size, Color color) const;
    /// Dots of radius `r` on a staggered grid of `step` over `area`.
    void pattern(const Box& area, float step, float r, Color color) const;
    /// Runs `draw` with everything it paints kept inside `shape` (prints, stripes and trims of a garment).
    void clipped(const std::vector<Point>& shape, const std::function<void(const Sketch&)>& draw) const;
};

/// One slot of the model: its skeleton bone, its frame in figure units (the attachment's rectangle) and
/// the category that dresses it.
struct SlotSpec {
    const char* name;
    const char* bone;  // "body" or "head"
    Box frame;
};
/// Back to front, as the skeleton draws them.
const std::vector<SlotSpec>& slots();
const SlotSpec& slot(const std::string& name);

/// Ready-made items per category and whether the items fill numbered slots ("<category>_<n>").
struct CategorySpec {
    const char* name;
    int items;
};
const std::vector<CategorySpec>& categories();

// The model's own parts, each drawn in its slot's frame (Pen::over(frame)).
void drawBody(Sketch& s);
void drawHead(Sketch& s);
/// Hair style `n` (1 to 10): the part in front of the face (hair_1) and behind the body (hair_2). Styles 2,
/// 3 and 10 are short: they have no back part.
void drawHairFront(Sketch& s, int n);
void drawHairBack(Sketch& s, int n);
bool hairHasBack(int n);
// Garment `n` of a category; each in its slot's frame. The default top and bottom are items 0.
void drawTop(Sketch& s, int n);
void drawBottom(Sketch& s, int n);
void drawDress(Sketch& s, int n);
void drawCoat(Sketch& s, int n);
void drawTie(Sketch& s, int n);
void drawBag(Sketch& s, int n);
void drawSocks(Sketch& s, int n);
/// One shoe of pair `n`: side -1 (shoes_1, the picture's left foot) or +1 (shoes_2). Pair 0 is the default.
void drawShoe(Sketch& s, int n, float side);

/// The part of a category's frame the garments use, for fitting icons.
Box iconArea(const std::string& category);

void addModelArt(Manifest& m, const ArtContext& ctx);
void addSceneArt(Manifest& m, const ArtContext& ctx);

}  // namespace assetgen::dress
