#pragma once

/// How the cross-promotion screen comes in; handed unchanged to the Java side as an int.
enum MoreGameAnimationType : int {
    MORE_GAME_ANIMATION_NONE = 0,
    MORE_GAME_ANIMATION_FADE = 1,
    MORE_GAME_ANIMATION_SLIDE = 2,
};
