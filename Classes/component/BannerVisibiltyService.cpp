/*
 * Looks through the running scene on a timer for nodes of registered classes and keeps the answer
 * as one flag. Starting hooks _schedule into the director's scheduler with the service as target;
 * a tick clears the flag and _checkNode walks the tree depth first until a match sets it. Class
 * names are compared as exact typeid texts.
 */
#include "component/BannerVisibiltyService.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

constexpr const char* kTag = "BannerVisibiltyService";

// Containers of the engine and the widget kit: neither matched nor entered.
const std::vector<std::string>& skippedClasses() {
    // These are names of exact types: a class derived from one of them has its own name, so it can
    // be matched and entered.
    static const std::vector<std::string> names = {
        typeid(engine::Node).name(), typeid(engine::ui::Button).name(), typeid(engine::ui::Layout).name()};
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

BannerVisibiltyService* BannerVisibiltyService::instance_ = nullptr;

BannerVisibiltyService* BannerVisibiltyService::getInstance() {
    if (instance_ == nullptr) instance_ = new BannerVisibiltyService();
    return instance_;
}

void BannerVisibiltyService::purge() {
    if (instance_ == nullptr) return;
    // The scheduled lambda captures this pointer, so the entry has to go before the object is
    // deleted.
    instance_->stop();
    delete instance_;
    instance_ = nullptr;
}

BannerVisibiltyService::~BannerVisibiltyService() = default;

void BannerVisibiltyService::registerNodeClassWithOutBanner(const std::vector<std::string>& classNames) {
    nodesWithOutBanner_.insert(nodesWithOutBanner_.end(), classNames.begin(), classNames.end());
}

void BannerVisibiltyService::start() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { _schedule(dt); }, this,
                                                              kInterval, false, kScheduleKey);
    _print();
}

void BannerVisibiltyService::stop() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void BannerVisibiltyService::_schedule(float /*seconds*/) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene the flag keeps the result of the scan before.
    if (scene == nullptr) return;
    found_ = false;
    _checkNode(scene);
}

void BannerVisibiltyService::_checkNode(engine::Node* node) {
    if (found_ || node == nullptr) return;
    const std::string name = typeid(*node).name();
    // Skipping is tested first, so registering one of the skipped names has no effect.
    if (contains(skippedClasses(), name)) return;
    if (contains(nodesWithOutBanner_, name)) {
        found_ = true;
        return;
    }
    // After a match the remaining calls return at their first line, which ends the walk early.
    for (engine::Node* child : node->getChildren()) _checkNode(child);
}

void BannerVisibiltyService::_print() {
    for (const std::string& name : nodesWithBanner_) {
        ENGINE_LOG_INFO(kTag, "%s : %s", "_print", ("nodeWithBanner:" + name).c_str());
    }
    for (const std::string& name : nodesWithOutBanner_) {
        ENGINE_LOG_INFO(kTag, "%s : %s", "_print", ("nodeWithOutBanner:" + name).c_str());
    }
}
