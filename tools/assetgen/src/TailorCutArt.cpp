// The cutting step: each garment's cut picture (a dashed cut line around a faint garment) and the outline
// that stencils the fabric, both from one traced outline, the cut-line table whose dots sit on that line,
// the fabric quarters, the red dots, the cutting mat and the scissors of the particle trail.
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ArtKit.h"
#include "FabricPrint.h"
#include "Families.h"
#include "TailorArt.h"

namespace assetgen::tailor {
namespace {

constexpr float kPi = 3.14159265358979f;

// Every cut picture and outline: the garment fitted into this frame, centred on the screen's middle.
constexpr int kCutWidth = 520;
constexpr int kCutHeight = 720;
constexpr float kFitMargin = 64.0f;
// Room around the garment for the seam: the cut line runs this far outside it.
constexpr int kSeam = 9;
// The fabric is four quarters meeting at the middle, a little larger than the cut picture.
constexpr int kQuarterWidth = 280;
constexpr int kQuarterHeight = 380;

const char* const kKindFolders[] = {"top", "bottom", "dress"};
const char* const kKindKeys[] = {"TOP", "BOTTOM", "DRESS"};

struct Outline {
    Canvas garment{kCutWidth, kCutHeight};  // the garment fitted into the frame
    Contour line;                            // the cut line around it, closed, picture pixels (y down)
    Point centre;
};

// The garment at its style picture's scale, anchored as the style step anchors it.
Pen styleAnchoredPen(int kind, int width, int height) {
    const float h = static_cast<float>(height);
    return Pen{h, 1.0f, static_cast<float>(width) * 0.5f, kind == 1 ? 10.0f : h - 10.0f};
}

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x1 < x0; }
};

Box opaqueBox(const Canvas& c) {
    Box box;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.pixel(x, y).a <= 0.02f) continue;
            box.x0 = std::min(box.x0, static_cast<float>(x));
            box.y0 = std::min(box.y0, static_cast<float>(y));
            box.x1 = std::max(box.x1, static_cast<float>(x + 1));
            box.y1 = std::max(box.y1, static_cast<float>(y + 1));
        }
    }
    return box;
}

// Draws the garment once at its own scale to find its extent, then again fitted into the frame.
Canvas fittedGarment(int kind, int number) {
    constexpr int kLooseW = 800, kLooseH = 900;
    Canvas loose(kLooseW, kLooseH);
    const Pen first = styleAnchoredPen(kind, kLooseW, kLooseH);
    drawGarment(loose, first, kind, number);
    const Box box = opaqueBox(loose);
    Canvas fitted(kCutWidth, kCutHeight);
    if (box.empty()) return fitted;
    const float s = std::min((kCutWidth - 2 * kFitMargin) / (box.x1 - box.x0), (kCutHeight - 2 * kFitMargin) / (box.y1 - box.y0));
    // The box's middle in the pen's units, put on the frame's middle.
    const float midX = (box.x0 + box.x1) * 0.5f - first.ox;
    const float midUp = first.height - first.oy - (box.y0 + box.y1) * 0.5f;
    const Pen pen{static_cast<float>(kCutHeight), s, kCutWidth * 0.5f - midX * s, kCutHeight * 0.5f - midUp * s};
    drawGarment(fitted, pen, kind, number);
    return fitted;
}

// The garment's area grown by the seam, with any hole inside filled: true inside.
std::vector<bool> seamArea(const Canvas& garment) {
    Mask covered;
    covered.width = garment.width();
    covered.height = garment.height();
    covered.coverage.resize(static_cast<size_t>(covered.width) * covered.height);
    for (int y = 0; y < covered.height; ++y)
        for (int x = 0; x < covered.width; ++x) covered.at(x, y) = garment.pixel(x, y).a > 0.35f ? 1.0f : 0.0f;
    const Mask grown = dilate(covered, kSeam);
    const int w = garment.width(), h = garment.height();
    std::vector<bool> inside(static_cast<size_t>(w) * h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) inside[static_cast<size_t>(y) * w + x] = grown.at(x + kSeam, y + kSeam) > 0.5f;
    // What the border cannot reach through the outside is inside too.
    std::vector<bool> outside(inside.size(), false);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const size_t i = static_cast<size_t>(y) * w + x;
        if (inside[i] || outside[i]) return;
        outside[i] = true;
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    for (size_t i = 0; i < inside.size(); ++i) inside[i] = !outside[i];
    return inside;
}

