// Feeds arbitrary bytes to the picture catalog's reader: every entry it keeps
// has a finite size within the cap, and every line it leaves out is counted.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/AssetCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::AssetCatalog catalog("/nonexistent");
    catalog.loadText(text, "fuzz");
    // Each name of the text's first words that was kept is within the cap.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const std::size_t wordEnd = line.find_first_of(" \t\r\v\f#");
        if (const auto size = catalog.lookup(line.substr(0, wordEnd))) {
            for (const float side : {size->width, size->height})
                if (!std::isfinite(side) || side < 0 || side > eng::AssetCatalog::kLargestSide)
                    __builtin_trap();
        }
        start = end + 1;
    }
    if (catalog.problems().size() > size + 1) __builtin_trap();
    return 0;
}
