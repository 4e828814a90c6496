/*
 * Fills a PageOptions from the query's key=value lines, starting from the struct's defaults. A
 * later accepted value replaces an earlier one, except for ad, whose accepted values are all kept
 * in order. Unknown keys are passed over in silence.
 */
#include "PageOptions.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "AdHost.h"
#include "PageSeed.h"

bool isPageRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find_first_of(":\\?#") != std::string::npos)
        return false;
    std::istringstream parts(path);
    // Whole segments are compared, so a/../b is refused although it stays in the folder, while
    // ..b/c passes.
    for (std::string part; std::getline(parts, part, '/');)
        if (part == "..") return false;
    return true;
}

PageOptions readPageOptions(const std::string& query) {
    PageOptions o;
    std::istringstream lines(query);
    for (std::string line; std::getline(lines, line);) {
        // Only the first '=' splits: ad=banner=100 gives the key ad and the value banner=100. A
        // line without one is all key.
        const auto eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        std::string error;
        if (key == "ad" && adhost::checkOption(value, error)) {
            o.ads.push_back(value);
        } else if (key == "ad") {
            std::fprintf(stderr, "dentist: ad option ignored: %s\n", error.c_str());
        } else if (key == "seed") {
            // An unreadable seed also cancels an earlier one: seed=7 then seed=x ends with seeded
            // false.
            const std::optional<uint32_t> seed = pageSeed(value);
            o.seeded = seed.has_value();
            o.seed = seed.value_or(o.seed);
        } else if (key == "clock") {
            o.testClock = value == "test";
        } else if (key == "ad-cards") {
            o.adCards = value != "off";
        } else if (key == "script" && isPageRelativePath(value)) {
            o.script = value;
        } else if (key == "script") {
            std::fprintf(stderr, "dentist: script ignored: %s is not a path beside the page\n",
                         value.c_str());
        }
    }
    return o;
}
