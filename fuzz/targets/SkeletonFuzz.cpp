// Skeleton files (.json) read against a fixed atlas with a real page picture, then played on stage.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "SkeletonPlay.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"

namespace {

// Set once at start-up and then read by every input, so only the skeleton file varies.
std::string atlasPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::startStage();
    // The macro is joined to the name at compile time, so it must be a string literal that ends in
    // a path separator.
    atlasPath = fuzz::copyToScratch(FUZZ_SKELETON_FIXTURES "doll.atlas", "doll.atlas");
    fuzz::scratchPicture("doll.png", 64, 32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    {
        engine::AutoreleasePool pool;
        const std::string path = fuzz::scratchFile("fuzz.json", data, size);
        engine::RefPtr<engine::SkeletonAnimation> node(engine::SkeletonAnimation::create(path, atlasPath));
        if (!node) {
            fuzz::require(fuzz::warned("skeleton file broken: " + path), "a refused skeleton file was not logged by name");
        } else {
            fuzz::playSkeleton(node.get());
        }
    }
    // One more frame after the node reference and the pool are gone, so a leftover use of the
    // skeleton shows within its own input.
    fuzz::stepFrames(1);
    return 0;
}
