#pragma once

#include <string>

namespace engine {
class Node;
}

/// The lock badge and the unlock sparkle that the design widgets put on their rewarded items.
namespace unlockdecor {

/// Child tag of the lock badge on a strip's or a bar's button.
constexpr int kBarBadgeTag = 1111101;
/// The sparkle that plays where a badge went, and how long it emits.
constexpr const char* kSparkleFile = "particle/signature.plist";
constexpr float kSparkleSeconds = 1.5f;
/// Its node name, so a tour can wait for an unlock.
constexpr const char* kSparkleName = "unlock_sparkle";
/// Local z of the sparkle in the button.
constexpr int kSparkleZ = 50;

/// Adds a sprite of `picture` to `host` at (0.7 x width, 0.2 x height) of the host, at `z` with `tag`.
/// A picture that cannot be loaded (logged by the loader) adds nothing.
void addBadge(engine::Node* host, const std::string& picture, int z, int tag);
/// Plays the sparkle for 1.5 s at the centre of `host`, in it at z 50; it goes once its last spark has
/// died. A missing sparkle file (logged by the loader) plays nothing.
void playSparkle(engine::Node* host);

} // namespace unlockdecor
