// The page's options, from its address:
//   ?ad=banner=100&ad=reward=never   the simulated SDK's readiness, as --ad takes it
//   ?seed=N                          the game's random seed
//   ?clock=test                      time passes only when a test calls dentist_step
//   ?ad-cards=off                    no ad card covers the game, as on the headless host
//   ?script=PATH                     plays the play script PATH (beside the page, on its
//                                    server) once the page is first clicked, and prints its trace
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PageOptions {
    std::vector<std::string> ads;
    bool seeded = false;
    uint32_t seed = 1;
    bool testClock = false;
    bool adCards = true;
    std::string script;
};

// `query` as "key=value" lines, decoded. Options that cannot be read are said
// on stderr and left out.
PageOptions readPageOptions(const std::string& query);

// A script's address as the page takes it: a path on the page's own server,
// relative to the page, that does not climb out of the page's folder.
bool isPageRelativePath(const std::string& path);
