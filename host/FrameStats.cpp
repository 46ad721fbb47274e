/*
 * Collects per-frame samples in one list per scene name and boils each list down to a line of text
 * when a report is taken. Scenes are appended when first seen and never reordered, which gives the
 * report its order.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

// Takes its own copy of the values, so sorting leaves the caller's list as it was.
template <typename T>
T FrameStats::percentile(std::vector<T> values, double fraction) {
    if (values.empty()) return T();
    std::sort(values.begin(), values.end());
    // Nearest rank: the smallest value with at least `fraction` of the values at or below it.
    auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    // Ten values at 0.99 give rank 10, the largest; at 0.5, rank 5. A fraction of 0 gives rank 0,
    // which is raised to 1 so the index cannot go below the first value.
    return values[std::min(values.size(), std::max<std::size_t>(rank, 1)) - 1];
}

// The template's body is in this file, so each type used elsewhere needs its instantiation here.
template std::size_t FrameStats::percentile(std::vector<std::size_t>, double);
template double FrameStats::percentile(std::vector<double>, double);

void FrameStats::add(const std::string& scene, const Sample& sample) {
    // A run shows few scenes, and mostly the last one again.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
        if (it->name == scene) {
            it->samples.push_back(sample);
            return;
        }
    }
    scenes_.push_back({scene, {sample}});
}

std::vector<std::string> FrameStats::takeReport() {
    std::vector<std::string> lines;
    for (const Scene& scene : scenes_) {
        std::vector<std::size_t> drawCalls, textures;
        std::vector<double> times;
        std::size_t heldBytes = 0;
        for (const Sample& s : scene.samples) {
            drawCalls.push_back(s.drawCalls);
            textures.push_back(s.textures);
            times.push_back(s.engineMs);
            // Texture memory is reported as a peak, unlike the medians beside it.
            heldBytes = std::max(heldBytes, s.textureBytes);
        }
        char line[512];
        std::snprintf(line, sizeof line,
                      "stats scene=%s frames=%zu draw_calls=%zu textures=%zu frame_ms_p50=%.3f "
                      "frame_ms_p99=%.3f texture_mb=%.1f",
                      scene.name.c_str(), scene.samples.size(), percentile(drawCalls, 0.5),
                      percentile(textures, 0.5), percentile(times, 0.5), percentile(times, 0.99),
                      static_cast<double>(heldBytes) / (1024.0 * 1024.0));
        lines.emplace_back(line);
    }
    scenes_.clear();
    return lines;
}

} // namespace host
