#include "UiTestSupport.h"

#include "engine/render/TextureCache.h"

namespace uitest {

void UiTest::TearDown() {
    gltest::GLSceneTest::TearDown();
    // Tests write pictures of one name with different contents; a cached texture would hide the new file.
    engine::TextureCache::getInstance()->removeAllTextures();
}

} // namespace uitest
