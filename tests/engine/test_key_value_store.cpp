// The key-value stores: the shared contract, the file format, and the file store's
// promise never to lose a completed save, whatever state a crash leaves on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "core/FileKeyValueStore.h"
#include "core/KeyValueStore.h"
#include "core/MemoryKeyValueStore.h"

namespace fs = std::filesystem;
using eng::FileKeyValueStore;
using eng::KeyValueMap;
using eng::KeyValueStore;
using eng::MemoryKeyValueStore;
using eng::testing::readBytes;
using eng::testing::writeBytes;

namespace {

// Owns one directory on disk for the length of a test. Copying is forbidden because each copy
// would delete the same directory.
class TempDir {
  public:
    TempDir() {
        // The counter separates directories within one process and the process id separates test
        // processes running side by side.
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("dentist-kv-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left files here, and a store would load
        // them as its own saves.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test run.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Appends a correct checksum line, so a test reaches the line parser.
std::string signedText(const std::string& body) {
    // Eight hex digits and the terminator take 9 bytes. The padding matters, as the parser refuses
    // a sum of seven digits. The sum covers the body with its last newline, but not the sum line
    // itself.
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", eng::keyValueChecksum(body));
    return body + "sum " + sum + "\n";
}

// Holds each byte from 0 to 255 once, including the zero byte, newline, space and percent sign.
// The counter is an int because an unsigned char would wrap before reaching 256.
std::string allByteValues() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    return bytes;
}

// ---------------------------------------------------------------- contract

struct StoreKind {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    // Builds a store for the given path. The memory store takes no path and ignores it.
    std::function<std::unique_ptr<KeyValueStore>(const fs::path&)> make;
};

// Every test of this fixture runs once for each StoreKind, so it may rely only on what the
// KeyValueStore interface promises, not on files.
class KeyValueStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    // Must stay declared before store_: members are destroyed in reverse order, and the file store
    // saves pending writes on destruction, which needs the directory to exist still.
    TempDir dir_;
    std::unique_ptr<KeyValueStore> store_ = GetParam().make(dir_.path() / "store.kv");
};

// The fallbacks include both ends of the int range, so a store cannot use either as its own mark
// for a missing key.
TEST_P(KeyValueStoreContract, MissingKeysGiveTheDefault) {
    for (const int fallback : {0, 7, -3, INT_MIN, INT_MAX}) {
        EXPECT_EQ(store_->getInteger("absent", fallback), fallback);
    }
    EXPECT_TRUE(store_->getBool("absent", true));
    EXPECT_FALSE(store_->getBool("absent", false));
}

TEST_P(KeyValueStoreContract, ReadsBackTheLastWrite) {
    struct Case {
        std::string key;
        int value;
    };
    // The empty key and the key with a space, newline and percent sign must work in both stores,
    // though the file format has to escape the latter.
    const std::vector<Case> integers = {
        {"level", 3}, {"", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"with space\n%", -1}};
    // All keys are written before any is read, so a write that disturbs another key shows up. The
    // fallback 42 is none of the stored values, so a lost entry cannot pass.
    for (const Case& c : integers) store_->setInteger(c.key, c.value);
    for (const Case& c : integers) EXPECT_EQ(store_->getInteger(c.key, 42), c.value) << c.key;

    store_->setBool("sound", true);
    store_->setBool("music", false);
    // The fallback is the opposite of the stored flag, so a missing entry fails the check.
    EXPECT_TRUE(store_->getBool("sound", false));
    EXPECT_FALSE(store_->getBool("music", true));

    store_->setInteger("level", 4);
    EXPECT_EQ(store_->getInteger("level", 0), 4);
}

// A flag reads as 1 or 0, and an integer reads as true unless it is 0, so -1 is true. All cases
// share one key, so each write also replaces a value that may have the other type.
TEST_P(KeyValueStoreContract, ReadingTheOtherTypeConverts) {
    struct Case {
        const char* what;
        std::function<void(KeyValueStore&)> write;
        int asInteger;
        bool asBool;
    };
    const std::vector<Case> cases = {
        {"true", [](KeyValueStore& s) { s.setBool("k", true); }, 1, true},
        {"false", [](KeyValueStore& s) { s.setBool("k", false); }, 0, false},
        {"zero", [](KeyValueStore& s) { s.setInteger("k", 0); }, 0, false},
        {"five", [](KeyValueStore& s) { s.setInteger("k", 5); }, 5, true},
        {"minus one", [](KeyValueStore& s) { s.setInteger("k", -1); }, -1, true},
    };
    for (const Case& c : cases) {
        c.write(*store_);
        EXPECT_EQ(store_->getInteger("k", 99), c.asInteger) << c.what;
        // Passing the opposite of the expected flag as fallback keeps a missing key from looking
        // like a right answer.
        EXPECT_EQ(store_->getBool("k", !c.asBool), c.asBool) << c.what;
    }
}

// The observer reads the store from inside its own call, which proves that the value is already
// stored when it is told. It hears each write, even one that changes nothing, while endOfTick and
// flush add no calls.
TEST_P(KeyValueStoreContract, WriteObserverSeesEveryWriteAfterItIsStored) {
    std::vector<std::pair<std::string, std::string>> seen;
    std::vector<std::string> storedWhenSeen;
    store_->setWriteObserver([&](const std::string& key, const std::string& text) {
        seen.emplace_back(key, text);
        // The observer gets only text, so the type is told from the words true and false. The
        // fallbacks differ from the text: for "true" the fallback is false, and 12345 is never
        // written, so a value not yet stored would give a different text.
        const bool isFlag = text == "true" || text == "false";
        storedWhenSeen.push_back(isFlag ? (store_->getBool(key, text != "true") ? "true" : "false")
                                        : std::to_string(store_->getInteger(key, 12345)));
    });
    store_->setInteger("a", 5);
    store_->setInteger("a", 5);
    store_->setBool("b", true);
    store_->setBool("b", false);
    store_->setInteger("n", INT_MIN);
    // Turns "b" from a flag into an integer. The text must be "0", not "false".
    store_->setInteger("b", 0);
    store_->endOfTick();
    store_->flush();

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"a", "5"}, {"a", "5"}, {"b", "true"}, {"b", "false"}, {"n", "-2147483648"}, {"b", "0"}};
    EXPECT_EQ(seen, expected);
    std::vector<std::string> texts;
    for (const auto& entry : expected) texts.push_back(entry.second);
    EXPECT_EQ(storedWhenSeen, texts);
}

