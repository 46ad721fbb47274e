/*
 * Holds a set of uniform values for one GL program and sends them to GL when drawing. The setters
 * go through slot(), which checks name and type against the program and keeps the entries sorted
 * by name; they then store the value and mark the content hash dirty. apply() uploads the built-in
 * uniforms and then the stored ones. The hash, backed by a full comparison, tells whether two
 * states would draw alike.
 */
#include "engine/render/GLProgramState.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Mat4.h"
#include "engine/render/GL.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Unit 0 belongs to the node texture; the rest up to the ES 2 minimum of 8 combined units are ours.
constexpr int kMaxTextureUnit = 7;

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// Xors in each byte and then multiplies, so the result depends on byte order. The running hash is
// passed by reference, which lets several calls chain into one result.
void hashBytes(uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= kFnvPrime;
    }
}

// Works on the object's raw bytes, so T must be a plain value without padding: padding bytes could
// differ between equal values.
template <typename T>
void hashValue(uint64_t& hash, const T& value) {
    hashBytes(hash, &value, sizeof(value));
}

} // namespace

// Names are not compared: hasSameContents() has already matched the program, and within one
// program a location identifies the uniform.
bool GLProgramState::Uniform::sameValue(const Uniform& other) const {
    if (location != other.location || kind != other.kind) return false;
    switch (kind) {
    case Kind::Int: return intValue == other.intValue;
    case Kind::Texture:
        return intValue == other.intValue &&
               (texture ? texture->getName() : 0u) == (other.texture ? other.texture->getName() : 0u);
    // Compares bits, not numbers, so 0.0 and -0.0 count as different, in step with the hash, which
    // also reads the raw bytes.
    default: return std::memcmp(values, other.values, sizeof(values)) == 0;
    }
}

GLProgramState::GLProgramState(GLProgram* program) : program_(program) {}

GLProgramState::~GLProgramState() = default;

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) {
        ENGINE_LOG_WARN("shader", "no program state without a program");
        return nullptr;
    }
    auto* state = new GLProgramState(program);
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return GLProgramCache::getInstance()->getSharedGLProgramState(name);
}

// Finds the entry for a name or adds one, keeping uniforms_ sorted for the binary search. Returns
// null when the program has no such active uniform, the type does not fit or the texture units are
// used up; the setters then change nothing. Use the pointer at once, as a later insertion can move
// the entries.
GLProgramState::Uniform* GLProgramState::slot(const std::string& name, Kind kind) {
    auto it = std::lower_bound(uniforms_.begin(), uniforms_.end(), name,
                               [](const Uniform& u, const std::string& n) { return u.name < n; });
    if (it != uniforms_.end() && it->name == name) {
        if (it->kind == kind) return &*it;
        // The insertion succeeds only for a name not refused before, so a setter called every
        // frame logs once.
        if (refusedNames_.insert(name).second) {
            ENGINE_LOG_WARN("shader", "uniform %s of %s set with another type", name.c_str(),
                            program_->getName().c_str());
        }
        return nullptr;
    }
    // Indexed by the numeric value of Kind, so the order here must follow that enum.
    static const GLenum kExpected[] = {GL_INT, GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3,
                                       GL_FLOAT_VEC4, GL_FLOAT_MAT4, GL_SAMPLER_2D};
    int location = program_->getUniformLocation(name);
    GLenum type = program_->getUniformType(name);
    GLenum expected = kExpected[static_cast<int>(kind)];
    // An int may also set a bool or a sampler; for a sampler the caller picks the texture unit
    // itself.
    bool typeOk = type == expected || (kind == Kind::Int && (type == GL_BOOL || type == GL_SAMPLER_2D));
    if (location < 0 || !typeOk) {
        if (refusedNames_.insert(name).second) {
            ENGINE_LOG_WARN("shader", "%s has no %s uniform %s", program_->getName().c_str(),
                            location < 0 ? "active" : "matching", name.c_str());
        }
        return nullptr;
    }
    if (kind == Kind::Texture && nextTextureUnit_ > kMaxTextureUnit) {
        if (refusedNames_.insert(name).second) {
            ENGINE_LOG_WARN("shader", "no texture unit left for %s", name.c_str());
        }
        return nullptr;
    }
    Uniform uniform;
    uniform.name = name;
    uniform.location = location;
    uniform.kind = kind;
    // The unit stays with the entry, so setting another texture under the same name takes no
    // further unit.
    if (kind == Kind::Texture) uniform.intValue = nextTextureUnit_++;
    return &*uniforms_.insert(it, std::move(uniform));
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    if (Uniform* u = slot(name, Kind::Int)) {
        u->intValue = value;
        hashDirty_ = true;
    }
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    if (Uniform* u = slot(name, Kind::Float)) {
        u->values[0] = value;
        hashDirty_ = true;
    }
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    if (Uniform* u = slot(name, Kind::Vec2)) {
        u->values[0] = value.x;
        u->values[1] = value.y;
        hashDirty_ = true;
    }
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    if (Uniform* u = slot(name, Kind::Vec3)) {
        u->values[0] = x;
        u->values[1] = y;
        u->values[2] = z;
        hashDirty_ = true;
    }
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    if (Uniform* u = slot(name, Kind::Vec4)) {
        u->values[0] = x;
        u->values[1] = y;
        u->values[2] = z;
        u->values[3] = w;
        hashDirty_ = true;
    }
}

