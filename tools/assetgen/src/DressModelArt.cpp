// The dress-up model: the style girl of the workshop cut into skeleton slots, her atlas page, the text
// atlas that cuts it and the skeleton file that poses the slots ("animation/dress/skeleton.json", found
// through the studio search path). Every slot is the rectangle of its frame; the parts the model starts
// with (body, head, hair style 1, a tee, denim shorts and flats) are stored trimmed on the page, the slots
// that start hidden (dress, coat, bag, tie, socks) hold a tiny blank until the game shows a picture there.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

#include "DressArt.h"
#include "Families.h"

namespace assetgen::dress {
namespace {

using namespace fig;

// Draws the girl's starting look and writes the page picture, the atlas text and the skeleton text
// that must agree with each other. All three come from kSlots: buildPage paints each slot's part
// in a canvas the size of its frame, trims it and packs it on one page, atlasText lists where each
// part landed, and skeletonText places the full frames on their bones. The slot name is the key
// that ties region, slot and attachment together. Page pixels follow figure units, while the
// positions and sizes in the skeleton are multiplied by kScale.
const Color kSkin = rgb(0xffdcc8);
const Color kSkinShade = rgb(0xf3b99e);
const Color kSuit = rgb(0xfde7ef);
const Color kEyes = rgb(0x4e342e);
const Color kLips = rgb(0xe5737f);

/// Skeleton units per figure unit: the girl stands about 750 points tall.
constexpr float kScale = 0.88f;
/// The head bone's place (the neck) in figure units.
constexpr float kNeckY = 700.0f;
constexpr const char* kFolder = "studio/animation/dress/";
constexpr int kPageWidth = 1024;

// Frames are left, bottom, right, top in figure units with y up, so the body is 228 wide and 724
// tall. The table's order is also the slot order of the skeleton file, with the back hair ahead of
// the body and the front hair last. The first entry doubles as the answer of slot() for an unknown
// name.
const std::vector<SlotSpec> kSlots = {
    {"shadow", "body", {60, -6, 240, 46}},
    {"hair_2", "head", {10, 470, 290, 885}},
    {"body", "body", {36, 4, 264, 728}},
    {"head", "head", {60, 688, 240, 872}},
    {"socks", "body", {84, 8, 220, 242}},
    {"shoes_1", "body", {82, 2, 150, 62}},
    {"shoes_2", "body", {154, 2, 222, 62}},
    // The workshop's garment pictures have these frames where the style step puts them on the girl.
    {"bottom", "body", {-193.89f, 100, 326.11f, 570}},
    {"top", "body", {-187, 414.97f, 273, 664.97f}},
    {"dress", "body", {-241, 65, 339, 675}},
    {"tie", "body", {112, 530, 188, 662}},
    {"coat", "body", {8, 378, 292, 692}},
    {"bag", "body", {192, 292, 318, 470}},
    {"hair_1", "head", {46, 686, 254, 898}},
};

// Slots the scenes hide at first; they start transparent here too.
bool startsHidden(const std::string& name) {
    // These are exactly the slots for which startingPart returns nothing; a slot that starts
    // hidden belongs in this list and has no branch there.
    return name == "dress" || name == "coat" || name == "bag" || name == "tie" || name == "socks";
}

// What the model wears from the start in each slot; nothing for the hidden ones.
std::function<void(Sketch&)> startingPart(const std::string& name) {
    if (name == "shadow") {
        return [](Sketch& s) { s.ellipse(kCx, 18, 80, 18, withAlpha(rgb(0x5d4037), 0.28f)); };
    }
    if (name == "hair_2") return [](Sketch& s) { drawHairBack(s, 1); };
    if (name == "hair_1") return [](Sketch& s) { drawHairFront(s, 1); };
    if (name == "body") return drawBody;
    if (name == "head") return drawHead;
    if (name == "shoes_1") return [](Sketch& s) { drawShoe(s, 0, -1.0f); };
    if (name == "shoes_2") return [](Sketch& s) { drawShoe(s, 0, 1.0f); };
    if (name == "top") return [](Sketch& s) { drawTop(s, 0); };
    if (name == "bottom") return [](Sketch& s) { drawBottom(s, 0); };
    // An empty function tests false in buildPage, which then leaves the slot's canvas blank for
    // trimBox to cut down to its 2 x 2 corner.
    return nullptr;
}

// ---- the page ----

struct Placed {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;    // the stored box on the page
    int origW = 0, origH = 0;          // the frame's picture
    // Together with origW and origH this lets a reader put the trimmed box back where it stood in
    // the full frame.
    int offsetX = 0, offsetY = 0;      // the stored box inside it, y up from its bottom
};

struct Page {
    // The height here is only a start; buildPage replaces the canvas once the shelves give the
    // real height.
    Canvas canvas{kPageWidth, 8};
    std::vector<Placed> regions;
};

// The smallest box holding every pixel that is not transparent; an empty picture keeps a 2 x 2 corner.
void trimBox(const Canvas& c, int& x0, int& y0, int& x1, int& y1) {
    // The box starts inside out, so the first visible pixel sets all four sides, and x1 is still
    // -1 afterwards only if no pixel was visible.
    x0 = c.width();
    y0 = c.height();
    x1 = -1;
    y1 = -1;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            // The limit lies just above 1/255 (about 0.0039), so the faintest 8-bit alpha step
            // counts as empty too.
            if (c.pixel(x, y).a <= 0.004f) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        // Both corners are inclusive, so 0 to 1 means two pixels each way. The stored box
        // therefore never has a zero size.
        x0 = y0 = 0;
        x1 = y1 = 1;
    }
}

// The first call does the work and later calls return the same page, which is why the picture and
// the atlas text agree whichever is asked for first.
std::shared_ptr<const Page> buildPage() {
    static std::shared_ptr<const Page> built;
    if (built) return built;
    struct Part {
        Placed placed;
        Canvas picture{1, 1};
    };
    std::vector<Part> parts;
    for (const SlotSpec& spec : kSlots) {
        // Rounded up, so a frame with a fractional size still has room for its last partial column
        // or row.
        const int w = static_cast<int>(std::ceil(spec.frame.width()));
        const int h = static_cast<int>(std::ceil(spec.frame.height()));
        Canvas whole(w, h);
        if (auto draw = startingPart(spec.name)) {
            Sketch s{whole, Pen::over(spec.frame)};
            draw(s);
        }
        int x0, y0, x1, y1;
        trimBox(whole, x0, y0, x1, y1);
        Part part;
        part.placed.name = spec.name;
        part.placed.w = x1 - x0 + 1;
        part.placed.h = y1 - y0 + 1;
        part.placed.origW = w;
        part.placed.origH = h;
        part.placed.offsetX = x0;
        // Canvas rows count down from the top but the atlas offset counts up from the bottom. With
        // h = 100 and a last visible row y1 = 89, ten empty rows lie below and the offset is 10.
        part.placed.offsetY = h - (y1 + 1);
        part.picture = Canvas(part.placed.w, part.placed.h);
        // The negative shift brings the trimmed corner to 0, 0, and what lies outside the box
        // falls off the smaller canvas.
        part.picture.draw(whole, -x0, -y0);
        parts.push_back(std::move(part));
    }
    // Shelves, tallest parts first, two pixels apart.
    std::vector<Part*> order;
    // Sorting pointers leaves the parts themselves in slot order, the order the regions are listed
    // in later. The pointers hold only because nothing is added to the vector after this point.
    for (Part& p : parts) order.push_back(&p);
    // The sort is stable so that parts of equal height, such as the five 2 x 2 blanks, keep their
    // table order and the layout comes out the same each time.
    std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->placed.h > b->placed.h; });
    int x = 0, y = 0, shelf = 0;
    for (Part* p : order) {
        // A part that would cross the right edge opens a new shelf: at x = 900 a width of 200
        // would end at 1100, past 1024. The test only moves a part, so no single part may be wider
        // than the page.
        if (x + p->placed.w > kPageWidth) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        p->placed.x = x;
        p->placed.y = y;
        x += p->placed.w + 2;
        shelf = std::max(shelf, p->placed.h);
    }
    auto page = std::make_shared<Page>();
    // The last shelf needs no gap below it, so the page ends at the foot of its tallest part.
    page->canvas = Canvas(kPageWidth, y + shelf);
    for (Part& p : parts) {
        page->canvas.draw(p.picture, p.placed.x, p.placed.y);
        page->regions.push_back(p.placed);
    }
    built = page;
    return built;
}

