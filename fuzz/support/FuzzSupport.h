#pragma once

// What every fuzz target shares: a quiet log, scratch files for readers that take a file name, the demo
// pack as resource root, and one small headless GL view for readers that make textures.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

namespace fuzz {

/// Keeps log lines off standard error unless FUZZ_VERBOSE is set (the readers log each broken input, which
/// would drown the fuzzer's own output) and remembers the warnings of the current input.
void quietLogs();

/// Forgets the warnings remembered so far; call at the start of each input.
void beginInput();

/// True when a warning or error since `beginInput` contains `text`.
bool warned(const std::string& text);

/// Points the file layer at the demo pack ($FUZZ_ASSETS) when there is one, so names in a seed find real
/// pictures; without it every picture is missing, which the readers must stand as well.
void useDemoPack();

/// Makes the director draw an empty running scene on a small headless view, for readers whose nodes go on
/// stage; aborts when EGL is missing here.
void startStage();

/// The running scene of `startStage`.
engine::Scene* stage();

/// Writes `size` bytes to a scratch file named `name` (an extension the reader may look at included) in
/// a folder of this process, and returns its absolute path. The same name is overwritten by the next call.
std::string scratchFile(const std::string& name, const uint8_t* data, std::size_t size);

/// Copies the file at `from` into the scratch folder as `name`; its path. Aborts when `from` is missing.
std::string copyToScratch(const std::string& from, const std::string& name);

/// Writes a `width` x `height` PNG of four coloured quarters into the scratch folder as `name`; its path.
std::string scratchPicture(const std::string& name, int width, int height);

/// The process's scratch folder, ending with '/'.
const std::string& scratchFolder();

/// Runs `frames` director frames of 1/60 s (scheduler, actions, drawing), then aborts when GL reports an
/// error: a reader must not hand GL values it refuses.
void stepFrames(int frames);

/// Aborts with `what` when `condition` is false: a broken promise of the reader, found like a crash.
void require(bool condition, const char* what);

} // namespace fuzz
