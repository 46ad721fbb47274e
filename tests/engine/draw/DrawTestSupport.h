#pragma once

#include "support/GLTestSupport.h"

namespace drawtest {

/// The view is 640x960 pixels with a 640x960 design: one point is one pixel.
constexpr int kWidth = 640;
constexpr int kHeight = 960;

using gltest::kBlack;
using gltest::kBlue;
using gltest::kClear;
using gltest::kGreen;
using gltest::kRed;
using gltest::kWhite;

using gltest::GLTest;
using gltest::imagePixel;
using gltest::makeImage;
using gltest::makeTexture;
using gltest::near;
using gltest::PixelFunction;
using gltest::quadrantTexture;
using gltest::solidTexture;

} // namespace drawtest