// Writes one block per region, with the stored size, the frame's full size and the offset between
// them. The hidden tie, for example, gives size 2 2, orig 76 132 and offset 0 130, because its
// blank corner sits at the top left of the frame.
std::string atlasText() {
    const auto page = buildPage();
    std::ostringstream out;
    out << "# The dress-up model's page, drawn by assetgen (DressModelArt.cpp); parts stored trimmed.\n"
        << "page skeleton.png\nsize " << page->canvas.width() << " " << page->canvas.height()
        << "\nformat RGBA8888\nfilter Linear Linear\nrepeat none\n";
    for (const Placed& r : page->regions) {
        out << "\nregion " << r.name << "\nxy " << r.x << " " << r.y << "\nsize " << r.w << " " << r.h << "\norig "
            << r.origW << " " << r.origH << "\noffset " << r.offsetX << " " << r.offsetY << "\n";
    }
    return out.str();
}

// Fixed two-decimal text for the skeleton file; the body's width of 228 units becomes 228 * 0.88 =
// "200.64".
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

// Two names for one idle: the dress-up scene plays "animations", the photo shoot "animation". The head
// tilts a little and the body breathes (a slight stretch up from the feet).
std::string idleAnimation() {
    // The first and last keys of each track hold the same pose, so the four-second loop closes
    // without a jump. The body bone stands at the height of the feet, so its stretch leaves them
    // on the ground.
    return R"({"bones": {)"
           R"("head": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2.5}, {"time": 2, "angle": 0},)"
           R"( {"time": 3, "angle": -2.5}, {"time": 4, "angle": 0}]},)"
           R"("body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 1, "y": 1.006}, {"time": 4, "x": 1, "y": 1}]}}})";
}