// The last argument names each run after its kind instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreContract,
    ::testing::Values(StoreKind{"Memory",
                                [](const fs::path&) -> std::unique_ptr<KeyValueStore> {
                                    return std::make_unique<MemoryKeyValueStore>();
                                }},
                      StoreKind{"File",
                                [](const fs::path& path) -> std::unique_ptr<KeyValueStore> {
                                    return std::make_unique<FileKeyValueStore>(path);
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

// ---------------------------------------------------------------- text format

TEST(KeyValueText, ChecksumIsStandardCrc32) {
    EXPECT_EQ(eng::keyValueChecksum(""), 0u);
    // The well-known check value for CRC-32. A wrong polynomial, bit order or final inversion
    // would change it, and with it every saved file would become unreadable.
    EXPECT_EQ(eng::keyValueChecksum("123456789"), 0xCBF43926u);
}

// Entries are sorted by key, whatever order the map was written in. Space, percent and newline
// become %20, %25 and %0a, because a bare space ends the key and a bare newline ends the entry.
TEST(KeyValueText, FormatIsOneSortedLineAnEntryWithEscapedKeys) {
    const KeyValueMap values = {{"sound", true}, {"level", -3}, {"a b%\n", false}};
    const std::string body =
        "dentist-kv 1\n"
        "b a%20b%25%0a false\n"
        "i level -3\n"
        "b sound true\n";
    EXPECT_EQ(eng::formatKeyValueText(values), signedText(body));
}

TEST(KeyValueText, RoundTripsAnyMap) {
    // Covers no entries at all, the empty key, both int limits and keys that look like lines of
    // the format itself. "%41" and "A" must stay two entries: the percent sign is escaped, so the
    // first is written as %2541 and does not decode to "A". The one-byte string is built by length
    // because a literal would end at its zero byte.
    const std::vector<KeyValueMap> maps = {
        {},
        {{"", 0}},
        {{"level", INT_MIN}, {"score", INT_MAX}, {"sound", true}, {"music", false}},
        {{allByteValues(), 17}, {std::string(1, '\0'), true}, {"%41", 1}, {"A", 2}},
        {{"dentist-kv 1", 1}, {"sum 00000000", 2}, {"i x 3", false}},
    };
    for (const KeyValueMap& values : maps) {
        const std::string text = eng::formatKeyValueText(values);
        const std::optional<KeyValueMap> parsed = eng::parseKeyValueText(text);
        // Stops the test here on a failed parse, since the next line reads the optional's value.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, values) << text;
    }
}

// One map has exactly one accepted text. Anything else is refused, even when its meaning is plain,
// so damage cannot pass as a slightly different file.
TEST(KeyValueText, RejectsAnythingNotExactlyOurs) {
    const std::string good = eng::formatKeyValueText({{"level", 3}});
    std::string upperSum = good;
    // Starts 4 characters after the last "sum ", so only the digits change; the final newline has
    // no upper case.
    for (std::size_t i = upperSum.rfind("sum ") + 4; i < upperSum.size(); ++i) {
        upperSum[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upperSum[i])));
    }
    // If the sum had no letters, upperSum would equal the good text and the case below would be a
    // valid file.
    ASSERT_NE(upperSum, good) << "pick a value whose checksum has a hex letter";
    // Cases made with signedText have a right checksum, so only the header or line rules can
    // refuse them. The two long numbers lie one past INT_MAX and one below INT_MIN. "A" and "%41"
    // name the same key, so that text holds a duplicate. %2F and %41 escape characters that need
    // no escape, and the last case has its keys out of order.
    const std::vector<std::string> cases = {
        "",
        "\n",
        "dentist-kv 1\n",
        good.substr(0, good.size() - 1),
        good + "\n",
        good + "i extra 1\n",
        "garbage\n" + good,
        signedText(""),
        signedText("dentist-kv 2\n"),
        signedText("dentist-kv 1 \n"),
        signedText("Dentist-kv 1\n"),
        signedText("\ndentist-kv 1\n"),
        signedText("dentist-kv 1\n\n"),
        signedText("dentist-kv 1\nx k 1\n"),
        signedText("dentist-kv 1\nik 1\n"),
        signedText("dentist-kv 1\ni k\n"),
        signedText("dentist-kv 1\ni k \n"),
        signedText("dentist-kv 1\ni k 2147483648\n"),
        signedText("dentist-kv 1\ni k -2147483649\n"),
        signedText("dentist-kv 1\ni k 1.5\n"),
        signedText("dentist-kv 1\ni k +1\n"),
        signedText("dentist-kv 1\ni k 0x10\n"),
        signedText("dentist-kv 1\ni k 1 \n"),
        signedText("dentist-kv 1\ni k 1\r\n"),
        signedText("dentist-kv 1\ni a b 1\n"),
        signedText("dentist-kv 1\nb k yes\n"),
        signedText("dentist-kv 1\nb k True\n"),
        signedText("dentist-kv 1\nb k 1\n"),
        signedText("dentist-kv 1\ni k%G0 1\n"),
        signedText("dentist-kv 1\ni k%4 1\n"),
        signedText("dentist-kv 1\ni k% 1\n"),
        signedText("dentist-kv 1\ni k\x7f 1\n"),
        signedText("dentist-kv 1\ni k\xc3\xa9 1\n"),
        signedText("dentist-kv 1\ni a 1\ni a 2\n"),
        signedText("dentist-kv 1\ni A 1\nb %41 true\n"),
        "dentist-kv 1\nsum 0000000\n",
        "dentist-kv 1\nsum 000000000\n",
        "dentist-kv 1\nsum zzzzzzzz\n",
        "dentist-kv 1\nsum  00000000\n",
        // Same meaning, different spelling: not a file we wrote.
        upperSum,
        signedText("dentist-kv 1\ni %2F 1\n"),
        signedText("dentist-kv 1\ni %41 1\n"),
        signedText("dentist-kv 1\ni k 007\n"),
        signedText("dentist-kv 1\ni k -0\n"),
        signedText("dentist-kv 1\ni z 1\ni a 2\n"),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(eng::parseKeyValueText(text).has_value()) << '"' << text << '"';
    }
    // The accepted counterpart: a needed escape and sorted keys pass, so the refusals above do not
    // come from signedText itself.
    EXPECT_TRUE(eng::parseKeyValueText(signedText("dentist-kv 1\ni %20 1\ni a 2\n")).has_value());
}

// ---------------------------------------------------------------- file store

class FileKeyValueStoreTest : public ::testing::Test {
  protected:
    // These three names must match the ones the store uses beside its main file, or the tests
    // would plant and look for files that the store ignores.
    fs::path storePath() const { return dir_.path() / "progress.kv"; }
    fs::path backupPath() const { return dir_.path() / "progress.kv.bak"; }
    fs::path temporaryPath() const { return dir_.path() / "progress.kv.tmp"; }

    // Opens a second store on the same path, so the result comes from disk and not from the memory
    // of a store still in use. The map is returned by value because the temporary store is gone
    // after this line.
    KeyValueMap freshRead() const { return FileKeyValueStore(storePath()).values(); }

    // Leaves `first` in the backup and `second` in the main file, as two saves do.
    void saveTwice(const KeyValueMap& first, const KeyValueMap& second) const {
        // One store makes both saves and nothing removes keys, so `second` must contain every key
        // of `first`, or the main file would hold more than `second`. The path must have no old
        // files either, since their values would be loaded and saved again.
        FileKeyValueStore store(storePath());
        for (const auto& values : {first, second}) {
            for (const auto& [key, value] : values) {
                // get_if gives null when the value holds an int, which leads to the other branch.
                if (const bool* flag = std::get_if<bool>(&value)) {
                    store.setBool(key, *flag);
                } else {
                    store.setInteger(key, std::get<int>(value));
                }
            }
            // Saving once for each map is what moves the first save into the backup.
            store.flush();
        }
    }

    TempDir dir_;
    // Both keys return in second_ with other values, so saveTwice leaves exactly these two maps on
    // disk and a test can tell which file was read.
    const KeyValueMap first_ = {{"level", 1}, {"sound", true}};
    const KeyValueMap second_ = {{"level", 2}, {"sound", false}, {"stars", 12}};
};

// Opening a store on a missing file is not a change, so neither endOfTick nor flush may create
// anything.
TEST_F(FileKeyValueStoreTest, MissingFileGivesDefaultsAndWritesNothingUntilAWrite) {
    FileKeyValueStore store(storePath());
    EXPECT_TRUE(store.values().empty());
    EXPECT_FALSE(store.hasUnsavedWrites());
    store.endOfTick();
    store.flush();
    EXPECT_FALSE(fs::exists(storePath()));
    EXPECT_FALSE(fs::exists(backupPath()));
}

TEST_F(FileKeyValueStoreTest, ValuesSurviveIntoANewStoreOnTheSamePath) {
    const KeyValueMap values = {{"level", INT_MAX},
                                {"coins", INT_MIN},
                                {"sound", true},
                                {"music", false},
                                {"", 5},
                                {allByteValues(), 6},
                                {"two words\nand a line", 7}};
    {
        // The inner block destroys this store before the check, so only the file can carry the
        // values over.
        FileKeyValueStore store(storePath());
        for (const auto& [key, value] : values) {
            if (const bool* flag = std::get_if<bool>(&value)) {
                store.setBool(key, *flag);
            } else {
                store.setInteger(key, std::get<int>(value));
            }
        }
        store.endOfTick();
    }
    EXPECT_EQ(freshRead(), values);
}

TEST_F(FileKeyValueStoreTest, WritesReachTheDiskAtTheEndOfTheirTick) {
    FileKeyValueStore store(storePath());
    store.setInteger("level", 5);
    store.setBool("sound", false);
    EXPECT_TRUE(store.hasUnsavedWrites());
    // The other store still finds nothing: a write stays in memory until its tick ends, so many
    // writes in one tick can share a save.
    EXPECT_TRUE(freshRead().empty());

    store.endOfTick();
    EXPECT_FALSE(store.hasUnsavedWrites());
    EXPECT_EQ(freshRead(), (KeyValueMap{{"level", 5}, {"sound", false}}));

    store.setInteger("level", 6);
    store.endOfTick();
    // Comparing KeyValue objects checks the type along with the number, so a flag would not match
    // 6.
    EXPECT_EQ(freshRead().at("level"), eng::KeyValue{6});
}

TEST_F(FileKeyValueStoreTest, FlushSavesAtOnce) {
    FileKeyValueStore store(storePath());
    store.setInteger("level", 9);
    store.flush();
    EXPECT_FALSE(store.hasUnsavedWrites());
    EXPECT_EQ(freshRead(), (KeyValueMap{{"level", 9}}));
}

// No endOfTick or flush is called, so the destructor alone has to write the file.
TEST_F(FileKeyValueStoreTest, DestroyingTheStoreSavesPendingWrites) {
    {
        FileKeyValueStore store(storePath());
        store.setBool("tutorialSeen", true);
    }
    EXPECT_EQ(freshRead(), (KeyValueMap{{"tutorialSeen", true}}));
}

TEST_F(FileKeyValueStoreTest, RewritingTheSameValueCostsNoSave) {
    FileKeyValueStore store(storePath());
    store.setInteger("level", 3);
    store.endOfTick();
    // With the file deleted, any save would bring it back, so its absence below proves that
    // nothing was written.
    fs::remove(storePath());

    store.setInteger("level", 3);
    EXPECT_FALSE(store.hasUnsavedWrites());
    store.endOfTick();
    EXPECT_FALSE(fs::exists(storePath()));

    // A real change saves again, even with the main file gone from under us.
    store.setBool("level", true);
    store.endOfTick();
    EXPECT_EQ(freshRead(), (KeyValueMap{{"level", true}}));
}

// A file that does not parse gives an empty optional, which never equals a map, so these checks
// prove both that the files are valid and what they hold.
TEST_F(FileKeyValueStoreTest, BackupHoldsThePreviousSave) {
    saveTwice(first_, second_);
    EXPECT_EQ(eng::parseKeyValueText(readBytes(storePath())), second_);
    EXPECT_EQ(eng::parseKeyValueText(readBytes(backupPath())), first_);
    EXPECT_FALSE(fs::exists(temporaryPath()));
}

// Tries every shorter length, from the empty file to one that lacks only its last newline. Each
// must be refused whole: with a backup the previous save comes back, without one the store starts
// empty, and a partial map is never used.
TEST_F(FileKeyValueStoreTest, TruncatedMainFallsBackToBackupOrDefaults) {
    for (const bool withBackup : {true, false}) {
        saveTwice(first_, second_);
        if (!withBackup) fs::remove(backupPath());
        const std::string whole = readBytes(storePath());
        const KeyValueMap expected = withBackup ? first_ : KeyValueMap{};
        for (std::size_t length = 0; length < whole.size(); ++length) {
            writeBytes(storePath(), whole.substr(0, length));
            EXPECT_EQ(freshRead(), expected) << "length " << length << " backup " << withBackup;
        }
        // The full text reads as second_ again, so the fallbacks above came from the missing bytes
        // alone.
        writeBytes(storePath(), whole);
        EXPECT_EQ(freshRead(), second_);
        // The next pass calls saveTwice again, which needs a path without old files.
        fs::remove(storePath());
        fs::remove(backupPath());
    }
}

// Each mask is non-zero, so the byte really changes: one low bit, the bit between upper and lower
// case, the top bit, then all bits. With 0x20 a checksum digit 'c' becomes 'C', the same number in
// another spelling, which must still be refused.
TEST_F(FileKeyValueStoreTest, AnyFlippedByteFallsBackToBackup) {
    saveTwice(first_, second_);
    const std::string whole = readBytes(storePath());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (const unsigned char mask : {0x01, 0x20, 0x80, 0xFF}) {
            // Starts from the whole text each time, so exactly one byte is wrong.
            std::string damaged = whole;
            damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ mask);
            writeBytes(storePath(), damaged);
            // The mask is printed as an int because an unsigned char would come out as a
            // character.
            EXPECT_EQ(freshRead(), first_) << "byte " << at << " mask " << int{mask};
        }
    }
}