// Walks the area's outer edge clockwise on screen (Moore neighbours), from its top-left pixel.
Contour traceEdge(const std::vector<bool>& inside, int w, int h) {
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && inside[static_cast<size_t>(y) * w + x]; };
    int sx = -1, sy = -1;
    for (int y = 0; y < h && sx < 0; ++y)
        for (int x = 0; x < w; ++x)
            if (in(x, y)) {
                sx = x, sy = y;
                break;
            }
    Contour edge;
    if (sx < 0) return edge;
    static const int dx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    static const int dy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    int px = sx, py = sy, from = 0;  // `from`: where the last outside neighbour lies
    const size_t limit = static_cast<size_t>(w) * h;
    do {
        edge.push_back({static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f});
        int k = 0;
        for (; k < 8; ++k) {
            const int d = (from + 1 + k) % 8;
            if (in(px + dx[d], py + dy[d])) {
                px += dx[d], py += dy[d];
                // Seen from the new pixel, the neighbour checked before it lies here.
                const int before = (d + 7) % 8;
                const int bx = px - dx[d] + dx[before], by = py - dy[d] + dy[before];
                for (int j = 0; j < 8; ++j)
                    if (px + dx[j] == bx && py + dy[j] == by) from = j;
                break;
            }
        }
        if (k == 8) break;  // a single pixel
    } while ((px != sx || py != sy) && edge.size() < limit);
    return edge;
}

// Evens out the pixel steps and keeps every third point.
Contour smoothed(const Contour& edge) {
    const int n = static_cast<int>(edge.size());
    Contour out;
    if (n < 12) return edge;
    for (int i = 0; i < n; i += 3) {
        Point sum;
        for (int j = -4; j <= 4; ++j) {
            const Point& q = edge[static_cast<size_t>((i + j + n) % n)];
            sum.x += q.x, sum.y += q.y;
        }
        out.push_back({sum.x / 9, sum.y / 9});
    }
    return out;
}

