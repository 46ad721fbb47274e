#pragma once

// The workshop's later steps: TailorSmoothArt.cpp (ironing), TailorCutArt.cpp (cutting) and
// TailorSewArt.cpp (sewing). addTailorSewArt (Families.h) adds them all.
#include "ArtContext.h"
#include "Manifest.h"

namespace assetgen::tailor {

void addSmoothArt(Manifest& m, const ArtContext& ctx);
void addCutArt(Manifest& m, const ArtContext& ctx);
void addSewingArt(Manifest& m, const ArtContext& ctx);

}  // namespace assetgen::tailor
