#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

struct Mat4;

/// A linked GLSL ES vertex + fragment program with the engine's fixed attribute locations.
///
/// Standard stage: vertices arrive in world coordinates, so the vertex shader only applies "u_PMatrix";
/// the node texture is the sampler "u_texture" on unit 0.
class GLProgram : public Ref {
public:
    static constexpr unsigned int kVertexAttribPosition = 0;
    static constexpr unsigned int kVertexAttribTexCoord = 1;
    static constexpr unsigned int kVertexAttribColor = 2;
    static constexpr const char* kAttributeNamePosition = "a_position";
    static constexpr const char* kAttributeNameTexCoord = "a_texCoord";
    static constexpr const char* kAttributeNameColor = "a_color";
    static constexpr const char* kUniformPMatrix = "u_PMatrix";
    static constexpr const char* kUniformSampler = "u_texture";

    GLProgram() = default;
    ~GLProgram() override;

    /// Autoreleased program of the two sources, or null when either stage or the link fails.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                           const std::string& name = "(inline)");
    /// Autoreleased program of two shader files found through FileUtils, or null.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    /// Compiles and links. A fragment source without its own float precision gets "precision mediump
    /// float;". False with one log line naming `name` and quoting the GL log when a stage or the link fails;
    /// a program that was already linked stays as it was.
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource,
                            const std::string& name = "(inline)");

    /// The uniform's location, or -1 when the program has no such active uniform.
    int getUniformLocation(const std::string& name) const;
    /// The GL type (GL_FLOAT_VEC4, GL_SAMPLER_2D, ...) of an active uniform, or 0.
    unsigned int getUniformType(const std::string& name) const;
    /// Makes this the current GL program.
    void use() const;
    /// Sets "u_PMatrix" to `projection` and "u_texture" to unit 0, where the program has them. Call after
    /// `use`.
    void setUniformsForBuiltins(const Mat4& projection) const;

    // Direct uniform writes for the current program; a location of -1 is ignored as in GL.
    void setUniformLocationWith1i(int location, int value) const;
    void setUniformLocationWith1f(int location, float value) const;
    void setUniformLocationWith2f(int location, float x, float y) const;
    void setUniformLocationWith3f(int location, float x, float y, float z) const;
    void setUniformLocationWith4f(int location, float x, float y, float z, float w) const;
    void setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned int count = 1) const;
    /// `count` vectors of `components` (1 to 4) floats; another component count writes nothing.
    void setUniformLocationWithFloats(int location, int components, const float* values,
                                      unsigned int count = 1) const;
    /// `count` vectors of `components` (1 to 4) ints; another component count writes nothing.
    void setUniformLocationWithInts(int location, int components, const int* values, unsigned int count = 1) const;
    /// `count` square matrices of `side` (2, 3 or 4) columns, not transposed; another side writes nothing.
    void setUniformLocationWithMatrices(int location, int side, const float* values, unsigned int count = 1) const;
    /// Reads the current value of the uniform at `location` into `out` (room for 16 floats); false for -1.
    bool getUniformFloats(int location, float* out) const;

    /// The GL program name; 0 until linked.
    unsigned int getProgram() const { return program_; }
    const std::string& getName() const { return name_; }
    /// True when the vertex stage is one of the engine's own (Shaders): a vertex lands where "u_PMatrix"
    /// puts its "a_position", so the renderer may reason about where a draw covers the target.
    bool hasStandardVertexStage() const { return standardVertexStage_; }
    /// True when both stages are the standard sprite ones (Shaders::kPositionTextureColor*): the texel
    /// times the vertex colour.
    bool isTexelTimesColor() const { return texelTimesColor_; }
    /// The location of "u_PMatrix", or -1.
    int getProjectionLocation() const { return pMatrixLocation_; }

    /// The fragment source as compiled: with the precision line added when it had none.
    static std::string withPrecisionPrologue(const std::string& fragmentSource);

    /// How many linked programs exist in this process now, cached or not (render thread only).
    static std::size_t getLiveCount();

private:
    struct Uniform {
        int location;
        unsigned int type;
    };

    unsigned int program_ = 0;
    std::string name_;
    std::unordered_map<std::string, Uniform> uniforms_;
    int pMatrixLocation_ = -1;
    int samplerLocation_ = -1;
    bool standardVertexStage_ = false;
    bool texelTimesColor_ = false;
};

} // namespace engine
