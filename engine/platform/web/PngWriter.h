// PNG files from RGBA rows (top row first) in the page's file system, for
// the pictures a play script asks for.
#pragma once

#include <cstdint>
#include <string>

namespace web {

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace web