// A normal save moves the main file into the backup. Doing that with a damaged main would replace
// the only good copy, so the repair must leave the backup as it is.
TEST_F(FileKeyValueStoreTest, DamagedMainIsRepairedWithoutTouchingTheGoodBackup) {
    saveTwice(first_, second_);
    writeBytes(storePath(), "scribbled over");
    {
        FileKeyValueStore store(storePath());
        EXPECT_EQ(store.values(), first_);
        // Values loaded from the backup count as unsaved, so the next endOfTick rewrites the main
        // file without any set call.
        EXPECT_TRUE(store.hasUnsavedWrites());
        store.endOfTick();
    }
    EXPECT_EQ(eng::parseKeyValueText(readBytes(storePath())), first_);
    EXPECT_EQ(eng::parseKeyValueText(readBytes(backupPath())), first_);

    // The repaired main file is good again, so the next save rotates it as usual.
    {
        FileKeyValueStore store(storePath());
        EXPECT_FALSE(store.hasUnsavedWrites());
        store.setInteger("level", 8);
        store.endOfTick();
    }
    EXPECT_EQ(freshRead().at("level"), eng::KeyValue{8});
    // Before this save both files held first_, so after the rotation the backup still has level 1
    // while the main file has level 8.
    EXPECT_EQ(eng::parseKeyValueText(readBytes(backupPath())), first_);
}

