#pragma once

// A folder under /tmp for one test, removed with its contents when the test ends.

#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace engine {
namespace test {

class ScratchDir {
public:
    ScratchDir() {
        char pattern[] = "/tmp/audio-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~ScratchDir() {
        if (path_.empty()) return;
        ::nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return std::remove(p); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    /// Ends with '/'; empty when the folder could not be made.
    const std::string& path() const { return path_; }

    /// Writes `bytes` to `relative` (folders made on the way) and returns the full path.
    std::string write(const std::string& relative, const std::string& bytes) const {
        std::string full = path_ + relative;
        for (size_t pos = path_.size(); (pos = full.find('/', pos)) != std::string::npos; ++pos) {
            ::mkdir(full.substr(0, pos).c_str(), 0755);
        }
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }

private:
    std::string path_;
};

} // namespace test
} // namespace engine
