/*
 * Loads images into textures once per key and shares the result. Synchronous loads decode and
 * upload in the caller; asynchronous ones queue a job for a single worker thread, which decodes
 * only and posts a completion that uploads and calls back. Whoever runs the completion queue must
 * therefore be on the GL thread. mutex_ guards the job queue and its flags, not textures_, which
 * the worker never touches.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TextureCache*& instanceSlot() {
    static TextureCache* instance = nullptr;
    return instance;
}

} // namespace

TextureCache::TextureCache(FunctionQueue* completions) : completions_(completions ? completions : &ownCompletions_) {}

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Jobs not yet started are dropped, and their callbacks never run.
        jobs_.clear();
    }
    wake_.notify_all();
    // Joined outside the lock, because the worker takes mutex_ again after a decode and would
    // otherwise never finish.
    if (worker_.joinable()) worker_.join();
    *alive_ = false;
}

TextureCache* TextureCache::getInstance() {
    TextureCache*& instance = instanceSlot();
    if (!instance) instance = new TextureCache();
    return instance;
}

void TextureCache::destroyInstance() {
    TextureCache*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

// An empty result stands for a file that was not found; the callers test for it.
std::string TextureCache::keyFor(const std::string& name) const {
    return FileUtils::getInstance()->fullPathForFilename(name);
}

Texture2D* TextureCache::addImage(const std::string& name) {
    std::string fullPath = keyFor(name);
    if (fullPath.empty()) {
        ENGINE_LOG_WARN("texture", "file not found: %s", name.c_str());
        return nullptr;
    }
    if (Texture2D* cached = textures_.at(fullPath)) return cached;
    auto image = adoptRef(new Image());
    if (!image->initWithImageFile(fullPath)) return nullptr;
    auto texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image.get())) return nullptr;
    textures_.insert(fullPath, texture.get());
    // The local reference ends here, so the one held by the cache is what keeps the returned
    // texture alive.
    return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // A cached entry wins over the image passed in. This also covers two async requests for one
    // path: both decode, but the second completion receives the first one's texture.
    if (Texture2D* cached = textures_.at(key)) return cached;
    if (!image) {
        ENGINE_LOG_WARN("texture", "no image for %s", key.c_str());
        return nullptr;
    }
    auto texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image)) return nullptr;
    textures_.insert(key, texture.get());
    return texture.get();
}

void TextureCache::addImageAsync(const std::string& name, AsyncCallback callback) {
    // Paths are resolved here: the worker never touches FileUtils.
    std::string fullPath = keyFor(name);
    // Completions can outlive the cache in an external queue, so they check this token before
    // using the captured this.
    std::weak_ptr<bool> alive = alive_;
    if (fullPath.empty() || textures_.at(fullPath)) {
        if (fullPath.empty()) ENGINE_LOG_WARN("texture", "file not found: %s", name.c_str());
        // Hits and missing files are also answered through the queue, so the callback never runs
        // inside this call. The texture is looked up again on delivery rather than captured as a
        // pointer that might be released by then.
        completions_->post([this, alive, fullPath, callback = std::move(callback)]() {
            auto token = alive.lock();
            if (!token || !*token) return;
            if (callback) callback(fullPath.empty() ? nullptr : textures_.at(fullPath));
        });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({fullPath, std::move(callback)});
        // The thread starts with the first job; starting it under the lock keeps it from looking
        // at the queue too early.
        if (!worker_.joinable()) worker_ = std::thread([this]() { workerLoop(); });
    }
    wake_.notify_one();
}

void TextureCache::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this]() { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Marks the job that has left jobs_ but is still decoding; an empty queue alone would look
        // idle.
        busy_ = true;
        lock.unlock();

        auto image = adoptRef(new Image());
        bool decoded = image->initWithImageFileThreadSafe(job.fullPath);
        std::weak_ptr<bool> alive = alive_;
        completions_->post([this, alive, decoded, image, job = std::move(job)]() {
            auto token = alive.lock();
            if (!token || !*token) return;
            Texture2D* texture = nullptr;
            if (decoded) texture = addImage(image.get(), job.fullPath);
            if (job.callback) job.callback(texture);
        });

        // Idle is signalled only after the completion is posted, so once waitForAsyncDecodes()
        // sees an idle queue, processAsyncCompletions() can deliver every finished decode.
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void TextureCache::waitForAsyncDecodes() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this]() { return stopping_ || (jobs_.empty() && !busy_); });
}

void TextureCache::processAsyncCompletions() { completions_->runPending(); }

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as given first, since images added directly may use keys that are not file
    // paths.
    if (Texture2D* texture = textures_.at(key)) return texture;
    std::string fullPath = keyFor(key);
    return fullPath.empty() ? nullptr : textures_.at(fullPath);
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (const std::string& key : textures_.keys()) {
        // The pointer is only compared, never dereferenced, so it does not matter if an erase
        // released the texture.
        if (textures_.at(key) == texture) textures_.erase(key);
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures_.contains(key)) {
        textures_.erase(key);
        return;
    }
    std::string fullPath = keyFor(key);
    if (!fullPath.empty()) textures_.erase(fullPath);
}

void TextureCache::removeUnusedTextures() {
    for (const std::string& key : textures_.keys()) {
        // A count of 1 is the cache's own reference, so textures still in use elsewhere stay.
        if (textures_.at(key)->getReferenceCount() == 1) textures_.erase(key);
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

// Counts cached textures only, while Texture2D::getLiveBytes() covers all live ones.
std::size_t TextureCache::getTotalBytes() const {
    std::size_t total = 0;
    for (const auto& entry : textures_) total += entry.second->getMemoryBytes();
    return total;
}

} // namespace engine
