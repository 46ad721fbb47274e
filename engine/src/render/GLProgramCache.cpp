/*
 * Keeps GL programs by name, with one shared GLProgramState per name, behind a global instance
 * made on first use. A lookup that misses on a standard name builds the whole standard table
 * first. Shared states are made from the cached program on first request and dropped when that
 * program is replaced or removed, so a state never outlasts its program in the cache.
 */
#include "engine/render/GLProgramCache.h"


#include "engine/core/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {

// Returned by reference so that getInstance() and destroyInstance() write the same pointer; after
// a destroy, the next getInstance() makes a new cache.
GLProgramCache*& instanceSlot() {
    static GLProgramCache* instance = nullptr;
    return instance;
}

struct StandardProgram {
    const char* name;
    const char* vertex;
    const char* fragment;
};

const StandardProgram kStandardPrograms[] = {
    {kShader_PositionTextureColor, Shaders::kPositionTextureColorVert, Shaders::kPositionTextureColorFrag},
    {kShader_PositionTextureColorAlphaTest, Shaders::kPositionTextureColorVert,
     Shaders::kPositionTextureColorAlphaTestFrag},
    {kShader_PositionColor, Shaders::kPositionColorVert, Shaders::kPositionColorFrag},
    {kShader_Label, Shaders::kPositionTextureColorVert, Shaders::kLabelFrag},
};

bool isStandardName(const std::string& name) {
    for (const StandardProgram& standard : kStandardPrograms) {
        if (name == standard.name) return true;
    }
    return false;
}

} // namespace

GLProgramCache* GLProgramCache::getInstance() {
    GLProgramCache*& instance = instanceSlot();
    if (!instance) instance = new GLProgramCache();
    return instance;
}

void GLProgramCache::destroyInstance() {
    GLProgramCache*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

bool GLProgramCache::loadDefaultGLPrograms() {
    // Set before building, so a shader that fails to compile is not retried on each lookup of its
    // name.
    defaultsLoaded_ = true;
    bool allBuilt = true;
    for (const StandardProgram& standard : kStandardPrograms) {
        GLProgram* program = GLProgram::createWithByteArrays(standard.vertex, standard.fragment, standard.name);
        if (program) {
            addGLProgram(program, standard.name);
        } else {
            allBuilt = false;
        }
    }
    return allBuilt;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (!program) return;
    programs_.insert(name, program);
    // A shared state belongs to the program it was made for.
    sharedStates_.erase(name);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    GLProgram* program = programs_.at(name);
    if (!program && !defaultsLoaded_ && isStandardName(name)) {
        loadDefaultGLPrograms();
        program = programs_.at(name);
    }
    if (!program) ENGINE_LOG_WARN("shader", "no program named %s", name.c_str());
    return program;
}

// Callers asking for one name share one state, so a uniform set by one shows up for the others;
// GLProgramState::clone() gives a separate copy.
GLProgramState* GLProgramCache::getSharedGLProgramState(const std::string& name) {
    if (GLProgramState* state = sharedStates_.at(name)) return state;
    GLProgram* program = getGLProgram(name);
    if (!program) return nullptr;
    GLProgramState* state = GLProgramState::create(program);
    sharedStates_.insert(name, state);
    return state;
}

// defaultsLoaded_ stays as it is, so once the table has been loaded, getGLProgram() does not
// rebuild a standard program removed here but returns null with a warning.
void GLProgramCache::removeGLProgram(const std::string& name) {
    sharedStates_.erase(name);
    programs_.erase(name);
}

void GLProgramCache::removeAllGLPrograms() {
    sharedStates_.clear();
    programs_.clear();
    // Lets the next lookup of a standard name build the table again.
    defaultsLoaded_ = false;
}

} // namespace engine