TEST_F(FileKeyValueStoreTest, ForeignFilesGiveDefaultsAndAreReplacedByTheNextSave) {
    std::string binary;
    // Gives the same bytes on every run. As 7919 is odd, each 256 bytes in a row contain every
    // byte value.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919 + 13) & 0xFF);
    // The newer version has a right checksum and is refused for its header alone, while "header
    // only" lacks the sum line. The oversized file holds 17 << 20 = 17825792 filler bytes.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""},
        {"text", "level=3\nsound=on\n"},
        {"binary", binary},
        {"all byte values", allByteValues()},
        {"header only", "dentist-kv 1\n"},
        {"newer version", signedText("dentist-kv 2\ni level 3\n")},
        {"oversized", "dentist-kv 1\n" + std::string(17u << 20, 'x') + "\n"},
    };
    for (const auto& [what, bytes] : files) {
        writeBytes(storePath(), bytes);
        {
            FileKeyValueStore store(storePath());
            EXPECT_TRUE(store.values().empty()) << what;
            EXPECT_EQ(store.getInteger("level", -1), -1) << what;
            store.setInteger("level", 4);
            store.endOfTick();
        }
        // The exact map shows that nothing from the foreign file leaked into the new save.
        EXPECT_EQ(freshRead(), (KeyValueMap{{"level", 4}})) << what;
        // Clears both files so that the next case cannot load this save from either. Removing a
        // file that does not exist is not an error.
        fs::remove(storePath());
        fs::remove(backupPath());
    }
}

