#pragma once

#include <string>

namespace engine {
class Node;
}

/// What a tool hands to its logic: the model and six texts of its table row. A plain copyable record.
struct ToolBean {
    engine::Node* modelNode = nullptr; // the screen's model armature; not owned
    std::string boneName;
    std::string brushPath;
    std::string targetPath;
    std::string particle;
    std::string soundLoop;
    std::string soundClick;
};
