/*
 * Checks how a SoundList takes names from text, what it keeps when a file cannot be read, and that
 * the default list holds certain sounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/SoundList.h"

using eng::SoundList;

TEST(SoundList, ReadsOneNameALineWithCommentsAndSpaces) {
    SoundList list;
    list.loadText(
        "# effects\n"
        "cheer.mp3\n"
        "  popup_close.mp3  \r\n"
        "\n"
        "serchingSound Effect.mp3\n"
        "light.mp3 # the lamp switch\n"
        "last.ogg");
    // Seven lines give five names: the comment line and the blank one do not count. Spaces and the
    // carriage return around a name are cut, spaces within it stay, and the last line needs no
    // line break.
    EXPECT_EQ(list.size(), 5u);
    for (const char* name :
         {"cheer.mp3", "popup_close.mp3", "serchingSound Effect.mp3", "light.mp3", "last.ogg"})
        EXPECT_TRUE(list.contains(name)) << name;
    // Lookups are exact, in case and in spaces.
    for (const char* name : {"# effects", "light.mp3 ", "Cheer.mp3", ""})
        EXPECT_FALSE(list.contains(name)) << name;
}

TEST(SoundList, AnUnreadableFileLeavesTheListAsItWas) {
    SoundList list;
    list.loadText("cheer.mp3\n");
    EXPECT_FALSE(list.loadFile(std::filesystem::path(testing::TempDir()) / "no-such-list.txt"));
    EXPECT_EQ(list.size(), 1u);
}

TEST(SoundList, TheGamesOwnListHoldsTheSoundsItPlays) {
    SoundList list;
    ASSERT_TRUE(list.loadFile(SoundList::defaultFile()));
    for (const char* name : {"background5.mp3", "brushing_teeth.mp3", "Button_Click.ogg"})
        EXPECT_TRUE(list.contains(name)) << name;
}
