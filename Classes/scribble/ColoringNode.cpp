/*
 * Turns a tap into a filled region. `coloring` looks up the colour under the point in the decoded
 * picture, passes it to the template's program as a uniform and draws the template into the
 * canvas, where fills add up until `reset` clears them. Setup depends on its order: the template
 * comes first, then the program, then the picture with its size and bounds, because the uniform
 * setters do nothing until the node's own program sits on the template. The bounds texture is
 * needed only for gradients.
 */
#include "scribble/ColoringNode.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "scribble/ColoringShader.h"
#include "scribble/ScribbleUtil.h"
#include "widgets/periphery/detail/TouchSupport.h"

using namespace engine;

namespace {

constexpr const char* kProgramBaseName = "Coloring.frag";

// A pixel's bytes as a little-endian number; an RGB pixel reads with alpha 255.
uint32_t colorKey(const uint8_t* pixel, int bytes) {
    // Bytes 10, 20, 30 give 0xFF1E140A. Red ends up in the lowest byte and green in the next,
    // which `getShapeBoundsTexels` relies on when it places a colour's block.
    uint32_t key = 0xFFFFFFFFu;
    for (int i = 0; i < bytes && i < 4; ++i) {
        key &= ~(0xFFu << (8 * i));
        key |= static_cast<uint32_t>(pixel[i]) << (8 * i);
    }
    return key;
}

// Scales a pixel index, 0 to side - 1, to one byte and drops the fraction: column 50 of 200 gives
// 63 (from 63.75). On sides above 255 neighbours can share a byte, so columns 0 to 3 of 1000 all
// give 0.
uint8_t boundsByte(int pixel, int side) {
    return static_cast<uint8_t>(static_cast<double>(pixel) * 255.0 / side);
}

} // namespace

ColoringNode::ColoringNode() = default;

ColoringNode::~ColoringNode() {
    // The tap callback captures this node's pointer, so the listener must not outlive the node.
    periphery::stopListening(this, tapListener_.get());
    // The program carries this node's address in its name: left in the cache, every colouring page would
    // leave one more program behind.
    if (!programName_.empty()) GLProgramCache::getInstance()->removeGLProgram(programName_);
}

