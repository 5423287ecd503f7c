// The one translation unit that compiles the stb_image decoder for the whole engine.
// Only the formats we ship (PNG, JPEG) are compiled in, and image sides are capped so a
// hostile header cannot make us allocate gigabytes.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>
