// How the host's text answers are read: the "YES" rule, the banner height,
// the level text, and no host at all.
#include <climits>
#include <functional>

#include "AdsFixture.h"
#include "ads/AdSponsor.h"
#include "ads/HostAnswers.h"
#include "ads/Orvane.h"

namespace {

using adstest::AdsTest;

struct YesCase {
    const char* answer;
    bool loaded;
};

// Only the exact three capital letters count: other case, added spaces and longer or shorter words
// all mean not loaded.
const YesCase kYesCases[] = {
    {"YES", true}, {"yes", false}, {"Yes", false},  {"YES ", false}, {" YES", false},
    {"", false},   {"NO", false},  {"YESS", false}, {"Y", false},
};

// Pairs a query with the host method it asks, since the two names differ.
struct LoadedQuery {
    const char* method;
    std::function<bool()> ask;
};

TEST_F(AdsTest, LoadedQueriesAreTrueExactlyForYes) {
    const LoadedQuery queries[] = {
        {"isIconLoaded", [] { return Orvane::isIconADLoaded(); }},
        {"isLoadinterstitialAd", [] { return Orvane::isInterstitalADLoaded(); }},
        {"isAlertLoaded", [] { return Orvane::isOverlayADLoaded(); }},
    };
    for (const LoadedQuery& q : queries) {
        for (const YesCase& c : kYesCases) {
            SCOPED_TRACE(std::string(q.method) + " answering '" + c.answer + "'");
            // Old answers are wiped first, so a query that asked the wrong method would find
            // nothing there and fail on the "YES" row.
            host->clearAnswers();
            host->answer(q.method, c.answer);
            EXPECT_EQ(q.ask(), c.loaded);
        }
    }
}

TEST_F(AdsTest, LoadedQueriesReadOnlyTheirOwnMethodsAnswer) {
    host->answer("isIconLoaded", "YES");
    EXPECT_TRUE(Orvane::isIconADLoaded());
    EXPECT_FALSE(Orvane::isInterstitalADLoaded());
    EXPECT_FALSE(Orvane::isOverlayADLoaded());
}

struct HeightCase {
    const char* text;
    int pixels;
};

// Leading white space and one sign are skipped, then digits are read up to the first other
// character, so "12.9" gives 12 and "- 5" gives 0. Negative numbers become 0, and anything above
// INT_MAX is held there, as 2147483648 shows by being one too many.
const HeightCase kHeightCases[] = {
    {"168", 168},
    {" 50px", 50},
    {"abc", 0},
    {"", 0},
    {"\t 7", 7},
    {"\n\r\v\f12", 12},
    {"-5", 0},
    {"-0", 0},
    {"+9", 9},
    {"0", 0},
    {"007", 7},
    {"12.9", 12},
    {"px50", 0},
    {"- 5", 0},
    {"2147483647", INT_MAX},
    {"2147483648", INT_MAX},
    {"99999999999", INT_MAX},
    {"99999999999999999999999999", INT_MAX},
};

TEST_F(AdsTest, BannerHeightReadsTheLeadingDecimalNumber) {
    for (const HeightCase& c : kHeightCases) {
        SCOPED_TRACE(std::string("answer '") + c.text + "'");
        host->answer("bannerHeight", c.text);
        EXPECT_EQ(Orvane::getBannerHeight(), c.pixels);
        // The parser is also called directly, so a failure here tells a parsing mistake from one
        // on the way through the host.
        EXPECT_EQ(parsePixelCount(c.text), c.pixels);
    }
}

TEST_F(AdsTest, LevelTextIsTheHostsAnswerAsGiven) {
    host->answer("Show_Level_call", " Level 7 ");
    // The spaces must survive: this text is passed on whole, unlike the banner height.
    EXPECT_EQ(AdSponsor::Show_Level_No(7), " Level 7 ");
    host->answer("Show_Level_call", "");
    EXPECT_EQ(AdSponsor::Show_Level_No(1), "");
}

TEST_F(AdsTest, WithoutAHostNothingIsLoadedAndNothingIsSaid) {
    host = nullptr;
    setHostBridge(nullptr);
    // A reference to a list that keeps growing, so it can be read after the calls. Five queries
    // and two show calls make the seven lines.
    std::vector<std::string>& seen = observeLines();
    EXPECT_FALSE(Orvane::isIconADLoaded());
    EXPECT_FALSE(Orvane::isInterstitalADLoaded());
    EXPECT_FALSE(Orvane::isOverlayADLoaded());
    EXPECT_EQ(Orvane::getBannerHeight(), 0);
    EXPECT_EQ(AdSponsor::Show_Level_No(3), "");
    Orvane::showBannerAdsTop();
    Orvane::showIconAd(10, 10, 10, 10);
    // Still traced: the game asked, whether or not anyone was there.
    EXPECT_EQ(seen.size(), 7u);
}

}  // namespace
