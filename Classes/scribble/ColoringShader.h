#pragma once

/// The region fill's fragment stage (GLSL ES), linked with the engine's standard sprite vertex stage: keeps
/// the template pixels of the touched colour and paints them flat or with a gradient across the region's
/// bounding box, read from the bounds texture at the region colour's red and green.
extern const char* const Coloring_frag;
