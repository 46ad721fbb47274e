#pragma once

namespace host {

/// Ends the run's engine: drops the scenes and the sound, releases what lives in the GL context (fonts,
/// sprite frames, textures, programs) while it is still current, then ends the view and forgets the view
/// factory.
void shutDownEngine();

} // namespace host
