// The workshop's model: a girl in a leotard, standing, arms down. The measuring picture and the style
// picture differ in size and in where her body lies, because the game measures and dresses her at fixed
// points of each picture (see Figure in TailorArt.h).
#include <cmath>

#include "ArtKit.h"
#include "TailorArt.h"

namespace assetgen::tailor {
namespace {

// Paints a standing figure from a Figure, a set of heights, centre lines and half widths.
// measureFigure and styleFigure fill in the numbers, drawFigure turns them into a picture and
// drawPanelModel cuts a bust out of the style one. Painting goes from back to front: back hair,
// legs and shoes, arms, leotard, neck, face. Nothing is kept between calls, and the proportions
// follow from the Figure, so a change to one number moves the parts that hang on it.
const Color kSkin = rgb(0xffd9c2);
const Color kSkinShade = rgb(0xf2b99c);
const Color kHair = rgb(0x8d5a3b);
const Color kHairShine = rgb(0xb07a52);
const Color kEyes = rgb(0x5b3a29);
const Color kLips = rgb(0xe57373);
const Color kShoes = rgb(0xec407a);

Contour poly(const Pen& pen, std::initializer_list<Point> points) {
    Contour c;
    for (const Point& q : points) c.push_back(pen.p(q.x, q.y));
    return shapes::positive(c);
}

// For open strokes: the points stay in the order given, without the shapes::positive step that
// poly applies to filled contours.
std::vector<Point> line(const Pen& pen, std::initializer_list<Point> points) {
    std::vector<Point> out;
    for (const Point& q : points) out.push_back(pen.p(q.x, q.y));
    return out;
}

// Hair that falls behind the shoulders, drawn first.
void hairBack(Canvas& c, const Pen& pen, float cx, float headCy, float r, float shoulder) {
    c.fill(poly(pen, {{cx - r * 1.05f, headCy}, {cx - r * 1.12f, shoulder - r * 0.3f}, {cx - r * 0.6f, shoulder - r * 0.55f},
                      {cx + r * 0.6f, shoulder - r * 0.55f}, {cx + r * 1.12f, shoulder - r * 0.3f}, {cx + r * 1.05f, headCy}}),
           kHair);
    // The crown's top lies 1.18 r above the head's centre. For the style figure that is 779.1 +
    // 92, about 871, inside the 900 high picture; a larger head or higher chin needs this checked.
    c.fillEllipse(pen.p(cx, headCy + r * 0.1f).x, pen.p(cx, headCy + r * 0.1f).y, pen.d(r * 1.1f), pen.d(r * 1.08f), kHair);
}

// Everything is a fraction of r around (cx, cy), so the face scales with the head. It covers the
// top of the neck and the front of the back hair, so it must be drawn after both.
void face(Canvas& c, const Pen& pen, float cx, float cy, float r) {
    // Ears, then the face.
    for (float side : {-1.0f, 1.0f}) {
        const Point ear = pen.p(cx + side * r * 0.92f, cy - r * 0.05f);
        c.fillEllipse(ear.x, ear.y, pen.d(r * 0.16f), pen.d(r * 0.22f), kSkinShade);
    }
    const Point centre = pen.p(cx, cy);
    // The face is 0.92 r wide on either side, just where the ears are centred, so it hides their
    // inner halves.
    c.fillEllipse(centre.x, centre.y, pen.d(r * 0.92f), pen.d(r), kSkin);
    // Fringe over the forehead.
    c.fill(poly(pen, {{cx - r * 0.98f, cy + r * 0.05f}, {cx - r * 0.9f, cy + r * 0.6f}, {cx - r * 0.5f, cy + r * 1.02f},
                      {cx + r * 0.3f, cy + r * 1.08f}, {cx + r * 0.95f, cy + r * 0.55f}, {cx + r * 0.98f, cy + r * 0.05f},
                      {cx + r * 0.7f, cy + r * 0.45f}, {cx + r * 0.1f, cy + r * 0.55f}, {cx - r * 0.35f, cy + r * 0.4f},
                      {cx - r * 0.75f, cy + r * 0.5f}}),
           kHair);
    c.polyline(line(pen, {{cx - r * 0.55f, cy + r * 0.85f}, {cx + r * 0.2f, cy + r * 0.92f}}), pen.d(r * 0.08f), kHairShine);
    // Eyes with lashes and highlights, brows, nose, smile and cheeks.
    for (float side : {-1.0f, 1.0f}) {
        const Point eye = pen.p(cx + side * r * 0.38f, cy - r * 0.05f);
        c.fillEllipse(eye.x, eye.y, pen.d(r * 0.17f), pen.d(r * 0.21f), kWhite);
        // Here the offsets are in canvas pixels, where y grows downwards: adding lowers the iris,
        // and subtracting below lifts the highlight. The highlight isn't mirrored by side, so the
        // light falls from the same direction on both eyes.
        c.fillEllipse(eye.x, eye.y + pen.d(r * 0.03f), pen.d(r * 0.13f), pen.d(r * 0.17f), kEyes);
        c.fillCircle(eye.x + pen.d(r * 0.04f), eye.y - pen.d(r * 0.05f), pen.d(r * 0.05f), kWhite);
        c.polyline(line(pen, {{cx + side * r * 0.2f, cy + r * 0.13f}, {cx + side * r * 0.4f, cy + r * 0.19f},
                              {cx + side * r * 0.58f, cy + r * 0.12f}}),
                   pen.d(r * 0.05f), rgb(0x3e2723));
        c.polyline(line(pen, {{cx + side * r * 0.22f, cy + r * 0.36f}, {cx + side * r * 0.38f, cy + r * 0.42f},
                              {cx + side * r * 0.54f, cy + r * 0.37f}}),
                   pen.d(r * 0.05f), kHair);
        const Point cheek = pen.p(cx + side * r * 0.55f, cy - r * 0.38f);
        c.fillEllipse(cheek.x, cheek.y, pen.d(r * 0.16f), pen.d(r * 0.1f), withAlpha(rgb(0xff8a80), 0.5f));
    }
    const Point nose = pen.p(cx, cy - r * 0.28f);
    c.fillCircle(nose.x, nose.y, pen.d(r * 0.05f), kSkinShade);
    // The corners lie at -0.46 r and the middle at -0.58 r, lower with y up, which makes the
    // smile.
    c.polyline(line(pen, {{cx - r * 0.28f, cy - r * 0.46f}, {cx - r * 0.12f, cy - r * 0.58f}, {cx + r * 0.12f, cy - r * 0.58f},
                          {cx + r * 0.28f, cy - r * 0.46f}}),
               pen.d(r * 0.07f), kLips);
    // A bow in her hair.
    const Point bow = pen.p(cx + r * 0.7f, cy + r * 0.85f);
    // The bow's centre is already mapped to the canvas, so the loops are built from pixel offsets
    // and must not pass through poly, which would map them a second time.
    c.fill(shapes::positive({{bow.x, bow.y}, {bow.x - pen.d(r * 0.4f), bow.y - pen.d(r * 0.22f)},
                             {bow.x - pen.d(r * 0.4f), bow.y + pen.d(r * 0.22f)}}),
           rgb(0xff4081));
    c.fill(shapes::positive({{bow.x, bow.y}, {bow.x + pen.d(r * 0.4f), bow.y - pen.d(r * 0.22f)},
                             {bow.x + pen.d(r * 0.4f), bow.y + pen.d(r * 0.22f)}}),
           rgb(0xff4081));
    c.fillCircle(bow.x, bow.y, pen.d(r * 0.1f), rgb(0xc2185b));
}

}  // namespace

// The numbers go with the lines in the preview's drawMeasuringLines. The waist, for example, spans
// 224 - 44 = 180 to 268 at height 500, and the line there runs from 180 to 265.
Figure measureFigure() {
    Figure f;
    f.width = 450;
    f.height = 800;
    f.bodyCx = 220;
    f.feet = 12;
    f.knee = 230;
    f.hip = 447;
    f.waist = 500;
    f.shoulder = 578;
    f.chin = 622;
    // Shoulders, waist and hips have their own centre lines, 218, 224 and 238, so the body sways
    // to one side, while head and neck follow bodyCx.
    f.shoulderCx = 218;
    f.shoulderHalf = 64;
    f.waistCx = 224;
    f.waistHalf = 44;
    f.hipCx = 238;
    f.hipHalf = 60;
    f.headR = 70;
    f.suit = rgb(0xf48fb1);
    return f;
}

// The garments in TailorGarmentArt.cpp are drawn to these heights. The preview puts a dress's top
// edge at 675, so its shoulders, waist and hips at 20, 110 and 170 below fall on 655, 565 and 505.
// Moving a height here means redrawing the garments.
Figure styleFigure() {
    Figure f;
    f.width = 300;
    f.height = 900;
    // The garment offsets are worked out from this centre: 150 - 49 = 101 for a dress.
    f.bodyCx = 150;
    f.feet = 20;
    f.knee = 262;
    f.hip = 505;
    f.waist = 565;
    f.shoulder = 655;
    f.chin = 705;
    f.shoulderCx = 150;
    f.shoulderHalf = 72;
    f.waistCx = 150;
    f.waistHalf = 48;
    f.hipCx = 152;
    f.hipHalf = 66;
    f.headR = 78;
    f.suit = rgb(0xfce4ec);
    return f;
}

Canvas drawFigure(const Figure& f) {
    Canvas c(f.width, f.height);
    // With just the height given, the coordinates below are the picture's own points, counted up
    // from its bottom edge.
    const Pen pen{static_cast<float>(f.height)};
    const float r = f.headR;
    // The face's lower edge comes to chin - 0.05 r, slightly below the chin height, so it overlaps
    // the neck, which starts at chin + 10.
    const float headCy = f.chin + r * 0.95f;
    hairBack(c, pen, f.bodyCx, headCy, r, f.shoulder);

    // Legs: from the hips down to the ankles, then the shoes.
    const float crotch = f.hip - (f.hip - f.knee) * 0.18f;
    for (float side : {-1.0f, 1.0f}) {
        const float outer = f.hipCx + side * f.hipHalf * 0.95f;
        // Leaves a gap of 8 between the legs at the top, which the leotard's lower edge later
        // covers.
        const float inner = f.hipCx + side * 4.0f;
        const float kneeX = f.hipCx + side * f.hipHalf * 0.5f;
        const float ankleX = f.hipCx + side * f.hipHalf * 0.42f;
        const float kneeHalf = f.hipHalf * 0.24f;
        const float ankleHalf = f.hipHalf * 0.15f;
        // Runs down the inner side and back up the outer one. Subtracting side * half width gives
        // the edge nearer the centre for either leg.
        c.fill(poly(pen, {{outer, f.hip}, {inner, crotch}, {kneeX - side * kneeHalf, f.knee}, {ankleX - side * ankleHalf, f.feet + 30},
                          {ankleX + side * ankleHalf, f.feet + 30}, {kneeX + side * kneeHalf, f.knee}}),
               kSkin);
        const Point knee = pen.p(kneeX, f.knee);
        c.fillEllipse(knee.x, knee.y, pen.d(kneeHalf * 0.8f), pen.d(kneeHalf * 0.5f), withAlpha(kSkinShade, 0.5f));
        // The centre is 12 above the feet and the half height 16, so the sole reaches 4 below
        // f.feet; a smaller value than 4 there would cut the shoes off.
        const Point shoe = pen.p(ankleX + side * ankleHalf * 0.6f, f.feet + 12);
        c.fillEllipse(shoe.x, shoe.y, pen.d(ankleHalf * 2.4f), pen.d(16), kShoes);
        c.fillEllipse(shoe.x - pen.d(4), shoe.y - pen.d(6), pen.d(ankleHalf * 1.2f), pen.d(5), withAlpha(kWhite, 0.5f));
    }

    // Arms hang from the shoulders, a little away from the body.
    const float elbow = (f.shoulder + f.waist) * 0.5f - 20;
    const float wrist = f.hip - (f.hip - f.knee) * 0.25f;
    // About 24.5 for the style figure's shoulder half width of 72. The offsets below are multiples
    // of it, so the arm stays clear of the body when the shoulders change.
    const float armWidth = f.shoulderHalf * 0.34f;
    for (float side : {-1.0f, 1.0f}) {
        const float sx = f.shoulderCx + side * (f.shoulderHalf - armWidth * 0.4f);
        const float ex = f.waistCx + side * (f.waistHalf + armWidth * 1.3f);
        // The arm's inner edge clears the hip by 0.9 - 0.5 = 0.4 arm widths, about 9.8 units on
        // the style figure.
        const float wx = f.hipCx + side * (f.hipHalf + armWidth * 0.9f);
        c.polyline(line(pen, {{sx, f.shoulder - armWidth * 0.3f}, {ex, elbow}, {wx, wrist}}), pen.d(armWidth), kSkin);
        const Point hand = pen.p(wx, wrist - armWidth * 0.6f);
        c.fillEllipse(hand.x, hand.y, pen.d(armWidth * 0.55f), pen.d(armWidth * 0.75f), kSkin);
    }

    // The leotard: shoulders, waist, hips, with a scooped neck.
    const float neckHalf = r * 0.32f;
    // Painted over the arms and legs to hide where they join the trunk. The neckline is centred on
    // bodyCx, to agree with the neck, and the shoulders on shoulderCx.
    c.fill(poly(pen, {{f.shoulderCx - f.shoulderHalf, f.shoulder}, {f.shoulderCx - f.shoulderHalf * 0.9f, f.shoulder - 35},
                      {f.waistCx - f.waistHalf, f.waist}, {f.hipCx - f.hipHalf, f.hip}, {f.hipCx - f.hipHalf * 0.5f, crotch - 6},
                      {f.hipCx, crotch - 10}, {f.hipCx + f.hipHalf * 0.5f, crotch - 6}, {f.hipCx + f.hipHalf, f.hip},
                      {f.waistCx + f.waistHalf, f.waist}, {f.shoulderCx + f.shoulderHalf * 0.9f, f.shoulder - 35},
                      {f.shoulderCx + f.shoulderHalf, f.shoulder}, {f.bodyCx + neckHalf * 1.6f, f.shoulder + 8},
                      {f.bodyCx, f.shoulder - 22}, {f.bodyCx - neckHalf * 1.6f, f.shoulder + 8}}),
           f.suit);
    c.polyline(line(pen, {{f.waistCx - f.waistHalf, f.waist}, {f.waistCx + f.waistHalf, f.waist}}), pen.d(5),
               shade(f.suit, -0.15f));
    // Neck above the leotard.
    c.fill(poly(pen, {{f.bodyCx - neckHalf, f.chin + 10}, {f.bodyCx - neckHalf * 1.1f, f.shoulder + 6}, {f.bodyCx, f.shoulder - 20},
                      {f.bodyCx + neckHalf * 1.1f, f.shoulder + 6}, {f.bodyCx + neckHalf, f.chin + 10}}),
           kSkin);
    // Last, so that the chin lies over the neck and the fringe and bow over the back hair.
    face(c, pen, f.bodyCx, headCy, r);
    return c;
}

Canvas drawPanelModel() {
    // The style model's head and shoulders, a little smaller, leaning in from the panel's left.
    Figure f = styleFigure();
    Canvas whole = drawFigure(f);
    Canvas c(200, 280);
    // Shifts the figure by 100 - 150 = -50 so that her centre falls in the middle of the 200 wide
    // panel, and cuts 20 rows off the top. The panel then shows heights 880 down to 600, from just
    // above the hair to below the shoulders.
    c.draw(whole, 100 - static_cast<int>(f.bodyCx), -20);
    return c;
}

// drawFigure needs a Figure, so lambdas supply it; drawPanelModel takes no arguments and is passed
// as it is.
void addModelArt(Manifest& m, const ArtContext&) {
    m.addPicture("content/public/model/measure_model1.png", [] { return drawFigure(measureFigure()); });
    m.addPicture("content/public/model/model.png", [] { return drawFigure(styleFigure()); });
    m.addPicture("content/tailor/model.png", drawPanelModel);
}

}  // namespace assetgen::tailor