// Writes the bones, the slots and one attachment per slot, sized by the whole frame and not by the
// trimmed box. The comma tests leave the last entry of each list without one, as JSON demands.
std::string skeletonText() {
    const float neckY = (kNeckY - kFeet) * kScale;
    std::ostringstream out;
    out << "{\n  \"format\": \"skeleton\",\n"
        << "  \"bones\": [{\"name\": \"root\"}, {\"name\": \"body\", \"parent\": \"root\"},\n"
        << "            {\"name\": \"head\", \"parent\": \"body\", \"y\": " << number(neckY) << "}],\n"
        << "  \"slots\": [\n";
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const SlotSpec& spec = kSlots[i];
        // The colour ends in its alpha, so ffffff00 is untinted but fully transparent. A hidden
        // slot still gets its attachment and its place.
        out << "    {\"name\": \"" << spec.name << "\", \"bone\": \"" << spec.bone << "\", \"attachment\": \"" << spec.name
            << "\"" << (startsHidden(spec.name) ? ", \"color\": \"ffffff00\"" : "") << "}"
            << (i + 1 < kSlots.size() ? "," : "") << "\n";
    }
    out << "  ],\n  \"skins\": {\"default\": {\n";
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const SlotSpec& spec = kSlots[i];
        // Attachments are placed by their centres, measured from the figure's middle line. The
        // shoe frames have centres at 116 and 188, so the shoes stand 72 * 0.88 = 63.36 apart.
        const float x = (spec.frame.midX() - kCx) * kScale;
        float y = (spec.frame.midY() - kFeet) * kScale;
        // The head bone already stands at neckY, so its slots must be given relative to it or they
        // would be raised twice. The head frame's centre is 780, 80 units above the neck at 700,
        // which gives y = 70.40.
        if (std::string(spec.bone) == "head") y -= neckY;
        out << "    \"" << spec.name << "\": {\"" << spec.name << "\": {\"x\": " << number(x) << ", \"y\": " << number(y)
            << ", \"width\": " << number(spec.frame.width() * kScale) << ", \"height\": "
            << number(spec.frame.height() * kScale) << "}}" << (i + 1 < kSlots.size() ? "," : "") << "\n";
    }
    out << "  }},\n  \"animations\": {\"animation\": " << idleAnimation() << ",\n                 \"animations\": "
        << idleAnimation() << "}\n}\n";
    return out.str();
}

// ---- her body and head ----

