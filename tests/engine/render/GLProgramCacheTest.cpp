/*
 * Adds a program to the shared cache under a name of its own and checks that removal takes the
 * program and its shared state, and nothing else. Counts are compared with the one taken at the
 * start, since the cache already holds other programs.
 */
#include <gtest/gtest.h>

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Shaders.h"
#include "support/GLTestSupport.h"

using namespace engine;

namespace {

class GLProgramCacheTest : public gltest::GLTest {};

TEST_F(GLProgramCacheTest, RemovingAProgramDropsItAndItsSharedStateOnly) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* program =
        GLProgram::createWithByteArrays(Shaders::kPositionTextureColorVert, Shaders::kPositionTextureColorFrag);
    ASSERT_TRUE(program);
    const std::size_t before = cache->getGLProgramCount();
    cache->addGLProgram(program, "per-object program");
    EXPECT_EQ(cache->getGLProgramCount(), before + 1);
    // This reference keeps the old state alive after removal, so a new state cannot be allocated
    // at the same address and the pointer comparison below means something.
    RefPtr<GLProgramState> shared(cache->getSharedGLProgramState("per-object program"));
    ASSERT_TRUE(shared);

    cache->removeGLProgram("per-object program");
    EXPECT_EQ(cache->getGLProgramCount(), before);
    // A program of that name again gets a state of its own, not the one of the removed program.
    cache->addGLProgram(program, "per-object program");
    EXPECT_NE(cache->getSharedGLProgramState("per-object program"), shared.get());
    cache->removeGLProgram("per-object program");

    // Removing an unknown name has to be harmless and leave the count alone.
    cache->removeGLProgram("never added");
    EXPECT_EQ(cache->getGLProgramCount(), before);
    EXPECT_TRUE(cache->getGLProgram(kShader_PositionTextureColor)) << "the others stay";
}

} // namespace
