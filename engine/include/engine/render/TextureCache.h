#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/FunctionQueue.h"
#include "engine/core/Map.h"

namespace engine {

class Image;
class Texture2D;

/// Textures by key (the full path for files), for one GL context and its thread.
///
/// `addImageAsync` decodes on a worker thread and uploads on the render thread: the upload and the callback
/// run in `processAsyncCompletions`, which the director calls once per frame.
class TextureCache {
public:
    using AsyncCallback = std::function<void(Texture2D*)>;

    /// Completions go to `completions` when given (drained by its owner or `processAsyncCompletions`),
    /// else to a queue of the cache's own.
    explicit TextureCache(FunctionQueue* completions = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The cache of the current context.
    static TextureCache* getInstance();
    /// Drops the instance and its textures; call while the context is still current.
    static void destroyInstance();

    /// The texture of the picture `name` (search-path name or absolute path), cached by full path. Null
    /// with one log line when the file is missing or cannot be decoded.
    Texture2D* addImage(const std::string& name);
    /// Makes (or returns the cached) texture of `image` under `key`, used as given.
    Texture2D* addImage(Image* image, const std::string& key);
    /// Loads `name` without blocking: `callback` gets the texture (null on failure) during a later
    /// `processAsyncCompletions`, never from inside this call.
    void addImageAsync(const std::string& name, AsyncCallback callback);
    /// Uploads finished decodes and runs their callbacks; render thread only.
    void processAsyncCompletions();
    /// Blocks until the worker has decoded everything asked of it so far (the uploads still wait for
    /// `processAsyncCompletions`). For shutdown and tests.
    void waitForAsyncDecodes();

    /// The texture under `key`: a name as given to addImage, or a full path.
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops the textures nobody else holds a reference to.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }
    /// The GL memory of the cached textures in bytes.
    std::size_t getTotalBytes() const;

private:
    struct Job {
        std::string fullPath;
        AsyncCallback callback;
    };
    void workerLoop();
    std::string keyFor(const std::string& name) const;

    Map<std::string, Texture2D*> textures_;
    FunctionQueue ownCompletions_;
    FunctionQueue* completions_;
    // Completions posted to a queue that outlives the cache check this before touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine
