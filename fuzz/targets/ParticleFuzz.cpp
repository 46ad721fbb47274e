// Particle files (.plist): an emitter made from the file, run on stage for a second of frames in each
// position type, then stopped.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/render/TextureCache.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::useDemoPack();
    fuzz::startStage();
    // The texture name of the seeds, found beside the definition.
    fuzz::scratchPicture("map_enter4.png", 32, 32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    {
        engine::AutoreleasePool pool;
        const std::string path = fuzz::scratchFile("fuzz.plist", data, size);
        engine::RefPtr<engine::ParticleSystem> system(engine::ParticleSystemQuad::create(path));
        if (!system) {
            fuzz::require(fuzz::warned("particle file broken: " + path), "a refused particle file was not logged by name");
        } else {
            fuzz::stage()->addChild(system.get());
            for (auto type : {engine::ParticleSystem::PositionType::FREE, engine::ParticleSystem::PositionType::RELATIVE,
                              engine::ParticleSystem::PositionType::GROUPED}) {
                system->setPositionType(type);
                system->resetSystem();
                fuzz::stepFrames(20);
            }
            system->stopSystem();
            fuzz::stepFrames(2);
            system->removeFromParent();
        }
    }
    fuzz::stepFrames(1);
    // An embedded picture is cached under the definition's path, which every input shares: let each input
    // decode its own.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    return 0;
}
