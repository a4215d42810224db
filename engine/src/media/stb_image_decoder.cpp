// The one build of stb_image in the game: PNG and JPEG only, and a side limit far below the
// packaged library's, so that a header claiming a huge picture is refused before any allocation.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_MAX_DIMENSIONS 16384
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
