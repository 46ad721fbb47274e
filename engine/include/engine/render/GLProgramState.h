#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace engine {

class GLProgram;
class Texture2D;
struct Color4F;
struct Mat4;
struct Vec2;

/// A program plus the uniform values one drawing uses with it. The renderer applies a state once per batch
/// and merges draws whose states hold the same program and the same values (see `getContentHash`).
///
/// Uniforms are read when the batch is drawn, not when a command is queued. A name the program lacks, or a
/// value of the wrong type, is refused with one log line per name.
class GLProgramState : public Ref {
public:
    /// Autoreleased state for `program`, or null when it is null.
    static GLProgramState* create(GLProgram* program);
    /// The shared state of a program in GLProgramCache (null when there is none). Shared states are meant
    /// to stay empty: a node that sets uniforms makes its own with `create`.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return program_.get(); }

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformVec4(const std::string& name, const Color4F& value);
    void setUniformMat4(const std::string& name, const Mat4& value);
    /// Binds `texture` to the sampler `name` on its own unit, 1 and up (unit 0 is the node texture).
    /// The state keeps a reference to the texture.
    void setUniformTexture(const std::string& name, Texture2D* texture);

    /// Uses the program, sets the built-in uniforms for `projection`, then every stored value.
    void apply(const Mat4& projection) const;

    /// A hash of the program and every stored value; equal contents give equal hashes.
    uint64_t getContentHash() const;
    /// True when both hold the same program and the same values.
    bool hasSameContents(const GLProgramState& other) const;
    std::size_t getUniformCount() const { return uniforms_.size(); }
    /// True when vertices land where the projection puts them: a standard vertex stage and no stored value
    /// for "u_PMatrix".
    bool keepsVertexPositions() const;

    /// A new autoreleased state with the same program and values.
    GLProgramState* clone() const;

private:
    enum class Kind : uint8_t { Int, Float, Vec2, Vec3, Vec4, Mat4, Texture };
    struct Uniform {
        std::string name;
        int location = -1;
        Kind kind = Kind::Float;
        int intValue = 0;
        float values[16] = {};
        RefPtr<Texture2D> texture;
        bool sameValue(const Uniform& other) const;
    };

    explicit GLProgramState(GLProgram* program);
    Uniform* slot(const std::string& name, Kind kind);

    RefPtr<GLProgram> program_;
    std::vector<Uniform> uniforms_;  // sorted by name, so equal contents hash equally
    int nextTextureUnit_ = 1;
    std::unordered_set<std::string> refusedNames_;
    mutable uint64_t hash_ = 0;
    mutable bool hashDirty_ = true;
};

} // namespace engine
