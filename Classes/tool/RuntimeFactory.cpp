#include "tool/RuntimeFactory.h"

RuntimeFactory* RuntimeFactory::getInstance() {
    // Registration runs during library loading, in any order of files: the first caller makes the table.
    static RuntimeFactory* instance = new RuntimeFactory();
    return instance;
}

void RuntimeFactory::registRuntime(const std::string& name, RuntimeCreator creator) {
    if (creator == nullptr) return;
    creators_.emplace(name, creator);
}

engine::Ref* RuntimeFactory::getRuntimeByName(const std::string& name) const {
    auto found = creators_.find(name);
    return found == creators_.end() ? nullptr : found->second();
}

CreateDynamic::CreateDynamic(const std::string& name, RuntimeCreator creator) {
    RuntimeFactory::getInstance()->registRuntime(name, creator);
}
