/*
 * Shows a line-art picture and flood-fills its areas with colour. `init` decodes the file into
 * `pixelData_`, straight RGBA with the top row first, and builds a sprite on a texture of its own.
 * `fill` turns a world point into a pixel and recolours the span around it, then the spans it
 * reaches above and below, up to the boundary colour. Fills change only `pixelData_`; nothing
 * shows on screen until `updateImage` premultiplies the whole buffer and uploads it. The public
 * pixel calls refuse to work while `pixelsBusy` holds.
 */
#include "scribble/BoundaryFillNode.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr const char* kTag = "BoundaryFillNode";

// The decoded picture as straight RGBA: an RGB picture gets opaque alpha.
bool copyAsRGBA(const Image& image, std::vector<uint8_t>& out) {
    // Widened before multiplying, so a large picture cannot overflow int. The length test below
    // then guards the reads: a 10 by 10 RGB picture needs 300 bytes and becomes 400.
    const std::size_t count = static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight());
    const int channels = image.getChannels();
    if ((channels != 3 && channels != 4) || !image.getData() || image.getDataLen() < count * channels) return false;
    out.resize(count * 4);
    const uint8_t* src = image.getData();
    if (channels == 4) {
        std::memcpy(out.data(), src, count * 4);
        return true;
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[i * 4] = src[i * 3];
        out[i * 4 + 1] = src[i * 3 + 1];
        out[i * 4 + 2] = src[i * 3 + 2];
        out[i * 4 + 3] = 255;
    }
    return true;
}

// The texture holds premultiplied texels, as every picture texture does.
std::vector<uint8_t> premultiplied(const std::vector<uint8_t>& straight) {
    std::vector<uint8_t> out(straight.size());
    for (std::size_t i = 0; i + 3 < straight.size(); i += 4) {
        const unsigned int a = straight[i + 3];
        // Adding 127 rounds to the nearest value instead of down: colour 201 at alpha 100 gives
        // 20227 / 255 = 79, where plain division would give 78.
        for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((straight[i + c] * a + 127) / 255);
        out[i + 3] = static_cast<uint8_t>(a);
    }
    return out;
}

} // namespace

// Column and row steps to the eight neighbours, starting at the left and passing through the row
// below first, since rows grow downwards. The order decides which neighbour `boundarySeedFill`
// visits first.
const std::pair<int, int> BoundaryFillNode::direction_8[8] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                                              {1, 0},  {1, -1}, {0, -1}, {-1, -1}};

// The caller gets an autoreleased node and must add it to a parent or retain it to keep it. Null
// means the picture could not be read or set up.
BoundaryFillNode* BoundaryFillNode::create(const std::string& file) {
    auto* node = new BoundaryFillNode();
    if (node->init(file)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool BoundaryFillNode::init(const std::string& file) {
    if (!Node::init()) return false;
    RefPtr<Image> decoded = adoptRef(new Image());
    if (!decoded->initWithImageFile(file)) return false;  // the decoder logged the file
    std::vector<uint8_t> pixels;
    if (!copyAsRGBA(*decoded, pixels)) {
        ENGINE_LOG_WARN(kTag, "file broken: %s", file.c_str());
        return false;
    }
    RefPtr<Image> straight = adoptRef(new Image());
    if (!straight->initWithRawData(pixels.data(), pixels.size(), decoded->getWidth(), decoded->getHeight())) {
        return false;
    }
    // A texture of its own, not the cache's: `updateImage` writes into it.
    Texture2D* texture = Texture2D::createWithImage(straight.get());
    Sprite* lineArt = texture ? Sprite::createWithTexture(texture) : nullptr;
    if (!lineArt) return false;
    // The members are set only from here on, after the last step that can fail, so the buffer, its
    // size and the sprite always belong together.
    pixelData_ = std::move(pixels);
    width_ = decoded->getWidth();
    height_ = decoded->getHeight();
    lineArt_ = lineArt;
    addChild(lineArt);
    const Size size = lineArt->getContentSize();
    setContentSize(size);
    lineArt->setPosition(size.width / 2, size.height / 2);
    ENGINE_LOG_INFO(kTag, "Size %f %f %s", size.width, size.height, file.c_str());
    return true;
}

Size BoundaryFillNode::getSize() const { return lineArt_ ? lineArt_->getContentSize() : Size(); }

Color4B BoundaryFillNode::getPixelColor(int x, int row) const {
    // A busy buffer and a point outside both give the default colour, so the result alone does not
    // tell them apart.
    if (pixelsBusy() || !checkBounds(x, row)) return Color4B();
    const uint8_t* p = pixelAt(x, row);
    return Color4B(p[0], p[1], p[2], p[3]);
}

void BoundaryFillNode::setPixelColor(int x, int row, const Color4B& color) {
    if (pixelsBusy() || !checkBounds(x, row)) return;
    putColor(x, row, color);
}

bool BoundaryFillNode::checkBounds(int x, int row) const {
    return x >= 0 && x <= width_ - 1 && row >= 0 && row <= height_ - 1;
}

// Despite sharing its name with the position test, this one compares colours and is true when they
// differ. Red, green and blue must match exactly, while alpha may be off by `boundaryTolerance_`:
// with a tolerance of 10, alpha 245 still matches 255 and 244 does not.
bool BoundaryFillNode::checkBounds(const Color4B& a, const Color4B& b) const {
    return !(a.r == b.r && a.g == b.g && a.b == b.b && std::abs(int(a.a) - int(b.a)) <= boundaryTolerance_);
}

bool BoundaryFillNode::checkBounds(int x, int row, const Color4B& boundary) const {
    // The position test must come first, because `isBoundary` reads the pixel without checking its
    // coordinates.
    return checkBounds(x, row) && !isBoundary(x, row, boundary);
}

bool BoundaryFillNode::isBoundary(int x, int row, const Color4B& boundary) const {
    const uint8_t* p = pixelAt(x, row);
    return !checkBounds(Color4B(p[0], p[1], p[2], p[3]), boundary);
}

bool BoundaryFillNode::hasColor(int x, int row, const Color4B& color) const {
    const uint8_t* p = pixelAt(x, row);
    return p[0] == color.r && p[1] == color.g && p[2] == color.b && p[3] == color.a;
}

void BoundaryFillNode::putColor(int x, int row, const Color4B& color) {
    uint8_t* p = pixelAt(x, row);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool BoundaryFillNode::IsPixelValid(int x, int row, const Color4B& fill, const Color4B& boundary) const {
    // Pixels that already have the fill colour are rejected, which is what lets both fills come to
    // an end.
    return checkBounds(x, row) && !isBoundary(x, row, boundary) && !hasColor(x, row, fill);
}

int BoundaryFillNode::fillLineRight(int x, int row, const Color4B& fill, const Color4B& boundary) {
    int count = 0;
    // Stops at the boundary colour or the picture's edge, not at pixels already filled, so the
    // count covers the whole run from `x` on.
    for (; checkBounds(x, row, boundary); ++x, ++count) putColor(x, row, fill);
    return count;
}

int BoundaryFillNode::fillLineLeft(int x, int row, const Color4B& fill, const Color4B& boundary) {
    int count = 0;
    for (; checkBounds(x, row, boundary); --x, ++count) putColor(x, row, fill);
    return count;
}

// Adds one seed for each fillable run between `xLeft` and `xRight`, at the run's right end. With
// columns 2 to 4 and 7 to 9 fillable in a range of 2 to 9, the seeds are 4 and 9. A run going on
// past `xRight` is cut there, and filling from its seed covers the rest. A row above or below the
// picture gives no seeds.
void BoundaryFillNode::SearchLineNewSeed(std::vector<std::pair<int, int>>& seeds, int xLeft, int xRight, int row,
                                         const Color4B& fill, const Color4B& boundary) const {
    // A run that begins at xRight is seeded too: a span one pixel wide must still reach the rows beside it.
    for (int x = xLeft; x <= xRight; ++x) {
        if (!IsPixelValid(x, row, fill, boundary)) continue;
        while (x < xRight && IsPixelValid(x + 1, row, fill, boundary)) ++x;
        seeds.emplace_back(x, row);
        x += SkipInvalidInLine(x, row, xRight, fill, boundary);
    }
}

int BoundaryFillNode::SkipInvalidInLine(int, int, int, const Color4B&, const Color4B&) const { return 0; }

// An explicit stack replaces recursion, so a large area cannot exhaust the call stack. Spans
// spread only to the rows directly above and below, so the colour does not leak through a boundary
// line whose pixels touch just at their corners.
void BoundaryFillNode::ScanLineSeedFill(int x, int row, const Color4B& fill, const Color4B& boundary) {
    std::vector<std::pair<int, int>> seeds{{x, row}};
    while (!seeds.empty()) {
        const auto [sx, sr] = seeds.back();
        seeds.pop_back();
        const int right = fillLineRight(sx, sr, fill, boundary);
        const int xRight = sx + right - 1;
        // Starts one pixel left of the seed, which the right run has already counted. With the
        // seed at 5, a right count of 3 and a left count of 2, the span is columns 3 to 7.
        const int left = fillLineLeft(sx - 1, sr, fill, boundary);
        const int xLeft = sx - left;
        SearchLineNewSeed(seeds, xLeft, xRight, sr - 1, fill, boundary);
        SearchLineNewSeed(seeds, xLeft, xRight, sr + 1, fill, boundary);
    }
}

void BoundaryFillNode::boundarySeedFill(int x, int row, const Color4B& fill, const Color4B& boundary) {
    std::vector<std::pair<int, int>> pending{{x, row}};
    while (!pending.empty()) {
        const auto [px, pr] = pending.back();
        pending.pop_back();
        // A pixel can be pushed by several neighbours before it is taken, so validity is tested
        // here, on removal; this also drops positions outside the picture.
        if (!IsPixelValid(px, pr, fill, boundary)) continue;
        putColor(px, pr, fill);
        // Pushed in reverse, so the neighbours are taken in table order, as a recursion would take them.
        for (int i = 7; i >= 0; --i) pending.emplace_back(px + direction_8[i].first, pr + direction_8[i].second);
    }
}

void BoundaryFillNode::fill(const Color4B& color, const Vec2& worldPoint) {
    if (pixelsBusy()) {
        ENGINE_LOG_WARN(kTag, "fill refused: the region map is still being made");
        return;
    }
    const Vec2 local = convertToNodeSpace(worldPoint);
    const float column = local.x;
    // Node space counts upwards from the bottom and the buffer downwards from the top: in a
    // picture 100 high, a local y of 30 is row 70. One point counts as one pixel.
    const float row = static_cast<float>(height_) - local.y;
    // Far outside the picture (or not a number) there is nothing to seed.
    if (!(column > -1.0f && column < width_ + 1.0f && row > -1.0f && row < height_ + 1.0f)) return;
    ScanLineSeedFill(static_cast<int>(column), static_cast<int>(row), color, kBoundary);
}

void BoundaryFillNode::updateImage() {
    if (pixelsBusy()) {
        ENGINE_LOG_WARN(kTag, "update refused: the region map is still being made");
        return;
    }
    if (!lineArt_ || !lineArt_->getTexture() || pixelData_.empty()) return;
    // Converted into a temporary copy, so `pixelData_` keeps straight colours. Premultiplying in
    // place would darken translucent pixels again at each update and upset the exact colour
    // comparisons of later fills.
    const std::vector<uint8_t> texels = premultiplied(pixelData_);
    lineArt_->getTexture()->updateWithData(texels.data(), 0, 0, width_, height_);
}
