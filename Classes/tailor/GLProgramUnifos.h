#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/GLProgram.h"

/// A shader program that remembers the locations of the uniforms attached to it by name, so values can be
/// passed by name. Every setter writes to the program that is current; a name that was never attached
/// writes nothing (no other uniform is touched).
class GLProgramUnifos : public engine::GLProgram {
public:
    /// Autoreleased linked program of the two sources, or null when a stage or the link fails (logged).
    static GLProgramUnifos* createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                                 const std::string& name);

    /// Looks the uniform up in the linked program and keeps its location under `name`, replacing an earlier
    /// one; a name the program lacks is kept as not attached.
    void attachUniform(const std::string& name);
    /// The attached location of `name`, or -1 when it was never attached or the program lacks it.
    int getAttachedLocation(const std::string& name) const;

    void passUnifoValue1f(const std::string& name, float value) const;
    void passUnifoValue1i(const std::string& name, int value) const;
    /// One vector of `n` (1 to 4) floats.
    void passUnifoValueNfv(const std::string& name, const float* values, int n) const;
    /// `count` vectors of `n` (1 to 4) floats.
    void passUnifoValueNfvN(const std::string& name, const float* values, int n, int count) const;
    /// One vector of `n` (1 to 4) ints.
    void passUnifoValueNiv(const std::string& name, const int* values, int n) const;
    /// One matrix of `n` floats: 4 (2 x 2), 9 (3 x 3) or 16 (4 x 4), not transposed.
    void passUnifoValueMatrixNfv(const std::string& name, const float* values, int n) const;
    void passUnifoValueNfv(const std::string& name, const std::vector<float>& values) const;
    void passUnifoValueNiv(const std::string& name, const std::vector<int>& values) const;
    void passUnifoValueMatrixNfv(const std::string& name, const std::vector<float>& values) const;

protected:
    GLProgramUnifos() = default;

private:
    std::map<std::string, int> locations_;
};