Outline traceOutline(int kind, int number) {
    Outline o;
    o.garment = fittedGarment(kind, number);
    const std::vector<bool> inside = seamArea(o.garment);
    o.line = smoothed(traceEdge(inside, kCutWidth, kCutHeight));
    Box box;
    for (const Point& q : o.line) {
        box.x0 = std::min(box.x0, q.x), box.x1 = std::max(box.x1, q.x);
        box.y0 = std::min(box.y0, q.y), box.y1 = std::max(box.y1, q.y);
    }
    o.centre = box.empty() ? Point{kCutWidth * 0.5f, kCutHeight * 0.5f} : Point{(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f};
    return o;
}

// Each outline is traced once and shared by its pictures and the table, whichever worker asks first.
const Outline& outlineOf(int kind, int number) {
    static std::mutex lock;
    static std::map<std::pair<int, int>, Outline> traced;
    std::lock_guard<std::mutex> hold(lock);
    auto found = traced.find({kind, number});
    if (found == traced.end()) found = traced.emplace(std::make_pair(kind, number), traceOutline(kind, number)).first;
    return found->second;
}

// The cut line's point in the direction `angle` from the middle (radians, 0 right, counter-clockwise
// on screen as y grows up), the farthest one when the line passes that way more than once.
Point pointToward(const Outline& o, float angle) {
    Point best = o.centre;
    float bestScore = -1e9f;
    const float ux = std::cos(angle), uy = -std::sin(angle);
    for (const Point& q : o.line) {
        const float vx = q.x - o.centre.x, vy = q.y - o.centre.y;
        const float r = std::sqrt(vx * vx + vy * vy);
        if (r < 1) continue;
        const float cosine = (vx * ux + vy * uy) / r;
        const float score = cosine > 0.998f ? 10 + r * 0.001f : cosine;
        if (score > bestScore) bestScore = score, best = q;
    }
    return best;
}

// Four cuts round the garment, freeing the quarters up-left, down-left, down-right and up-right in turn:
// top to left, left to bottom, bottom to right, right to top. Points in the picture's own space, y up.
std::string cutEntry(int kind, int number) {
    const Outline& o = outlineOf(kind, number);
    const Point top = pointToward(o, kPi / 2), left = pointToward(o, kPi), bottom = pointToward(o, -kPi / 2),
                right = pointToward(o, 0);
    const Point order[] = {top, left, left, bottom, bottom, right, right, top};
    std::string entry;
    char buffer[48];
    for (const Point& q : order) {
        std::snprintf(buffer, sizeof buffer, "%s{%.1f,%.1f}", entry.empty() ? "" : ";", q.x, kCutHeight - q.y);
        entry += buffer;
    }
    return entry;
}

std::string cutPointTable() {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (int kind = 0; kind < 3; ++kind) {
        text += std::string("  <key>") + kKindKeys[kind] + "</key>\n  <array>\n";
        for (int n = 1; n <= 6; ++n) text += "    <string>" + cutEntry(kind, n) + "</string>\n";
        text += "  </array>\n";
    }
    return text + "</dict>\n</plist>\n";
}

// A dashed line along a closed contour: dashes `on` long with gaps `off`.
void dashedLine(Canvas& c, const Contour& line, float on, float off, float width, Color color) {
    const size_t n = line.size();
    float run = 0;
    bool drawing = true;
    std::vector<Point> dash;
    for (size_t i = 0; i <= n && n > 1; ++i) {
        const Point& q = line[i % n];
        if (!dash.empty()) {
            const Point& p = dash.back();
            run += std::hypot(q.x - p.x, q.y - p.y);
        }
        if (drawing) dash.push_back(q);
        else dash.assign(1, q);
        if (run >= (drawing ? on : off)) {
            if (drawing && dash.size() > 1) c.polyline(dash, width, color);
            drawing = !drawing;
            run = 0;
            dash.assign(1, q);
        }
    }
    if (drawing && dash.size() > 1) c.polyline(dash, width, color);
}

// Over the fabric: the garment faintly, so a child sees what is cut, and the dashed cut line.
Canvas drawCutPicture(int kind, int number) {
    const Outline& o = outlineOf(kind, number);
    Canvas c(kCutWidth, kCutHeight);
    c.draw(o.garment, 0, 0, 0.28f);
    c.polyline(o.line, 9, withAlpha(kWhite, 0.85f), true);
    dashedLine(c, o.line, 16, 10, 5, rgb(0x37474f));
    return c;
}

// The garment's shape with its seam, opaque: what of the fabric stays on the table.
Canvas drawCutStencil(int kind, int number) {
    const Outline& o = outlineOf(kind, number);
    Canvas c(kCutWidth, kCutHeight);
    if (o.line.size() > 2) c.fill(o.line, kWhite);
    return c;
}

// Quarter q (0 up-left, 1 up-right, 2 down-left, 3 down-right) of fabric n.
Canvas drawQuarter(int n, int q) {
    const Canvas whole = drawFabric(n, 2 * kQuarterWidth, 2 * kQuarterHeight);
    Canvas c(kQuarterWidth, kQuarterHeight);
    c.draw(whole, q % 2 == 0 ? 0 : -kQuarterWidth, q < 2 ? 0 : -kQuarterHeight);
    return c;
}

Canvas drawRedDot() {
    Canvas c(40, 40);
    c.fillCircle(20, 21, 18, withAlpha(kBlack, 0.25f));
    c.fillCircle(20, 20, 18, kWhite);
    c.fillCircle(20, 20, 14, Paint::radial({16, 15}, 16, rgb(0xff5252), rgb(0xc62828)));
    c.fillCircle(15, 14, 4, withAlpha(kWhite, 0.8f));
    return c;
}

// A green cutting mat with a grid and rulers on a wooden table; 768 x 1136, the design area from (64, 88).
Canvas drawCuttingMat(const Font& font) {
    Canvas c(768, 1136, rgb(0xc8956a));
    for (float y = 0; y < 1136; y += 46) c.fillRect(0, y, 768, 3, withAlpha(rgb(0x9c6b43), 0.5f));
    c.fillRoundRect(40, 60, 688, 1016, 26, withAlpha(kBlack, 0.2f));
    c.fillRoundRect(34, 52, 688, 1016, 26, rgb(0x43a58a));
    for (float x = 74; x < 712; x += 40) c.fillRect(x, 62, 2, 996, withAlpha(kWhite, 0.25f));
    for (float y = 92; y < 1060; y += 40) c.fillRect(44, y, 668, 2, withAlpha(kWhite, 0.25f));
    for (float x = 74; x < 712; x += 200) c.fillRect(x - 1, 62, 4, 996, withAlpha(kWhite, 0.4f));
    c.line({60, 1040}, {700, 90}, 3, withAlpha(kWhite, 0.2f));
    // A ruler along the left edge.
    c.fillRoundRect(44, 120, 34, 900, 6, rgb(0xfff59d));
    for (int i = 0; i < 45; ++i) {
        const float y = 130 + static_cast<float>(i) * 20;
        c.fillRect(44, y, i % 5 == 0 ? 18 : 9, 2, rgb(0x6d4c41));
        if (i % 5 == 0 && i > 0) kit::label(c, font, std::to_string(i / 5), 12, 68, y, rgb(0x6d4c41));
    }
    // Pins in a cushion at the bottom right, thread at the top right.
    c.fillCircle(690, 1090, 36, rgb(0xe53935));
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 0.6f - 1.2f;
        c.line({690, 1090}, {690 + std::sin(a) * 46, 1090 - std::cos(a) * 46}, 2, rgb(0x9e9e9e));
        c.fillCircle(690 + std::sin(a) * 46, 1090 - std::cos(a) * 46, 5, rgb(0xffd54f));
    }
    c.fillRoundRect(676, 10, 46, 60, 8, rgb(0x7e57c2));
    c.fillRect(670, 6, 58, 8, rgb(0xd7ccc8));
    c.fillRect(670, 66, 58, 8, rgb(0xd7ccc8));
    return c;
}

