#pragma once

// Puts a skeleton made from fuzzed files on stage and plays everything it holds: each animation on two
// tracks, each skin, then the setup pose.

#include "FuzzSupport.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/SkeletonData.h"

namespace fuzz {

inline void playSkeleton(engine::SkeletonAnimation* node) {
    stage()->addChild(node);
    node->setPosition(engine::Vec2(320, 200));
    engine::SkeletonData* data = node->getSkeleton()->getData();
    for (std::size_t i = 0; i < data->getAnimationCount(); ++i) {
        const std::string& name = data->getAnimation(i)->getName();
        node->setAnimation(0, name, true);
        node->addAnimation(1, name, false, 0.05f);
        stepFrames(3);
    }
    for (engine::SkeletonSkin* skin : data->getSkins()) {
        node->setSkin(skin->getName());
        stepFrames(1);
    }
    node->clearTracks();
    node->setToSetupPose();
    stepFrames(1);
    node->getBoundingBox();
    node->removeFromParent();
}

} // namespace fuzz
