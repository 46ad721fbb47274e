/*
 * Spaces points evenly along a line of joined legs by measuring its whole length and then walking
 * the legs once.
 */
#include "FingerPath.h"

#include <algorithm>

namespace host {

std::vector<engine::Vec2> walkEvenly(const std::vector<engine::Vec2>& path, long moves) {
    std::vector<engine::Vec2> out;
    if (path.size() < 2 || moves < 1) return out;
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += path[i].distance(path[i - 1]);
    std::size_t leg = 1;
    float walked = 0.0f; // length of the legs before `leg`
    for (long i = 1; i <= moves; ++i) {
        const float goal = total * static_cast<float>(i) / static_cast<float>(moves);
        // For (0,0), (10,0), (10,30) in 4 moves the goals are 10, 20, 30 and 40; goal 20 passes
        // the first leg and lands a third of the way along the second, at (10,10).
        while (leg + 1 < path.size() && walked + path[leg].distance(path[leg - 1]) < goal) {
            walked += path[leg].distance(path[leg - 1]);
            ++leg;
        }
        const float length = path[leg].distance(path[leg - 1]);
        // Repeated points make a leg of no length, which must not be divided by.
        const float t = length > 0.0f ? std::min(1.0f, (goal - walked) / length) : 1.0f;
        out.push_back(i == moves ? path.back() : path[leg - 1] + (path[leg] - path[leg - 1]) * t);
    }
    return out;
}

} // namespace host
