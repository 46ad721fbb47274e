// Pictures the design widgets decorate their items with: the reward lock badges, the selection borders of
// the item strip and the item grid, the shadow under the bag shapes and the star of the unlock sparkle.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Families.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// A gold coin with a white padlock: "watch a video to open this".
Canvas drawLockBadge(int size) {
    const float s = static_cast<float>(size);
    const float c = s / 2;
    Canvas canvas(size, size);
    canvas.fillCircle(c + s * 0.03f, c + s * 0.04f, s * 0.46f, withAlpha(kBlack, 0.25f));
    canvas.fillCircle(c, c, s * 0.46f, Paint::radial({c - s * 0.15f, c - s * 0.18f}, s * 0.6f, rgb(0xffe082), rgb(0xf57c00)));
    canvas.strokeCircle(c, c, s * 0.42f, s * 0.05f, withAlpha(kWhite, 0.9f));
    // The shackle first; the body covers its lower half.
    canvas.strokeEllipse(c, c - s * 0.1f, s * 0.13f, s * 0.15f, s * 0.07f, kWhite);
    canvas.fillRoundRect(c - s * 0.2f, c - s * 0.04f, s * 0.4f, s * 0.3f, s * 0.06f, kWhite);
    canvas.fillCircle(c, c + s * 0.08f, s * 0.045f, rgb(0xe65100));
    canvas.fillRect(c - s * 0.018f, c + s * 0.08f, s * 0.036f, s * 0.09f, rgb(0xe65100));
    return canvas;
}

// A candy frame around an item cell, clear inside, with a star in two corners.
Canvas drawItemBorder(int size) {
    const float s = static_cast<float>(size);
    const float rim = s * 0.07f;
    Canvas canvas(size, size);
    const Path frame = shapes::ring(shapes::roundRect(2, 2, s - 4, s - 4, s * 0.18f),
                                    shapes::roundRect(2 + rim, 2 + rim, s - 4 - 2 * rim, s - 4 - 2 * rim, s * 0.12f));
    canvas.fill(frame, Paint::linear({0, 0}, rgb(0xff4081), {s, s}, rgb(0xffca28)));
    canvas.strokeRoundRect(2 + rim * 0.5f, 2 + rim * 0.5f, s - 4 - rim, s - 4 - rim, s * 0.15f, s * 0.015f,
                           withAlpha(kWhite, 0.8f));
    canvas.fill(shapes::star(s * 0.14f, s * 0.14f, s * 0.11f, s * 0.045f, 5), kWhite);
    canvas.fill(shapes::star(s * 0.86f, s * 0.86f, s * 0.11f, s * 0.045f, 5), kWhite);
    return canvas;
}

// The soft shadow a bag stands on.
Canvas drawBagShadow() {
    Canvas canvas(200, 40);
    canvas.fillEllipse(100, 20, 96, 18, Paint::radial({100, 20}, 96, withAlpha(kBlack, 0.35f), withAlpha(kBlack, 0.0f)));
    return canvas;
}

// A five-pointed twinkle with a halo, white so the emitter's colours tint it.
Canvas drawSignatureStar() {
    Canvas canvas(64, 64);
    canvas.fillCircle(32, 32, 30, Paint::radial({32, 32}, 30, withAlpha(kWhite, 0.7f), withAlpha(kWhite, 0.0f)));
    canvas.fill(shapes::rotated(shapes::star(32, 32, 28, 11, 5), 32, 32, -kPi / 2), kWhite);
    canvas.fillCircle(32, 32, 6, kWhite);
    return canvas;
}

}  // namespace

void addWidgetArt(Manifest& m, const ArtContext&) {
    m.addPicture("content/lock_reward.png", [] { return drawLockBadge(44); });
    m.addPicture("content/lock_reward_hd.png", [] { return drawLockBadge(72); });
    m.addPicture("content/ui/item_border.png", [] { return drawItemBorder(110); });
    m.addPicture("ui/item_border.png", [] { return drawItemBorder(140); });
    m.addPicture("bag2/bag_ying.png", drawBagShadow);
    m.addPicture("particle/signature.png", drawSignatureStar);
}

}  // namespace assetgen