void legs(Sketch& s) {
    const float kneeHalf = kHipHalf * 0.24f, ankleHalf = kHipHalf * 0.15f;
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying by side mirrors one outline for both legs. It runs down the inner edge and
        // back up the outer one, where the larger ankle factors turn the foot outwards.
        const float knee = kneeX(side), ankle = ankleX(side);
        s.pieceShaded({{kHipCx + side * kHipHalf * 0.95f, kHip}, {kHipCx + side * 4.0f, kCrotch},
                       {knee - side * kneeHalf, kKnee}, {ankle - side * ankleHalf, kAnkleY},
                       {ankle - side * ankleHalf * 0.9f, kFeet + 14}, {ankle + side * ankleHalf * 1.8f, kFeet + 8},
                       {ankle + side * ankleHalf * 1.3f, kAnkleY}, {knee + side * kneeHalf, kKnee}},
                      kSkin, 2.0f);
        s.ellipse(knee, kKnee, kneeHalf * 0.7f, kneeHalf * 0.45f, withAlpha(kSkinShade, 0.6f));
    }
}

void arms(Sketch& s) {
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<Point> arm = {{shoulderX(side), kShoulder - kArmWidth * 0.3f},
                                        {elbowX(side), kElbowY},
                                        {wristX(side), kWristY}};
        // The darker stroke is 4 units wider than the skin stroke over it, which leaves an outline
        // of 2 units on each side. The hand below gets its rim the same way from two ellipses.
        s.line(arm, kArmWidth + 4, shade(kSkin, -0.3f));
        s.line(arm, kArmWidth, kSkin);
        s.ellipse(wristX(side), kWristY - kArmWidth * 0.6f, kArmWidth * 0.6f, kArmWidth * 0.8f, shade(kSkin, -0.3f));
        s.ellipse(wristX(side), kWristY - kArmWidth * 0.6f, kArmWidth * 0.5f, kArmWidth * 0.7f, kSkin);
    }
}

void suit(Sketch& s) {
    const float neck = kHeadR * 0.32f;
    s.piece({{kCx - kShoulderHalf * 0.8f, kShoulder - 4}, {kCx - kShoulderHalf * 0.85f, kShoulder - 35},
             {kCx - kWaistHalf, kWaist}, {kHipCx - kHipHalf, kHip}, {kHipCx - kHipHalf * 0.5f, kCrotch - 6},
             {kHipCx, kCrotch - 10}, {kHipCx + kHipHalf * 0.5f, kCrotch - 6}, {kHipCx + kHipHalf, kHip},
             {kCx + kWaistHalf, kWaist}, {kCx + kShoulderHalf * 0.85f, kShoulder - 35},
             {kCx + kShoulderHalf * 0.8f, kShoulder - 4}, {kCx + neck * 1.7f, kShoulder + 2}, {kCx, kShoulder - 26},
             {kCx - neck * 1.7f, kShoulder + 2}},
            kSuit, 2.0f);
}

void neck(Sketch& s) {
    const float half = kHeadR * 0.3f;
    // The neck begins 20 units above the chin so that it runs on behind the separately drawn head,
    // and the join stays covered while the head tilts.
    s.fill({{kCx - half, kChin + 20}, {kCx - half * 1.1f, kShoulder + 4}, {kCx - kShoulderHalf * 0.8f, kShoulder - 2},
            {kCx, kShoulder - 24}, {kCx + kShoulderHalf * 0.8f, kShoulder - 2}, {kCx + half * 1.1f, kShoulder + 4},
            {kCx + half, kChin + 20}},
           kSkin);
    s.ellipse(kCx, kChin + 4, half * 0.9f, 8, withAlpha(kSkinShade, 0.7f));
}

}  // namespace

// Later parts cover earlier ones: the suit comes last and hides the tops of the legs and the lower
// edge of the neck.
void drawBody(Sketch& s) {
    legs(s);
    arms(s);
    neck(s);
    suit(s);
}

