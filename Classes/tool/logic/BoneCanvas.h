#pragma once

#include <string>

#include "engine/core/Vector.h"

class ScribbleArmatureNode;

namespace engine {
class Armature;
class Bone;
class Node;
} // namespace engine

/// The painting canvases that the painting logics put on the model's bones. A canvas is the bone's display
/// 0 and belongs to the bone; logics of several tools on one bone find and share it.
namespace bonecanvas {

/// The canvas `bone` shows now; null without a bone, without a display or for a display of another kind.
ScribbleArmatureNode* canvasOf(const engine::Bone* bone);

/// Attaches `canvas` to `bone` and places it where the bone's first picture lies: a canvas is centred on
/// its node, as a skin's picture is centred on its skin position, so it takes display 0's skin placement
/// (that of the file when display 0 is no skin).
void placeOnBone(ScribbleArmatureNode* canvas, engine::Bone* bone);

/// Makes a canvas of the size of the picture `target`, lying where the bone's picture lies, with its own
/// finger painting off, `target` as its target and `brush` as its brush (normal type), and makes it the
/// bone's shown display 0. Null, changing nothing, when the target picture does not load.
ScribbleArmatureNode* makeCanvas(engine::Armature* armature, engine::Bone* bone, const std::string& target,
                                 const std::string& brush);

/// As makeCanvas, but the canvas starts with the whole target picture stamped in.
ScribbleArmatureNode* makeStampedCanvas(engine::Armature* armature, engine::Bone* bone,
                                        const std::string& target, const std::string& brush);

/// Stamps the picture `target` whole into `canvas`: it becomes target and brush (normal type) and one
/// stamp lands on the canvas's centre. The brush stays the target picture afterwards.
void stampTarget(ScribbleArmatureNode* canvas, const std::string& target);

/// The canvas picture fades out while darkening to black over `seconds`; then the canvas is cleared and
/// shown at full opacity in white again, ready to be painted.
void fadeAway(ScribbleArmatureNode* canvas, float seconds);

/// Empties `results` and fades `canvas` (when there is one) away over 0.3 s.
void clearPainting(engine::Vector<engine::Node*>& results, ScribbleArmatureNode* canvas);

} // namespace bonecanvas
