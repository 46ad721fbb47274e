#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/moregame/MoreGameAnimationType.h"

class VMQMoreGameDelegate;

/// The cross-promotion facade: opens the service's screen, starts it, hands out the local paths of its
/// downloaded pictures, and passes its "pictures downloaded" notice on to the delegate.
class VMQMoreGameManager {
public:
    static VMQMoreGameManager* getInstance();

    /// `parameters` may be null.
    void show(MoreGameAnimationType type, const std::map<std::string, std::string>* parameters);
    void refresh();
    std::vector<std::string> getIconsPath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    std::string getSmallButtonImagePath();
    std::string getButtonImagePath();

    void setDelegate(VMQMoreGameDelegate* delegate) { delegate_ = delegate; }
    VMQMoreGameDelegate* getDelegate() const { return delegate_; }

    /// Run, before the delegate, when the service reports its pictures downloaded.
    std::function<void()> iconsDownloadedCallback;
    std::function<void()> appearedCallback;
    std::function<void()> disappearedCallback;

private:
    VMQMoreGameManager() = default;

    VMQMoreGameDelegate* delegate_ = nullptr;
};
