// The catalog the game ships: every line reads, and no picture is listed in
// two files, where the later file would quietly override the size the
// earlier one chose for its hit tests.
#include <gtest/gtest.h>

#include <string>

#include "core/AssetCatalog.h"

TEST(ShippedCatalog, ReadsWithoutAProblemOrAPictureListedTwice) {
    eng::AssetCatalog catalog(DENTIST_ASSET_DIR);
    EXPECT_GT(catalog.loadDirectory(std::string(DENTIST_ASSET_DIR) + "/catalog"), 10u);
    for (const auto& p : catalog.problems())
        ADD_FAILURE() << p.source << " line " << p.line << ": " << p.text;
    EXPECT_GT(catalog.size(), 500u);
}
