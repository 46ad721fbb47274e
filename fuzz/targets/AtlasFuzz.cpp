// Text atlases (.atlas): read with page pictures beside them, then drawn through a fixed skeleton that
// uses every kind of attachment (regions, meshes, weighted meshes, boxes).

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "SkeletonPlay.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/skeleton/Atlas.h"

namespace {

std::string skeletonPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::startStage();
    skeletonPath = fuzz::copyToScratch(FUZZ_SKELETON_FIXTURES "doll.json", "doll.json");
    // The page names of the seeds: the test doll's and the demo pack's characters'.
    fuzz::scratchPicture("doll.png", 64, 32);
    fuzz::scratchPicture("skeleton.png", 256, 256);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    {
        engine::AutoreleasePool pool;
        const std::string path = fuzz::scratchFile("fuzz.atlas", data, size);
        engine::RefPtr<engine::Atlas> atlas(engine::Atlas::createFromFile(path));
        if (!atlas) {
            fuzz::require(fuzz::warned(path), "a refused atlas was not logged by name");
        } else {
            for (std::size_t i = 0; i < atlas->getRegionCount(); ++i) atlas->findRegion(atlas->getRegion(i)->name);
            engine::RefPtr<engine::SkeletonAnimation> node(engine::SkeletonAnimation::create(skeletonPath, path));
            if (node) fuzz::playSkeleton(node.get());
        }
    }
    fuzz::stepFrames(1);
    return 0;
}
