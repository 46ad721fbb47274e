// Picture decoding (Image) within its size limit: a decoded picture is whole and inside the limit, a
// refused one is logged by name and leaves the image as it was.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    if (image->initWithImageData(data, size, "fuzz.png")) {
        const int w = image->getWidth(), h = image->getHeight(), channels = image->getChannels();
        fuzz::require(w > 0 && h > 0 && w <= engine::Image::kMaxSide && h <= engine::Image::kMaxSide,
                      "a decoded picture is outside the size limit");
        fuzz::require(channels == 3 || channels == 4, "a decoded picture has neither 3 nor 4 channels");
        fuzz::require(image->getDataLen() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(channels),
                      "a decoded picture's pixels do not fill it");
        // Touch the last pixel: a short buffer shows under the address sanitizer.
        volatile unsigned char last = image->getData()[image->getDataLen() - 1];
        (void)last;
    } else {
        fuzz::require(fuzz::warned("file broken: fuzz.png"), "a refused picture was not logged by name");
        fuzz::require(image->getDataLen() == 0 && image->getWidth() == 0, "a refused picture changed the image");
    }
    return 0;
}
