#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Map.h"

namespace engine {

class GLProgram;
class GLProgramState;

/// Names of the standard programs.
inline constexpr const char kShader_PositionTextureColor[] = "ShaderPositionTextureColor";
inline constexpr const char kShader_PositionTextureColorAlphaTest[] = "ShaderPositionTextureColorAlphaTest";
inline constexpr const char kShader_PositionColor[] = "ShaderPositionColor";
inline constexpr const char kShader_Label[] = "ShaderLabel";

/// Linked programs by name, for the current GL context. The standard programs are built by
/// `loadDefaultGLPrograms`, or on the first request for one of their names.
class GLProgramCache {
public:
    GLProgramCache() = default;
    ~GLProgramCache() = default;
    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    /// The cache of the current context.
    static GLProgramCache* getInstance();
    /// Drops the instance and its programs; call while the context is still current.
    static void destroyInstance();

    /// Compiles the standard programs, replacing any under their names. False when one fails (it logs).
    bool loadDefaultGLPrograms();
    /// Stores `program` under `name`, replacing (and releasing) what was there.
    void addGLProgram(GLProgram* program, const std::string& name);
    /// The program under `name`, or null with one log line.
    GLProgram* getGLProgram(const std::string& name);
    /// The one state shared by every user of the program `name` that sets no uniforms of its own.
    GLProgramState* getSharedGLProgramState(const std::string& name);
    /// Drops the program under `name` and its shared state; nothing happens when there is none. Programs
    /// built per object (named after the object) are removed with their owner so the cache does not grow.
    void removeGLProgram(const std::string& name);
    void removeAllGLPrograms();
    std::size_t getGLProgramCount() const { return programs_.size(); }

private:
    Map<std::string, GLProgram*> programs_;
    Map<std::string, GLProgramState*> sharedStates_;
    bool defaultsLoaded_ = false;
};

} // namespace engine
