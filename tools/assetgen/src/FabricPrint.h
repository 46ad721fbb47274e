#pragma once

#include "Canvas.h"

namespace assetgen {

/// Fabric print n (1 to 6, repeating after that) filling a picture of the given size, with a stitched edge.
Canvas drawFabric(int n, int width, int height);

}  // namespace assetgen
