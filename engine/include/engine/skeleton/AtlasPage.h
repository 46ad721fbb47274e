#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// One picture of a text atlas and how to sample it. The texture (the renderer object) may be replaced:
/// regions of the page then draw the new texture.
class AtlasPage : public Ref {
public:
    enum class Filter {
        Nearest,
        Linear,
        MipMapNearestNearest,
        MipMapLinearNearest,
        MipMapNearestLinear,
        MipMapLinearLinear
    };
    enum class Wrap { ClampToEdge, Repeat };

    /// An empty page, autoreleased.
    static AtlasPage* create(const std::string& name = std::string());

    /// The picture's name as the atlas gives it (relative to the atlas file's folder).
    std::string name;
    /// The pixel format the atlas names ("RGBA8888" unless given); informational.
    std::string format = "RGBA8888";
    Filter minFilter = Filter::Linear;
    Filter magFilter = Filter::Linear;
    Wrap uWrap = Wrap::ClampToEdge;
    Wrap vWrap = Wrap::ClampToEdge;
    /// The page size in pixels; texture coordinates of its regions are fractions of it.
    int width = 0;
    int height = 0;
    /// The texture drawn for the page's regions; null draws nothing.
    RefPtr<Texture2D> rendererObject;

    Texture2D* getTexture() const { return rendererObject.get(); }

private:
    AtlasPage() = default;
};

} // namespace engine