ColoringNode* ColoringNode::create(const std::string& templateFile, const std::string& lineFrameFile) {
    auto* node = new ColoringNode();
    if (node->init(templateFile, lineFrameFile)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool ColoringNode::init(const std::string& templateFile, const std::string& lineFrameFile) {
    if (!Node::init()) return false;
    Sprite* shape = Sprite::create(templateFile);
    // The second picture is loaded only if the first one was, so the single check below covers
    // both failures.
    Sprite* lineFrame = shape ? Sprite::create(lineFrameFile) : nullptr;
    if (!lineFrame) return false;  // the loader logged the file
    setTemplate(shape);
    const Size size = shape->getContentSize();
    setContentSize(size);
    // The template is not added as a child. It is visited with the identity matrix, so its own
    // position alone lines it up with the canvas.
    shape->setPosition(size.width / 2, size.height / 2);
    lineFrame_ = lineFrame;
    lineFrame->setPosition(size.width / 2, size.height / 2);
    addChild(lineFrame, 2);
    if (!initCanvas(size)) return false;
    initRenderPara();
    uploadRenderPara();
    initPattern(templateFile);
    return true;
}

bool ColoringNode::initCanvas(const Size& size) {
    RenderTexture* canvas = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas) return false;
    canvas_ = canvas;
    canvas->setPosition(size.width / 2, size.height / 2);
    addChild(canvas, 0);
    canvas->getSprite()->getTexture()->setAntiAliasTexParameters();
    canvas->begin();
    canvas->end();
    return true;
}

void ColoringNode::setTemplate(Sprite* sprite) { template_ = sprite; }

void ColoringNode::setBrushShader() {
    if (!template_) return;
    ScribbleUtil* util = ScribbleUtil::getInstance();
    const std::string name = util->createUniqueGLProgramName(kProgramBaseName, this);
    GLProgram* program = util->loadGLProgram(Shaders::kPositionTextureColorVert, Coloring_frag, name);
    if (!program) return;
    // Recorded before the early return below, so the destructor removes the cached program in that
    // case too.
    programName_ = name;
    if (program == template_->getGLProgram()) return;
    program_ = program;
    util->setGLProgram(template_.get(), program);
}

void ColoringNode::initPattern(const std::string& templateFile) {
    RefPtr<Image> decoded = adoptRef(new Image());
    // A failed decode passes null on, which clears any earlier picture and makes `coloring` refuse
    // taps.
    usePatternImage(decoded->initWithImageFile(templateFile) ? decoded : nullptr);
}

// A tap takes its colour from `picture`, while the shader compares it with the texels of the
// template's texture. Both must therefore hold the same region colours, or a tap fills the wrong
// region or nothing.
void ColoringNode::usePatternImage(RefPtr<Image> picture) {
    if (!template_) return;
    setTemplateTexture("s_texture_shape", template_->getTexture());
    const Size size = template_->getContentSize();
    setTemplateVec2("v_texture_shape_size", size.width, size.height);
    patternImage_ = picture;
    shapeBounds_ = getShapeBounds(picture.get());
    if (shapeBounds_) setTemplateTexture("s_texture_shape_bounds", shapeBounds_.get());
}

void ColoringNode::setStartColor(const Color4B& color) {
    startColor_ = color;
    setTemplateVec4("v_start_color", Color4F(color));
}

void ColoringNode::setColoringMode(ColoringMode mode) {
    coloringMode_ = mode;
    setTemplateInt("i_color_model", mode);
}

bool ColoringNode::coloring(const Vec2& worldPoint) {
    if (!patternImage_ || !template_ || !canvas_) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    if (local.x < 0.0f || local.y < 0.0f || local.x > size.width || local.y > size.height) return false;
    const Color4B color = ScribbleUtil::getInstance()->getColor(patternImage_.get(), local);
    // The stored colour starts as opaque black, so a first tap on an opaque black outline stops
    // here. For a later one the shader discards every pixel.
    if (color == lastTouchedColor_) return false;
    lastTouchedColor_ = color;
    setTemplateVec4("v_touched_color", Color4F(color));
    drawTemplateIntoCanvas();
    return true;
}

bool ColoringNode::insideLineframe(const Vec2& worldPoint) const {
    if (!patternImage_) return false;
    ScribbleUtil* util = ScribbleUtil::getInstance();
    const Color4B color = util->getColor(patternImage_.get(), convertToNodeSpace(worldPoint));
    const float w = static_cast<float>(patternImage_->getWidth());
    const float h = static_cast<float>(patternImage_->getHeight());
    const Vec2 corners[] = {Vec2(0, h), Vec2(0, 0), Vec2(w, h), Vec2(w, 0)};
    // One matching corner is enough to count as outside. With three white corners and a red one,
    // taps on red regions are refused as well as taps on white.
    return std::none_of(std::begin(corners), std::end(corners), [&](const Vec2& corner) {
        return util->getColor(patternImage_.get(), corner) == color;
    });
}

void ColoringNode::drawLineFrame() {
    setTemplateVec4("v_touched_color", Color4F(0, 0, 0, 1));
    // The shader discards everything for a black touched colour unless this flag is set. It goes
    // back to 0 after the draw so that later taps leave outlines alone; the touched colour needs
    // no restoring, since `coloring` sends its own before it draws.
    setTemplateInt("i_need_coloring_black_target", 1);
    drawTemplateIntoCanvas();
    setTemplateInt("i_need_coloring_black_target", 0);
}

void ColoringNode::reset() {
    if (canvas_) canvas_->clear(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
}

void ColoringNode::drawTemplateIntoCanvas() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!template_ || !canvas_ || !renderer) return;
    canvas_->begin();
    if (Texture2D* texture = template_->getTexture()) {
        // Region colours are codes, not shades. Linear filtering would mix neighbours at an edge,
        // and reds 100 and 200 could blend into 150, the code of a third region.
        texture->setTexParameters(Texture2D::kFilterNearest, Texture2D::kFilterNearest, Texture2D::kWrapClampToEdge,
                                  Texture2D::kWrapClampToEdge);
    }
    template_->visit(renderer, Mat4::IDENTITY, 0);
    canvas_->end();
    // The draw must be finished before returning, because `drawLineFrame` changes a uniform
    // straight afterwards.
    renderer->flush();
}

