#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Quarter sine wave curves. Null (and one log line) for a null action.

/// 1 - cos(t * pi / 2).
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseSineIn* clone() const override;
    /// An EaseSineOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseSineIn() = default;
};

/// sin(t * pi / 2).
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseSineOut* clone() const override;
    /// An EaseSineIn of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseSineOut() = default;
};

/// (1 - cos(t * pi)) / 2.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseSineInOut* clone() const override;
    /// An EaseSineInOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseSineInOut() = default;
};

} // namespace engine
