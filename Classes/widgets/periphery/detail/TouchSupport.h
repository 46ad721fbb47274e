#pragma once

#include <functional>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Sprite;
class Touch;
} // namespace engine

namespace periphery {

using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
using TouchPhase = std::function<void(engine::Touch*, engine::Event*)>;

/// A one-by-one touch listener with the given handlers (empty ones stay unset), registered at `node`'s
/// scene-graph priority. The dispatcher holds it; the returned pointer is for the owner to remove it.
engine::EventListenerTouchOneByOne* listenOneByOne(engine::Node* node, bool swallow, TouchBegan began,
                                                   TouchPhase moved, TouchPhase ended, TouchPhase cancelled);

/// Takes `listener` out of the dispatcher of `node`; null is ignored.
void stopListening(engine::Node* node, engine::EventListenerTouchOneByOne* listener);

/// The touch's location in the space of `node`'s parent (world points when it has none).
engine::Vec2 locationInParent(const engine::Node* node, const engine::Touch* touch);
/// The same for the touch's previous location.
engine::Vec2 previousLocationInParent(const engine::Node* node, const engine::Touch* touch);

/// Initialises `sprite` with the whole picture `file` through the texture cache; false (the cache logs
/// the file) when it cannot be loaded.
bool initWithPictureFile(engine::Sprite* sprite, const std::string& file);

/// True when `node` is null, or when it and every ancestor are visible.
bool isAncestorsVisible(const engine::Node* node);

} // namespace periphery
