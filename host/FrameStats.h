#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

/// Frame figures per scene, for `--stats` and the tour's `stats` command.
///
/// Each frame adds one sample under the name of the scene that was on stage. A report gives one line per
/// scene, in the order the scenes first came on stage:
///   stats scene=NAME frames=N draw_calls=D textures=T frame_ms_p50=X frame_ms_p99=Y texture_mb=M
/// draw calls and distinct textures are the medians per frame, the frame times the engine's own CPU time
/// (the GL driver's excluded), and the texture memory the most held while the scene was on stage.
class FrameStats {
public:
    struct Sample {
        std::size_t drawCalls = 0;
        std::size_t textures = 0;
        double engineMs = 0.0;
        std::size_t textureBytes = 0;
    };

    void add(const std::string& scene, const Sample& sample);
    bool empty() const { return scenes_.empty(); }
    /// The lines for every scene recorded since the last report, which this one empties.
    std::vector<std::string> takeReport();

    /// The value at `fraction` (0 to 1) of the sorted values, nearest rank; 0 for none.
    template <typename T>
    static T percentile(std::vector<T> values, double fraction);

private:
    struct Scene {
        std::string name;
        std::vector<Sample> samples;
    };
    std::vector<Scene> scenes_;
};

} // namespace host
