#pragma once

// Private to the platform module: reads a whole file given by its real path.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {
namespace detail {

/// Fills `out` (a std::string or byte vector) with the file's bytes; false with `fault` set when it cannot.
template <typename Bytes>
bool readWhole(const std::string& path, Bytes& out, std::string& fault) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        fault = std::strerror(errno);
        return false;
    }
    out.clear();
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.insert(out.end(), buffer, buffer + n);
    bool ok = !std::ferror(file);
    if (!ok) fault = std::strerror(errno);
    std::fclose(file);
    return ok;
}

} // namespace detail
} // namespace engine
