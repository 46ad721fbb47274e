// The image decoder compiled into the fuzz programs, instrumented like the rest of them.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
