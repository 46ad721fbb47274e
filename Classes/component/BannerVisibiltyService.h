#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

/// Watches the running scene for nodes of listed classes (by run-time type name) every 0.05 s while started.
/// The game registers no class and never starts it.
///
/// A scan neither matches nor enters plain nodes, widget buttons and widget layouts, so a listed class below
/// one of them is not found.
class BannerVisibiltyService {
public:
    static constexpr float kInterval = 0.05f;
    static constexpr const char* kScheduleKey = "BannerVisibiltyService";

    /// The one instance, made on the first call.
    static BannerVisibiltyService* getInstance();
    /// Stops and deletes the instance, if there is one.
    static void purge();

    /// Appends every name in order (duplicates are kept); the names are `typeid(...).name()` texts.
    void registerNodeClassWithOutBanner(const std::vector<std::string>& classNames);
    /// Scans every 0.05 s from now on, then lists the names.
    void start();
    /// Removes every scheduler entry of the service.
    void stop();

    /// One scan of the running scene, if there is one.
    void _schedule(float seconds);
    /// Sets found when `node` or a node below it (outside skipped classes) is of a listed class.
    void _checkNode(engine::Node* node);
    /// Logs each name of both lists.
    void _print();

    /// What the last scan found.
    bool isFound() const { return found_; }
    const std::vector<std::string>& getNodesWithOutBanner() const { return nodesWithOutBanner_; }

private:
    BannerVisibiltyService() = default;
    ~BannerVisibiltyService();

    static BannerVisibiltyService* instance_;

    bool found_ = false;
    std::vector<std::string> nodesWithBanner_;
    std::vector<std::string> nodesWithOutBanner_;
};
