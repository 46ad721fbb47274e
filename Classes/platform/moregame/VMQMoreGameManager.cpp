/*
 * Forwards each request to the JNI bridge and keeps no copy of the paths, so callers get the
 * bridge's current answer each time.
 */
#include "platform/moregame/VMQMoreGameManager.h"

#include "platform/moregame/MoreGamesJNI.h"

// Created on first use and never deleted, so a button's destructor can still reach it late in the
// run.
VMQMoreGameManager* VMQMoreGameManager::getInstance() {
    static VMQMoreGameManager* instance = new VMQMoreGameManager();
    return instance;
}

void VMQMoreGameManager::show(MoreGameAnimationType type, const std::map<std::string, std::string>* parameters) {
    MoreGamesJNI::getInstance()->show(static_cast<int>(type), parameters);
}

// Goes to the bridge's initMoreGame; the bridge has a refresh of its own, which is a separate
// call.
void VMQMoreGameManager::refresh() { MoreGamesJNI::getInstance()->initMoreGame(); }

std::vector<std::string> VMQMoreGameManager::getIconsPath() { return MoreGamesJNI::getInstance()->getIconsPath(); }

std::string VMQMoreGameManager::getDefaultAppIconPath() {
    return MoreGamesJNI::getInstance()->getDefaultAppIconPath();
}

std::string VMQMoreGameManager::getFirstAppIconPath() { return MoreGamesJNI::getInstance()->getFirstAppIconPath(); }

std::string VMQMoreGameManager::getSmallButtonImagePath() {
    return MoreGamesJNI::getInstance()->getSmallButtonImagePath();
}

std::string VMQMoreGameManager::getButtonImagePath() { return MoreGamesJNI::getInstance()->getButtonImagePath(); }