// Builds by hand what each stage of a save leaves on disk: the temporary is written, the main file
// is renamed to the backup, then the temporary is renamed to the main file. The interrupted save
// counts only after the last rename. Before that the store must return second_, even if a complete
// temporary lies beside it.
TEST_F(FileKeyValueStoreTest, CrashDuringASaveLosesNoCompletedWrite) {
    enum class CrashPoint { PartialTemporary, CompleteTemporary, MainMovedToBackup, TempRenamed };
    struct Case {
        const char* what;
        CrashPoint point;
        bool interruptedSaveLands;
    };
    const std::vector<Case> cases = {
        {"half-written temporary", CrashPoint::PartialTemporary, false},
        {"temporary synced, not yet renamed", CrashPoint::CompleteTemporary, false},
        {"main moved to backup, temporary not renamed", CrashPoint::MainMovedToBackup, false},
        {"temporary renamed, directory not synced", CrashPoint::TempRenamed, true},
    };
    const KeyValueMap third = {{"level", 3}, {"sound", false}, {"stars", 20}};
    const std::string thirdText = eng::formatKeyValueText(third);

    for (const Case& c : cases) {
        saveTwice(first_, second_);
        switch (c.point) {
            case CrashPoint::PartialTemporary:
                // Half of the text has no sum line, as when the crash comes in the middle of
                // writing.
                writeBytes(temporaryPath(), thirdText.substr(0, thirdText.size() / 2));
                break;
            case CrashPoint::CompleteTemporary:
                writeBytes(temporaryPath(), thirdText);
                break;
            case CrashPoint::MainMovedToBackup:
                writeBytes(temporaryPath(), thirdText);
                // The rename replaces the old backup, so first_ is gone, there is no main file and
                // second_ survives only in the backup.
                fs::rename(storePath(), backupPath());
                break;
            case CrashPoint::TempRenamed:
                writeBytes(temporaryPath(), thirdText);
                fs::rename(storePath(), backupPath());
                // Now the main file holds the third map and the backup holds second_, just as
                // after a finished save.
                fs::rename(temporaryPath(), storePath());
                break;
        }
        const KeyValueMap expected = c.interruptedSaveLands ? third : second_;
        {
            FileKeyValueStore store(storePath());
            EXPECT_EQ(store.values(), expected) << c.what;
            // A further write must save normally from each of these states and leave no temporary
            // behind, whatever the crash left there.
            store.setInteger("coins", 50);
            store.endOfTick();
        }
        KeyValueMap afterNextSave = expected;
        afterNextSave["coins"] = 50;
        EXPECT_EQ(freshRead(), afterNextSave) << c.what;
        EXPECT_FALSE(fs::exists(temporaryPath())) << c.what;
        for (const fs::path& p : {storePath(), backupPath(), temporaryPath()}) fs::remove(p);
    }
}

