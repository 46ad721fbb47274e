/*
 * Hangs lock badges and self-removing sparkles on a host node, and does nothing when the host is
 * null or the badge or sparkle cannot be created.
 */
#include "widgets/UnlockDecor.h"

#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystemQuad.h"

namespace unlockdecor {

void addBadge(engine::Node* host, const std::string& picture, int z, int tag) {
    if (!host) return;
    engine::Sprite* badge = engine::Sprite::create(picture);
    if (!badge) return;
    const engine::Size size = host->getContentSize();
    // Measured in the host's own space: a host of 200 x 100 gets its badge at (140, 20).
    badge->setPosition(size.width * 0.7f, size.height * 0.2f);
    host->addChild(badge, z, tag);
}

void playSparkle(engine::Node* host) {
    if (!host) return;
    engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kSparkleFile);
    if (!sparkle) return;
    sparkle->setDuration(kSparkleSeconds);
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setName(kSparkleName);
    const engine::Size size = host->getContentSize();
    sparkle->setPosition(size.width * 0.5f, size.height * 0.5f);
    host->addChild(sparkle, kSparkleZ);
}

} // namespace unlockdecor