// Every measure is a fraction of the head radius, so the face keeps its proportions if kHeadR
// changes. The ears go first because the face must cover their inner halves.
void drawHead(Sketch& s) {
    const float cx = kCx, cy = kHeadCy, r = kHeadR;
    for (float side : {-1.0f, 1.0f}) {
        s.ellipse(cx + side * r * 0.93f, cy - r * 0.05f, r * 0.17f, r * 0.23f, kSkinShade);
        s.ellipse(cx + side * r * 0.93f, cy - r * 0.05f, r * 0.09f, r * 0.14f, shade(kSkinShade, -0.1f));
    }
    // The darker ellipse is larger by 0.03 of the radius both ways, and that margin is what shows
    // as the face's outline.
    s.ellipse(cx, cy, r * 0.93f, r * 1.0f, shade(kSkin, -0.25f));
    s.ellipse(cx, cy, r * 0.9f, r * 0.97f, kSkin);
    for (float side : {-1.0f, 1.0f}) {
        const float ex = cx + side * r * 0.37f, ey = cy - r * 0.08f;
        s.ellipse(ex, ey, r * 0.18f, r * 0.22f, kWhite);
        s.ellipse(ex, ey - r * 0.02f, r * 0.14f, r * 0.18f, kEyes);
        // The glints leave out side on purpose of the light: both eyes carry the large one at the
        // upper right, whereas the lash flick and the cheeks are mirrored.
        s.circle(ex + r * 0.05f, ey + r * 0.06f, r * 0.055f, kWhite);
        s.circle(ex - r * 0.04f, ey - r * 0.07f, r * 0.025f, kWhite);
        // Lashes round the eye's top with a flick outwards; soft brows arched above.
        s.line({{ex - r * 0.18f, ey + r * 0.1f}, {ex - r * 0.08f, ey + r * 0.2f}, {ex + r * 0.08f, ey + r * 0.2f},
                {ex + r * 0.18f, ey + r * 0.1f}},
               r * 0.045f, rgb(0x3e2723));
        s.line({{ex + side * r * 0.17f, ey + r * 0.13f}, {ex + side * r * 0.25f, ey + r * 0.19f}}, r * 0.04f, rgb(0x3e2723));
        s.line({{ex - r * 0.15f, ey + r * 0.31f}, {ex, ey + r * 0.36f}, {ex + r * 0.15f, ey + r * 0.31f}}, r * 0.04f,
               rgb(0x8d6e63));
        s.ellipse(cx + side * r * 0.58f, cy - r * 0.4f, r * 0.16f, r * 0.1f, withAlpha(rgb(0xff8a80), 0.55f));
    }
    s.ellipse(cx, cy - r * 0.28f, r * 0.06f, r * 0.045f, kSkinShade);
    s.fill({{cx - r * 0.26f, cy - r * 0.46f}, {cx + r * 0.26f, cy - r * 0.46f}, {cx + r * 0.14f, cy - r * 0.6f},
            {cx, cy - r * 0.64f}, {cx - r * 0.14f, cy - r * 0.6f}},
           kLips);
    // The teeth are narrower than the lips (0.2 against 0.26 of the radius) and drawn over them,
    // so a rim of lip colour stays visible.
    s.fill({{cx - r * 0.2f, cy - r * 0.47f}, {cx + r * 0.2f, cy - r * 0.47f}, {cx, cy - r * 0.53f}}, kWhite);
}

const std::vector<SlotSpec>& slots() { return kSlots; }

// An unknown name does not fail but yields the first slot, the shadow, so a misspelt name gives a
// 180 x 52 frame. The reference points into kSlots and stays valid while the program runs.
const SlotSpec& slot(const std::string& name) {
    for (const SlotSpec& spec : kSlots) {
        if (name == spec.name) return spec;
    }
    return kSlots.front();
}

const std::vector<CategorySpec>& categories() {
    // Items are numbered from 1 up to the count given here, so {"top", 6} stands for tops 1 to 6.
    // Number 0 is the starting tee, shorts or flats and is not counted.
    static const std::vector<CategorySpec> kCategories = {
        {"hair", 10}, {"top", 6}, {"bottom", 6}, {"tie", 4}, {"dress", 6},
        {"coat", 4},  {"socks", 4}, {"shoes", 6}, {"bag", 5},
    };
    return kCategories;
}

void addModelArt(Manifest& m, const ArtContext&) {
    // The lambda hands out a copy of the cached page's canvas, so the shared page stays unchanged
    // for atlasText.
    m.addPicture(std::string(kFolder) + "skeleton.png", [] { return buildPage()->canvas; });
    m.addFile(std::string(kFolder) + "skeleton.atlas", atlasText);
    m.addFile(std::string(kFolder) + "skeleton.json", skeletonText);
}

}  // namespace assetgen::dress