void GLProgramState::setUniformVec4(const std::string& name, const Color4F& value) {
    setUniformVec4(name, value.r, value.g, value.b, value.a);
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    if (Uniform* u = slot(name, Kind::Mat4)) {
        std::memcpy(u->values, value.m, sizeof(u->values));
        hashDirty_ = true;
    }
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    if (Uniform* u = slot(name, Kind::Texture)) {
        u->texture = texture;
        hashDirty_ = true;
    }
}

// use() comes first because glUniform calls write to the current program. The stored uniforms
// follow the built-in ones, so a stored value at the same location wins.
void GLProgramState::apply(const Mat4& projection) const {
    program_->use();
    program_->setUniformsForBuiltins(projection);
    bool boundTexture = false;
    for (const Uniform& u : uniforms_) {
        switch (u.kind) {
        case Kind::Int: glUniform1i(u.location, u.intValue); break;
        case Kind::Float: glUniform1f(u.location, u.values[0]); break;
        case Kind::Vec2: glUniform2fv(u.location, 1, u.values); break;
        case Kind::Vec3: glUniform3fv(u.location, 1, u.values); break;
        case Kind::Vec4: glUniform4fv(u.location, 1, u.values); break;
        case Kind::Mat4: glUniformMatrix4fv(u.location, 1, GL_FALSE, u.values); break;
        case Kind::Texture:
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.intValue));
            glBindTexture(GL_TEXTURE_2D, u.texture ? u.texture->getName() : 0);
            glUniform1i(u.location, u.intValue);
            boundTexture = true;
            break;
        }
    }
    // Leaves unit 0 active, so a later bind of the node texture does not land on the last unit
    // used here.
    if (boundTexture) glActiveTexture(GL_TEXTURE0);
}

// Cached until a setter marks it dirty. Because uniforms_ is sorted by name, two states given the
// same values in a different order hash the same.
uint64_t GLProgramState::getContentHash() const {
    if (!hashDirty_) return hash_;
    uint64_t hash = kFnvOffset;
    hashValue(hash, program_->getProgram());
    for (const Uniform& u : uniforms_) {
        hashValue(hash, u.location);
        hashValue(hash, u.kind);
        if (u.kind == Kind::Int) {
            hashValue(hash, u.intValue);
        } else if (u.kind == Kind::Texture) {
            hashValue(hash, u.intValue);
            hashValue(hash, u.texture ? u.texture->getName() : 0u);
        } else {
            hashBytes(hash, u.values, sizeof(u.values));
        }
    }
    hash_ = hash;
    hashDirty_ = false;
    return hash_;
}

bool GLProgramState::hasSameContents(const GLProgramState& other) const {
    if (this == &other) return true;
    if (program_.get() != other.program_.get() || uniforms_.size() != other.uniforms_.size()) return false;
    // Different hashes settle the matter cheaply; equal ones may be a collision, so the loop below
    // still compares the values.
    if (getContentHash() != other.getContentHash()) return false;
    for (std::size_t i = 0; i < uniforms_.size(); ++i) {
        if (!uniforms_[i].sameValue(other.uniforms_[i])) return false;
    }
    return true;
}

// True when the vertex stage is the standard one and no stored uniform replaces the projection,
// which apply() would let win over the built-in matrix.
bool GLProgramState::keepsVertexPositions() const {
    if (!program_->hasStandardVertexStage()) return false;
    int projection = program_->getProjectionLocation();
    for (const Uniform& u : uniforms_) {
        if (u.location == projection) return false;
    }
    return true;
}

// refusedNames_ is not copied, so the clone logs a refused name once more.
GLProgramState* GLProgramState::clone() const {
    auto* copy = new GLProgramState(program_.get());
    copy->uniforms_ = uniforms_;
    // The copied textures keep their units, so the counter must come along or a new texture would
    // be given a unit already in use.
    copy->nextTextureUnit_ = nextTextureUnit_;
    copy->autorelease();
    return copy;
}

} // namespace engine
