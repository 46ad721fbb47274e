#pragma once

/// The reference of one axis of a design position, as a bit set. `BORDER_NONE` measures from the centred
/// design area; the others from a screen border. Where several bits are set, `BORDER_NONE` wins; which of
/// two opposite borders wins is told by each conversion of CMVisibleRect.
enum BorderType {
    BORDER_NONE = 1,
    BORDER_LEFT = 2,
    BORDER_RIGHT = 4,
    BORDER_TOP = 8,
    BORDER_BOTTOM = 16,
};

inline BorderType operator|(BorderType a, BorderType b) {
    return static_cast<BorderType>(static_cast<int>(a) | static_cast<int>(b));
}
