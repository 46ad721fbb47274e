#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Opens web addresses with the desktop's opener. Only http:// and https:// addresses with a host part and
/// no spaces or control characters pass, so nothing the opener could read as an option or a local file or
/// script reaches it.
class UrlOpener {
public:
    /// Starts a program from `argv` (argv[0] looked up on PATH) without a shell; true when it started.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    /// True when `url` may be handed to the opener.
    static bool isAllowed(const std::string& url);
    /// Runs `xdg-open url` for an allowed address; false (one log line) when refused or it cannot start.
    static bool open(const std::string& url);
    /// Replaces the spawner (tests); an empty one restores posix_spawnp.
    static void setSpawner(Spawner spawner);
};

} // namespace engine
