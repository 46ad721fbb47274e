/*
 * Passes uniform values to a shader program by name instead of by location. attachUniform stores
 * locations in one map once the program has linked, and the setters read that map before they call
 * the engine's location-based setters. A name therefore has to be attached before a value is
 * passed, or the value is dropped without a message.
 */
#include "tailor/GLProgramUnifos.h"

namespace {

// Turns a count of floats into the side of a square matrix, so 9 floats give 3; a count other than
// 4, 9 or 16 gives 0.
int matrixSide(int n) {
    switch (n) {
        case 4: return 2;
        case 9: return 3;
        case 16: return 4;
        default: return 0;
    }
}

} // namespace

GLProgramUnifos* GLProgramUnifos::createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                                       const std::string& name) {
    auto* program = new GLProgramUnifos();
    if (!program->initWithByteArrays(vertexSource, fragmentSource, name)) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

void GLProgramUnifos::attachUniform(const std::string& name) {
    // Locations belong to one link of the program, so a new link calls for attaching the names
    // again.
    locations_[name] = getUniformLocation(name);
}

int GLProgramUnifos::getAttachedLocation(const std::string& name) const {
    // Looks up with find, since operator[] would add an unknown name with the value 0 and cannot
    // be used on a const map.
    auto found = locations_.find(name);
    return found == locations_.end() ? -1 : found->second;
}

// Every setter goes through the attached location: -1 (never attached, or not in the program) is a write
// that GL ignores, never location 0, which belongs to some other uniform.

void GLProgramUnifos::passUnifoValue1f(const std::string& name, float value) const {
    const int location = getAttachedLocation(name);
    if (location >= 0) setUniformLocationWith1f(location, value);
}

void GLProgramUnifos::passUnifoValue1i(const std::string& name, int value) const {
    const int location = getAttachedLocation(name);
    if (location >= 0) setUniformLocationWith1i(location, value);
}

void GLProgramUnifos::passUnifoValueNfv(const std::string& name, const float* values, int n) const {
    passUnifoValueNfvN(name, values, n, 1);
}

void GLProgramUnifos::passUnifoValueNfvN(const std::string& name, const float* values, int n, int count) const {
    const int location = getAttachedLocation(name);
    // A count below 1 is stopped here, before the cast to unsigned could turn -1 into a huge
    // number.
    if (location < 0 || values == nullptr || count < 1) return;
    setUniformLocationWithFloats(location, n, values, static_cast<unsigned int>(count));
}

void GLProgramUnifos::passUnifoValueNiv(const std::string& name, const int* values, int n) const {
    const int location = getAttachedLocation(name);
    if (location < 0 || values == nullptr) return;
    setUniformLocationWithInts(location, n, values);
}

void GLProgramUnifos::passUnifoValueMatrixNfv(const std::string& name, const float* values, int n) const {
    const int location = getAttachedLocation(name);
    if (location < 0 || values == nullptr) return;
    setUniformLocationWithMatrices(location, matrixSide(n), values);
}

void GLProgramUnifos::passUnifoValueNfv(const std::string& name, const std::vector<float>& values) const {
    // The vector's length becomes n, so three floats are sent as one vector of three, not as three
    // values.
    passUnifoValueNfv(name, values.data(), static_cast<int>(values.size()));
}

void GLProgramUnifos::passUnifoValueNiv(const std::string& name, const std::vector<int>& values) const {
    passUnifoValueNiv(name, values.data(), static_cast<int>(values.size()));
}

void GLProgramUnifos::passUnifoValueMatrixNfv(const std::string& name, const std::vector<float>& values) const {
    passUnifoValueMatrixNfv(name, values.data(), static_cast<int>(values.size()));
}