// Open scissors pointing up-left, the blades' tips at the top-left corner.
Canvas drawScissors() {
    Canvas c(64, 64);
    const Color steel = rgb(0xcfd8dc), edge = rgb(0x78909c), grip = rgb(0xff7043);
    c.fill(shapes::positive({{4, 4}, {14, 6}, {38, 34}, {32, 38}}), steel);
    c.fill(shapes::positive({{4, 4}, {6, 14}, {34, 38}, {38, 32}}), shade(steel, -0.1f));
    c.polyline({{4, 4}, {36, 36}}, 1.5f, edge);
    c.fillCircle(35, 35, 3, edge);
    c.strokeCircle(46, 30, 9, 5, grip);
    c.strokeCircle(30, 46, 9, 5, grip);
    return c;
}

}  // namespace

void addCutArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    m.addPicture("content/bg/tailor/cut.jpg", [&font] { return drawCuttingMat(font); });
    m.addPicture("content/tailor/cut/red_dot.png", drawRedDot);
    m.addPicture("particle/cut.png", drawScissors);
    for (int kind = 0; kind < 3; ++kind) {
        const std::string folder = std::string("content/tailor/cut/") + kKindFolders[kind] + "/";
        for (int n = 1; n <= 6; ++n) {
            m.addPicture(folder + std::to_string(n) + ".png", [kind, n] { return drawCutPicture(kind, n); });
            m.addPicture(folder + "icon/" + std::to_string(n) + ".png", [kind, n] { return drawCutStencil(kind, n); });
        }
    }
    for (int n = 1; n <= 6; ++n) {
        for (int q = 0; q < 4; ++q) {
            m.addPicture("content/tailor/cut/material_part/" + std::to_string(n) + "_" + std::to_string(q + 1) + ".jpg",
                         [n, q] { return drawQuarter(n, q); });
        }
    }
    m.addFile("configs/TailorCutPoints.plist", cutPointTable);
}

}  // namespace assetgen::tailor
