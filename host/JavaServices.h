#pragma once

#include <string>

namespace host {

/// The Java half of the desktop app: a VM started in-process with the desktop services jar, which
/// registers every platform service with the game library as the device's activity does.
class JavaServices {
public:
    /// Starts the VM with `programFolder`/game-services.jar and calls DesktopServices.start. The game runs
    /// on without Java (one log line saying why) when the jar is missing, the VM cannot start, or an
    /// address-sanitized build runs without the signal settings the VM needs.
    static bool start(const std::string& programFolder, const std::string& resourceRoot,
                      const std::string& storageFolder = std::string());
};

} // namespace host
