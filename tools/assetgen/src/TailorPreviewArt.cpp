// Previews of the workshop's model, for checking the art by eye (not in the pack): the measuring model with
// the five lines the game measures along, and the style model wearing each garment where the game puts it.
#include <string>

#include "Families.h"
#include "TailorArt.h"

namespace assetgen {
namespace {

Canvas drawMeasuringLines() {
    const tailor::Figure f = tailor::measureFigure();
    Canvas c = tailor::drawFigure(f);
    const tailor::Pen pen{static_cast<float>(f.height)};
    // Start and end points of the five places, in the picture's points (y up).
    const Point places[][2] = {{{155, 575}, {280, 575}}, {{180, 500}, {265, 500}}, {{182, 447}, {300, 447}},
                               {{134, 600}, {134, 413}}, {{295, 30}, {295, 515}}};
    for (const auto& place : places) {
        c.line(pen.p(place[0].x, place[0].y), pen.p(place[1].x, place[1].y), 6, withAlpha(rgb(0xffd54f), 0.9f));
        const Point a = pen.p(place[0].x, place[0].y);
        c.fillCircle(a.x, a.y, 8, rgb(0xff6f00));
    }
    return c;
}

// Kind 0 top, 1 skirt, 2 dress; the anchors the style step gives each kind, in the model's points.
Canvas drawDressed(int number) {
    const tailor::Figure f = tailor::styleFigure();
    Canvas model = tailor::drawFigure(f);
    Canvas c(f.width * 3, f.height);
    for (int kind = 0; kind < 3; ++kind) {
        const int left = kind * f.width;
        c.draw(model, left, 0);
        // The garment drawn straight onto the model: origin at the model's centre line at the anchor height.
        const float anchorY = kind == 0 ? 664.97f : kind == 1 ? 100.0f : 675.0f;
        const tailor::Pen pen{static_cast<float>(f.height), 1.0f, static_cast<float>(left) + f.bodyCx, anchorY};
        tailor::drawGarment(c, pen, kind, number);
    }
    return c;
}

}  // namespace

void addTailorPreviews(Manifest& manifest, const ArtContext&) {
    manifest.addPicture("tailor-measuring.png", drawMeasuringLines);
    for (int n = 1; n <= 6; ++n) {
        manifest.addPicture("tailor-dressed-" + std::to_string(n) + ".png", [n] { return drawDressed(n); });
    }
}

}  // namespace assetgen