std::vector<uint8_t> ColoringNode::getShapeBoundsTexels(const Image* picture) {
    if (!picture || !picture->getData()) return {};
    const int width = picture->getWidth();
    const int height = picture->getHeight();
    const int bytes = picture->getChannels();
    // The casts make the product a `size_t`, so a large picture cannot overflow `int` here. Data
    // shorter than the size promises is refused before any pixel is read.
    if (width <= 0 || height <= 0 || bytes <= 0 ||
        picture->getDataLen() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytes) {
        return {};
    }
    std::unordered_map<uint32_t, ColoringArea> areas;
    const uint8_t* data = picture->getData();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t key =
                colorKey(data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * bytes, bytes);
            // The first pixel of a colour makes a box of one pixel and later ones widen it: (3, 5)
            // followed by (1, 7) gives x 1 to 3 and y 5 to 7.
            auto [it, added] = areas.try_emplace(key, ColoringArea{x, x, y, y});
            if (added) continue;
            ColoringArea& area = it->second;
            area.minX = std::min(area.minX, x);
            area.maxX = std::max(area.maxX, x);
            area.minY = std::min(area.minY, y);
            area.maxY = std::max(area.maxY, y);
        }
    }
    std::vector<uint32_t> keys;
    keys.reserve(areas.size());
    for (const auto& entry : areas) keys.push_back(entry.first);
    // Ascending keys: of two colours sharing red and green, the later one's block wins.
    std::sort(keys.begin(), keys.end());

    // Texels that no colour claims stay zero. The shader reads them as a box without extent and
    // uses the plain start colour.
    std::vector<uint8_t> texels(static_cast<std::size_t>(kBoundsSide) * kBoundsSide * 4, 0);
    for (uint32_t key : keys) {
        const ColoringArea& area = areas[key];
        // The order is fixed by the shader, which reads r and g as the left and right limits, b
        // and a as the top and bottom ones.
        const uint8_t bounds[4] = {boundsByte(area.minX, width), boundsByte(area.maxX, width),
                                   boundsByte(area.minY, height), boundsByte(area.maxY, height)};
        // The shader looks a box up at (red, green), and the block around that spot absorbs
        // rounding. Red 100 covers columns 98 to 102; near zero the block shifts instead of
        // shrinking, so red 1 covers 0 to 4. Colours less than 5 apart in both red and green share
        // texels, and the one written later keeps them.
        const int column = std::max(static_cast<int>(key & 0xFF) - 2, 0);
        const int row = std::max(static_cast<int>((key >> 8) & 0xFF) - 2, 0);
        // Clipped at the texture's edge: red or green above 253 would reach past it.
        for (int ty = row; ty < std::min(row + kBoundsBlock, kBoundsSide); ++ty) {
            for (int tx = column; tx < std::min(column + kBoundsBlock, kBoundsSide); ++tx) {
                std::copy(bounds, bounds + 4, texels.begin() + (static_cast<std::ptrdiff_t>(ty) * kBoundsSide + tx) * 4);
            }
        }
    }
    return texels;
}

RefPtr<Texture2D> ColoringNode::getShapeBounds(const Image* picture) {
    const std::vector<uint8_t> texels = getShapeBoundsTexels(picture);
    if (texels.empty()) return nullptr;
    RefPtr<Texture2D> texture = adoptRef(new Texture2D());
    if (!texture->initWithData(texels.data(), kBoundsSide, kBoundsSide, Texture2D::PixelFormat::RGBA8888, false)) {
        return nullptr;
    }
    // Each texel is a record of four limits; blending two blocks would give a box that belongs to
    // neither colour.
    texture->setAliasTexParameters();
    return texture;
}

void ColoringNode::listenForTaps(const bool& ignoreOutside) {
    // Keeps the flag's address, not its value, so the owner can change it between taps. The
    // referenced `bool` must live as long as the listener, so pass a member.
    const bool* ignore = &ignoreOutside;
    tapListener_ = periphery::listenOneByOne(
        this, true,
        [this, ignore](Touch* touch, Event*) {
            if (*ignore && !insideLineframe(touch->getLocation())) return false;
            return coloring(touch->getLocation());
        },
        nullptr, nullptr, nullptr);
}

// Null unless the template carries this node's own program and that program has the uniform. The
// setters then drop the value without storing it for later, so after a new template is set,
// `setBrushShader` has to run before uniforms are sent.
GLProgramState* ColoringNode::templateState(const char* name) const {
    if (!template_ || !program_ || template_->getGLProgram() != program_.get()) return nullptr;
    if (program_->getUniformLocation(name) < 0) return nullptr;
    return template_->getGLProgramState();
}

void ColoringNode::setTemplateInt(const char* name, int value) {
    if (GLProgramState* state = templateState(name)) state->setUniformInt(name, value);
}

void ColoringNode::setTemplateVec2(const char* name, float x, float y) {
    if (GLProgramState* state = templateState(name)) state->setUniformVec2(name, Vec2(x, y));
}

void ColoringNode::setTemplateVec4(const char* name, const Color4F& value) {
    if (GLProgramState* state = templateState(name)) state->setUniformVec4(name, value);
}

void ColoringNode::setTemplateTexture(const char* name, Texture2D* texture) {
    if (GLProgramState* state = templateState(name)) state->setUniformTexture(name, texture);
}
