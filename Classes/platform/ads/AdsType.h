#pragma once

/// The three kinds of ads the game shows.
enum ADS_TYPE : int {
    ADS_TYPE_BANNER = 2720,
    ADS_TYPE_INTERSTITIAL = 2722,
    ADS_TYPE_REWARDED = 2724,
};

/// Where the banner sits; handed unchanged to the Java side as an int.
enum LAYOUT_TYPE : int {
    LAYOUT_TYPE_BOTTOM = 0,
    LAYOUT_TYPE_TOP = 1,
};

/// Where a native ad sits; handed unchanged to the Java side as an int.
enum NativeAdsLayoutType : int {
    NATIVE_ADS_LAYOUT_BOTTOM = 0,
    NATIVE_ADS_LAYOUT_TOP = 1,
};