// The inner directory keeps the path from being empty, so neither a plain remove nor renaming a
// file over it can clear the way. The store must not throw: it keeps the value in memory, still
// reports it as unsaved and cleans up its temporary.
TEST_F(FileKeyValueStoreTest, MainPathBeingADirectoryIsQuiet) {
    fs::create_directories(storePath() / "inside");
    FileKeyValueStore store(storePath());
    EXPECT_TRUE(store.values().empty());
    store.setInteger("level", 2);
    store.endOfTick();
    store.flush();
    EXPECT_EQ(store.getInteger("level", 0), 2);
    EXPECT_TRUE(store.hasUnsavedWrites());
    EXPECT_FALSE(fs::exists(temporaryPath()));
}

TEST_F(FileKeyValueStoreTest, UnwritableDirectoryKeepsValuesAndRetriesLater) {
    // A plain file where the directory should be: no write can succeed, even as root.
    const fs::path blocker = dir_.path() / "saves";
    writeBytes(blocker, "not a directory");
    const fs::path path = blocker / "progress.kv";
    FileKeyValueStore store(path);
    store.setInteger("level", 7);
    store.setBool("sound", true);
    // Several failed ticks in a row must neither throw nor drop the pending values.
    for (int tick = 0; tick < 3; ++tick) store.endOfTick();
    store.flush();
    EXPECT_TRUE(store.hasUnsavedWrites());
    EXPECT_EQ(store.getInteger("level", 0), 7);
    EXPECT_TRUE(store.getBool("sound", false));

    fs::remove(blocker);
    fs::create_directory(blocker);
    // After failures the store may let some ticks pass before it tries again. The longest such
    // wait bounds the loop, so a store that never retries fails the check below instead of hanging
    // the test.
    for (int tick = 0; tick < FileKeyValueStore::kLongestBackOffTicks && store.hasUnsavedWrites();
         ++tick) {
        store.endOfTick();
    }
    EXPECT_FALSE(store.hasUnsavedWrites());
    // Read through a new store while the first is still alive, so the values must already be on
    // disk and cannot come from its destructor.
    EXPECT_EQ(FileKeyValueStore(path).values(), (KeyValueMap{{"level", 7}, {"sound", true}}));
}

}  // namespace
