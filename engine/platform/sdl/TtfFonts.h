// The SDL2_ttf side of the text rasterizer: a reference on the library, the
// fonts opened so far by file and size, and a rendered surface turned into
// plain RGBA rows.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "core/RgbaImage.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace sdl {

class TtfFonts {
  public:
    // Each holder takes its own reference on the library, so closing one
    // never shuts the fonts of another (a test may hold two renderers).
    TtfFonts();
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    bool ready() const { return ready_; }
    // The font at that size, opened once; null (remembered too) when the
    // file will not open.
    TTF_Font* open(const std::filesystem::path& file, int pixels);

  private:
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

bool isRegularFile(const std::filesystem::path& p);

// Takes the surface (null gives an empty image) and frees it.
eng::RgbaImage rgbaImageOf(SDL_Surface* surface);

}  // namespace sdl
