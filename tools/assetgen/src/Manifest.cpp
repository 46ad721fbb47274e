/*
 * Collects paths with the functions that make their contents, and later runs those functions on
 * several threads and writes the results. Adding an entry draws nothing, so whatever a function
 * refers to must live until writing is done, and data shared between functions must only be read.
 * Faults reported while collecting do not stop the writing; they are added to its result.
 */
#include "Manifest.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

namespace assetgen {
namespace {

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool writeEntry(const Manifest::Entry& entry, const std::filesystem::path& target) {
    std::error_code ec;
    // Several workers may ask for the same folder; one that already exists is not an error.
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) return false;
    if (entry.picture) {
        const Canvas canvas = entry.picture();
        // The ending is compared by exact case, so ".JPG" would be written as PNG.
        return endsWith(entry.path, ".jpg") ? canvas.writeJpg(target.string()) : canvas.writePng(target.string());
    }
    const std::string data = entry.bytes();
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // A file that could not be opened also ends up here as a failure.
    return static_cast<bool>(out);
}

}  // namespace

void Manifest::addPicture(std::string path, DrawPicture draw) { entries_.push_back({std::move(path), std::move(draw), {}}); }

void Manifest::addFile(std::string path, MakeBytes make) { entries_.push_back({std::move(path), {}, std::move(make)}); }

void Manifest::reportError(const std::string& message) {
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
    ++errors_;
}

int Manifest::writeAll(const std::filesystem::path& root, const std::string& only) const {
    std::vector<const Entry*> work;
    for (const Entry& e : entries_) {
        if (only.empty() || e.path.compare(0, only.size(), only) == 0) work.push_back(&e);
    }
    // Every picture is drawn from its own seed, so the order of the workers changes no byte.
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex report;
    auto worker = [&] {
        // The atomic counter hands each index to one worker, so no entry is made twice.
        for (size_t i = next++; i < work.size(); i = next++) {
            if (!writeEntry(*work[i], root / work[i]->path)) {
                std::lock_guard<std::mutex> lock(report);
                std::fprintf(stderr, "assetgen: cannot write %s\n", work[i]->path.c_str());
                ++failures;
            }
        }
    };
    // The thread count may be reported as 0 when unknown; one worker still runs then.
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    return failures + errors_;
}

}  // namespace assetgen
