// The cut-point file (CutPointTable): every entry of the three garment kinds read as the cutting step reads
// it, then its dots placed on a garment-sized node on stage and drawn, as the step places them.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Value.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tailor/CutPointTable.h"

namespace {

// The entries asked for: the first ones of a key, and the one past its end (a picture the file forgets).
constexpr int kReadEntries = 8;
const char* const kKeys[] = {"TOP", "BOTTOM", "DRESS"};

std::string dotPicture;

// How many entries `key` lists, when it lists any (the plain way, to know which numbers to ask for).
int entryCount(const engine::ValueMap& table, const char* key) {
    const auto found = table.find(key);
    if (found == table.end() || found->second.getType() != engine::Value::Type::VECTOR) return 0;
    return static_cast<int>(found->second.asValueVector().size());
}

void checkPoints(const std::vector<engine::Vec2>& points) {
    fuzz::require(points.size() % 2 == 0, "an entry gave half a cut line");
    fuzz::require(points.size() <= static_cast<std::size_t>(CutPointTable::kMaxPairs) * 2,
                  "more cut lines than quarters");
    const float limit = static_cast<float>(engine::Image::kMaxSide);
    for (const engine::Vec2& point : points) {
        fuzz::require(std::isfinite(point.x) && std::isfinite(point.y), "a cut point is not a finite number");
        fuzz::require(std::fabs(point.x) <= limit && std::fabs(point.y) <= limit,
                      "a cut point lies beyond any picture the game can load");
    }
}

// The dots of the cutting step: the points in a garment picture's space (520 x 720, middle at the
// step's garment point), one dot sprite each, drawn for a frame.
void showDots(const std::vector<engine::Vec2>& points) {
    engine::Layer* layer = engine::Layer::create();
    engine::Node* garment = engine::Node::create();
    garment->setContentSize(engine::Size(520, 720));
    garment->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    garment->setPosition(320, 480);
    garment->setScale(0.25f);
    layer->addChild(garment);
    fuzz::stage()->addChild(layer);
    for (const engine::Vec2& point : points) {
        engine::Sprite* dot = engine::Sprite::create(dotPicture);
        fuzz::require(dot != nullptr, "the dot picture did not load");
        dot->setPosition(garment->convertToWorldSpace(point));
        layer->addChild(dot);
    }
    fuzz::stepFrames(1);
    layer->removeFromParent();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::startStage();
    dotPicture = fuzz::scratchPicture("dot.png", 8, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    engine::AutoreleasePool pool;
    const std::string path = fuzz::scratchFile("TailorCutPoints.plist", data, size);
    const engine::ValueMap table = engine::FileUtils::getInstance()->getValueMapFromFile(path);
    for (const char* key : kKeys) {
        const int count = entryCount(table, key);
        const int last = (count < kReadEntries ? count : kReadEntries) + 1;
        for (int number = 1; number <= last; ++number) {
            fuzz::beginInput();
            const std::vector<engine::Vec2> points = CutPointTable::readPoints(path, key, number);
            checkPoints(points);
            if (points.empty()) fuzz::require(fuzz::warned(path), "an entry without cut lines was not logged");
            fuzz::require(fuzz::everyWarningHas("file broken: " + path), "a complaint about the file does not name it");
            showDots(points);
        }
    }
    return 0;
}
