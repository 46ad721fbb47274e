// The maker's logo animation of the launch scene (49 frames) and the dormant studio splash with its
// two sprite sheets.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Families.h"

namespace assetgen {
namespace {

// Sets the number of pictures written and also the frame on which the sparkles finish their turn.
constexpr int kFrames = 49;
constexpr float kPi = 3.14159265358979f;
const Color kPlum = rgb(0x8e3fa8);
const Color kLeaf = rgb(0x5cb85c);
const char* const kMaker = "Plumhallow";

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Overshoots a little before settling, as a logo popping in does.
float easeOutBack(float t) {
    // Gives 0 at t = 0 and 1 at t = 1, with a peak of about 1.10 near t = 0.58, so callers must
    // allow for sizes a tenth above the final one.
    const float k = 1.7f;
    const float u = t - 1.0f;
    return 1.0f + (k + 1.0f) * u * u * u + k * u * u;
}
// Progress of a frame through a span, held at 0 before and 1 after it: frame 15 in 10 to 20 gives
// 0.5. The last frame must be later than the first, as their distance is the divisor.
float phase(int frame, int first, int last) {
    return clamp01(static_cast<float>(frame - first) / static_cast<float>(last - first));
}

// The plum: body, leaf and shine; `grow` 0..1 scales it in.
void plum(Canvas& c, float cx, float cy, float r, float leaf) {
    if (r <= 0.5f) return;
    c.fillEllipse(cx + r * 0.06f, cy + r * 0.1f, r, r * 0.95f, withAlpha(kBlack, 0.12f));
    c.fillEllipse(cx, cy, r, r * 0.95f, Paint::radial({cx - r * 0.35f, cy - r * 0.4f}, r * 1.4f, rgb(0xc77ddb), kPlum));
    c.fill(shapes::sector(cx, cy, r * 0.98f, -kPi * 0.5f - 0.05f, -kPi * 0.5f + 0.05f), withAlpha(shade(kPlum, -0.3f), 0.6f));
    c.fillEllipse(cx - r * 0.4f, cy - r * 0.35f, r * 0.18f, r * 0.28f, withAlpha(kWhite, 0.5f));
    c.line({cx, cy - r * 0.9f}, {cx + r * 0.05f, cy - r * 1.2f}, std::max(2.0f, r * 0.08f), rgb(0x6d4c41));
    if (leaf > 0) {
        const float lx = cx + r * 0.25f;
        const float ly = cy - r * 1.12f;
        // The leaf grows with its factor and is tilted about a point to the left of its centre,
        // near the stem. The factor can pass 1 for a moment because of the overshoot.
        c.fill(shapes::rotated(shapes::ellipse(lx, ly, r * 0.32f * leaf, r * 0.14f * leaf), lx - r * 0.2f, ly, -0.4f), kLeaf);
    }
}

// The spans overlap on purpose of timing: plum 0 to 14, leaf 10 to 20, letters from 15, sparkles
// from 28, subtitle 36 to 44. Moving one span means checking its neighbours.
Canvas drawLaunchFrame(const Font& font, int frame) {
    Canvas c(480, 360);
    const float cx = 240;
    const float cy = 140;
    const float grow = easeOutBack(phase(frame, 0, 14));
    plum(c, cx, cy, 84.0f * grow, easeOutBack(phase(frame, 10, 20)));

    // The maker's name drops in letter by letter.
    const std::string name = kMaker;
    const float px = 62;
    const float width = font.measure(name, px);
    float pen = cx - width * 0.5f;
    for (size_t i = 0; i < name.size(); ++i) {
        // Cuts one byte per letter, so the name has to stay plain ASCII.
        const std::string letter = name.substr(i, 1);
        // Letters start two frames apart and take four frames each: the fourth runs from frame 21
        // to 25.
        const float t = phase(frame, 15 + static_cast<int>(i) * 2, 19 + static_cast<int>(i) * 2);
        if (t > 0) {
            // The baseline falls from 250 to 290 while the letter fades in; halfway it is at 270.
            const Mask m = font.render(letter, px, pen, 290 - 40 * (1 - t));
            // The widened white copy goes first, to leave a halo around the letter.
            c.fillMask(dilate(m, 3), withAlpha(kWhite, t));
            c.fillMask(m, withAlpha(kPlum, t));
        }
        // Moves on for letters not yet visible too, so every letter has its final x from the
        // start.
        pen += font.measure(letter, px);
    }
    // Sparkles circle the plum, then the subtitle fades in.
    const float spin = phase(frame, 28, kFrames);
    if (spin > 0) {
        for (int k = 0; k < 3; ++k) {
            // Three stars, a third of a turn apart, go round once on a flattened circle; their
            // size swings between 4 and 16.
            const float a = spin * 2 * kPi + static_cast<float>(k) * 2 * kPi / 3;
            const float sx = cx + std::cos(a) * 125;
            const float sy = cy + std::sin(a) * 70;
            const float size = 10 + 6 * std::sin(spin * 6 * kPi + static_cast<float>(k));
            c.fill(shapes::star(sx, sy, size, size * 0.35f, 4), rgb(0xffc107));
        }
    }
    const float sub = phase(frame, 36, 44);
    if (sub > 0) kit::label(c, font, "G A M E S", 24, cx, 330, withAlpha(kLeaf, sub));
    // Frame number, small, to tell the frames apart.
    kit::label(c, font, std::to_string(frame), 14, 460, 346, rgb(0x9e9e9e));
    return c;
}

// The dormant studio splash, shown as a full screen picture.
Canvas drawStudioLoading(const Font& font) {
    Canvas c(768, 1136);
    c.fillRect(0, 0, 768, 1136, Paint::radial({384, 500}, 760, rgb(0x7b3fa0), rgb(0x2a0f3d)));
    plum(c, 384, 470, 150, 1.0f);
    kit::label(c, font, kMaker, 84, 384, 720, kWhite, kPlum, 4, 640);
    kit::label(c, font, "STUDIO", 40, 384, 800, rgb(0xd1c4e9), kTransparent, 0, 400);
    return c;
}

// A sheet of `rows` x `cols` cells of 128 x 128, the first `frames` filled row by row from the top left.
Canvas drawSheet(const Font& font, int rows, int cols, int frames, bool heart) {
    Canvas c(cols * 128, rows * 128);
    for (int i = 0; i < frames; ++i) {
        const float x = static_cast<float>(i % cols) * 128;
        const float y = static_cast<float>(i / cols) * 128;
        // Runs from 0 on the first cell to 1 on the last, so a sheet needs at least two frames.
        const float t = static_cast<float>(i) / static_cast<float>(frames - 1);
        if (heart) {
            // One beat over the whole sheet: 50 at both ends and 90 in the middle.
            const float size = 50 + 40 * std::sin(t * kPi);
            kit::heart(c, x + 64, y + 60, size, Paint::linear({0, y + 20}, rgb(0xff80ab), {0, y + 110}, rgb(0xe91e63)));
        } else {
            // The full sheet turns the star by 0.4 of a circle, 144 degrees. That is two of its
            // 72-degree steps, so the last cell looks like the first and the loop closes.
            c.fill(shapes::rotated(shapes::star(x + 64, y + 60, 46, 20, 5), x + 64, y + 60, t * 2 * kPi * 0.4f),
                   Paint::radial({x + 64, y + 60}, 46, rgb(0xfff59d), rgb(0xffb300)));
        }
        kit::label(c, font, std::to_string(i + 1), 16, x + 112, y + 116, rgb(0x616161));
    }
    return c;
}

}  // namespace

void addLaunchArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // The function runs later, when the manifest is written: the frame is copied because the
        // loop moves on, while the font is held by reference and must still exist then.
        m.addPicture("content/launcher/" + std::to_string(frame) + ".png", [&font, frame] { return drawLaunchFrame(font, frame); });
    }
    m.addPicture("content/default/studio_loading.jpg", [&font] { return drawStudioLoading(font); });
    m.addPicture("content/default/right1.png", [&font] { return drawSheet(font, 2, 8, 15, false); });
    m.addPicture("content/default/right2.png", [&font] { return drawSheet(font, 3, 6, 18, true); });
    m.addPicture("content/default/transparent.png", [] { return Canvas(8, 8); });
}

}  // namespace assetgen
