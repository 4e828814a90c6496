// The key-value store's file format and its crash-safe save.
#include "core/FileKeyValueStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/TextFiles.h"

namespace eng {

namespace {

// Turns a map of bools and integers into checksummed text and back, and keeps that text on disk as
// a main file and a backup. Construction loads once, and what it finds out about the main file
// becomes the flags that later decide whether a save may rotate it, must move it aside or must
// leave it alone. Setters only change memory and mark the store dirty; the end of a tick, a flush
// or destruction then leads to save(), which wraps the file steps of trySave() in reporting and
// back-off. A failed step passes its reason up through errno.
constexpr std::string_view kHeaderLine = "dentist-kv 1";
constexpr std::string_view kChecksumPrefix = "sum ";
constexpr char kHexDigits[] = "0123456789abcdef";
// A settings file is a few hundred bytes; anything this big is not ours.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// Entry i is the CRC remainder of the single byte i, low bit first: eight shifts, folding in the
// polynomial whenever a 1 falls out. This lets keyValueChecksum take a whole byte per step.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

bool isPlainKeyByte(unsigned char c) {
    return c > ' ' && c <= '~' && c != '%';
}

// The cast to unsigned char matters: a byte above 0x7F could otherwise be negative and index
// outside kHexDigits. The key "a b" becomes "a%20b", and "%" becomes "%25".
std::string escapeKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (const char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (isPlainKeyByte(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        }
    }
    return out;
}

// Undoes escapeKey and refuses raw bytes that escapeKey would have escaped. An escape needs three
// characters, so a key ending in "%2" fails. An escape of a plain byte, such as "%61", passes here
// and is caught by the final comparison in parseKeyValueText.
std::optional<std::string> unescapeKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            if (text.size() - i < 3) return std::nullopt;
            const int high = hexDigitValue(text[i + 1]);
            const int low = hexDigitValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            key += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (isPlainKeyByte(c)) {
            key += text[i];
        } else {
            return std::nullopt;
        }
    }
    return key;
}

// Exactly eight digits are required, so the shifts fill 32 bits without losing any.
std::optional<std::uint32_t> parseChecksumLine(std::string_view line) {
    if (!line.starts_with(kChecksumPrefix)) return std::nullopt;
    const std::string_view digits = line.substr(kChecksumPrefix.size());
    if (digits.size() != 8) return std::nullopt;
    std::uint32_t sum = 0;
    for (const char c : digits) {
        const int v = hexDigitValue(c);
        if (v < 0) return std::nullopt;
        sum = sum << 4 | static_cast<std::uint32_t>(v);
    }
    return sum;
}

// The whole text must be consumed: "12x" stops early and is refused, as are an empty text and a
// number too large for int. "007" does parse, as 7; parseKeyValueText rejects it later because 7
// is written back as "7".
std::optional<KeyValue> parseValue(char type, std::string_view text) {
    if (type == 'b') {
        if (text == "true") return KeyValue{true};
        if (text == "false") return KeyValue{false};
        return std::nullopt;
    }
    if (type == 'i') {
        int value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
        return KeyValue{value};
    }
    return std::nullopt;
}

// "<type> <key> <value>"; the key holds no spaces, so the first space after it ends it.
bool parseEntryLine(std::string_view line, KeyValueMap& values) {
    if (line.size() < 2 || line[1] != ' ') return false;
    const std::string_view rest = line.substr(2);
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return false;
    std::optional<std::string> key = unescapeKey(rest.substr(0, space));
    std::optional<KeyValue> value = parseValue(line[0], rest.substr(space + 1));
    if (!key || !value) return false;
    // emplace does not overwrite, so a key that appears twice makes the line, and with it the
    // file, invalid.
    return values.emplace(std::move(*key), *value).second;
}

// An unread file and a malformed one both give nullopt; load() tells them apart by the read
// status.
std::optional<KeyValueMap> parseFile(const FileBytes& file) {
    return file.ok() ? parseKeyValueText(file.bytes) : std::nullopt;
}

// += appends to the file name without a separator, so "a.dat" becomes "a.dat.bak" in the same
// folder.
std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

// The names a damaged store is kept under: <path>.damaged, then .damaged.2 and
// on; the last one is reused once all are taken, so they cannot fill the disk.
std::filesystem::path damagedCopy(const std::filesystem::path& path) {
    // Each pass tests the current name and moves to the next if it is taken. The fifth name is
    // chosen without a test, which is why it gets reused. symlink_status does not follow links, so
    // a dangling link counts as taken too.
    std::filesystem::path copy = withSuffix(path, ".damaged");
    for (int n = 2; n <= FileKeyValueStore::kMostDamagedCopies; ++n) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(copy, error))) break;
        copy = withSuffix(path, (".damaged." + std::to_string(n)).c_str());
    }
    return copy;
}

// What a message adds when `copy`, the last name, is taken already.
std::string replacing(const std::filesystem::path& copy) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(copy, error))) return "";
    return " (replacing the damaged copy kept there before: at most five are kept)";
}

}  // namespace

// Moves a damaged main file out of the way, under a name no earlier damaged
// copy holds, and says where it went; false (the file stays) when it cannot.
bool FileKeyValueStore::moveDamagedAside(const std::filesystem::path& path, FileSystem& fs) {
    const std::filesystem::path copy = damagedCopy(path);
    const std::string over = replacing(copy);
    if (fs.rename(path, copy) == 0) {
        std::fprintf(stderr, "dentist: the saved progress in %s is damaged; it is kept as %s%s\n",
                     path.c_str(), copy.c_str(), over.c_str());
        return true;
    }
    // The file vanished in the meantime, so there is nothing left to protect and the path counts
    // as free.
    if (errno == ENOENT) return true;
    std::fprintf(stderr,
                 "dentist: the saved progress in %s is damaged and cannot be moved aside (%s); it "
                 "is kept where it is until a save can move it\n",
                 path.c_str(), std::strerror(errno));
    return false;
}

// The start value and the final inversion are part of the standard CRC: empty input gives 0 and
// "123456789" gives 0xCBF43926.
std::uint32_t keyValueChecksum(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string formatKeyValueText(const KeyValueMap& values) {
    std::string text;
    text += kHeaderLine;
    text += '\n';
    for (const auto& [key, value] : values) {
        text += std::holds_alternative<bool>(value) ? "b " : "i ";
        text += escapeKey(key);
        text += ' ';
        text += valueText(value);
        text += '\n';
    }
    // The sum covers the header and every entry with its line break, but not its own line. Digits
    // go out highest first with leading zeros kept, because parseChecksumLine insists on eight.
    const std::uint32_t sum = keyValueChecksum(text);
    text += kChecksumPrefix;
    for (int shift = 28; shift >= 0; shift -= 4) text += kHexDigits[(sum >> shift) & 0xFu];
    text += '\n';
    return text;
}

// Splits off the last line and checks it before looking at any entry. With no entries the text is
// 26 bytes: lastBreak is 12, the body is the 13 bytes of the header line, and the checksum line is
// the next 12 without its break. Such a file is valid and gives an empty map, unlike nullopt.
std::optional<KeyValueMap> parseKeyValueText(std::string_view text) {
    if (text.empty() || text.back() != '\n') return std::nullopt;
    const std::size_t lastBreak = text.substr(0, text.size() - 1).rfind('\n');
    if (lastBreak == std::string_view::npos) return std::nullopt;

    const std::string_view body = text.substr(0, lastBreak + 1);
    const std::string_view checksumLine = text.substr(body.size(), text.size() - body.size() - 1);
    const std::optional<std::uint32_t> sum = parseChecksumLine(checksumLine);
    if (!sum || *sum != keyValueChecksum(body)) return std::nullopt;

    KeyValueMap values;
    std::size_t start = 0;
    bool headerSeen = false;
    while (start < body.size()) {
        // The body ends in a line break, so find always succeeds here.
        const std::size_t end = body.find('\n', start);
        const std::string_view line = body.substr(start, end - start);
        start = end + 1;
        if (!headerSeen) {
            if (line != kHeaderLine) return std::nullopt;
            headerSeen = true;
        } else if (!parseEntryLine(line, values)) {
            return std::nullopt;
        }
    }
    // Only the one spelling we write is accepted (lower-case hex, sorted keys, no
    // leading zeros), so a changed byte is noticed even where it keeps the meaning.
    if (!headerSeen || formatKeyValueText(values) != text) return std::nullopt;
    return values;
}

// path is copied, not moved, into the first argument: arguments are evaluated in no fixed order,
// and load() could otherwise see an emptied path.
FileKeyValueStore::FileKeyValueStore(std::filesystem::path path, FileSystem& fs)
    : FileKeyValueStore(path, fs, load(path, fs)) {}

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path, FileSystem& fs, Loaded loaded)
    : MemoryKeyValueStore(std::move(loaded.values)),
      path_(std::move(path)),
      fs_(fs),
      mainIsGood_(loaded.main == MainFile::Good),
      mainIsDamaged_(loaded.main == MainFile::Damaged),
      leftAlone_(loaded.main == MainFile::Unreadable),
      // Rewrite a lost or damaged main file from the backup at the first tick.
      dirty_(loaded.fromBackup && !leftAlone_) {}

// The last try, made without regard to the back-off. fs_ is only a reference, so the file system
// must outlive the store.
FileKeyValueStore::~FileKeyValueStore() {
    if (dirty_) save();
}

FileKeyValueStore::Loaded FileKeyValueStore::load(const std::filesystem::path& path,
                                                  FileSystem& fs) {
    const FileBytes main = readRegularFile(path, kMaxFileBytes, fs);
    if (std::optional<KeyValueMap> values = parseFile(main)) {
        return {std::move(*values), MainFile::Good, false};
    }
    // Bytes that were read but did not parse, or a file over the cap, count as damage. Missing is
    // a normal first start; any other status returns below without trying the backup.
    const bool damaged = main.ok() || main.status == FileBytes::Status::TooBig;
    if (!damaged && main.status != FileBytes::Status::Missing) {
        std::fprintf(stderr,
                     "dentist: cannot read the saved progress in %s (%s); playing on from the "
                     "start without saving over it\n",
                     path.c_str(), main.reason.c_str());
        return {{}, MainFile::Unreadable, false};
    }
    MainFile state = damaged ? MainFile::Damaged : MainFile::Absent;
    // Once moved aside, the damaged file no longer matters to saving. If the move fails the state
    // stays Damaged, and trySave() tries the move again.
    if (damaged && moveDamagedAside(path, fs)) state = MainFile::Absent;
    const FileBytes backup = readRegularFile(withSuffix(path, ".bak"), kMaxFileBytes, fs);
    if (std::optional<KeyValueMap> values = parseFile(backup)) {
        return {std::move(*values), state, true};
    }
    return {{}, state, false};
}

// load() is static and builds this name itself; the two must stay the same or backups would not be
// found.
std::filesystem::path FileKeyValueStore::backupPath() const {
    return withSuffix(path_, ".bak");
}

std::filesystem::path FileKeyValueStore::temporaryPath() const {
    return withSuffix(path_, ".tmp");
}

// Only the first of the names damagedCopy may choose; a later copy can be under .damaged.2 and on.
std::filesystem::path FileKeyValueStore::damagedPath() const {
    return withSuffix(path_, ".damaged");
}

// Nothing touches the disk here, so many writes in one tick cost a single save.
void FileKeyValueStore::setInteger(const std::string& key, int value) {
    if (put(key, value)) dirty_ = true;
}

void FileKeyValueStore::setBool(const std::string& key, bool value) {
    if (put(key, value)) dirty_ = true;
}

// Skips the wait, but a failure here still lengthens it for endOfTick().
void FileKeyValueStore::flush() {
    if (dirty_) save();
}

void FileKeyValueStore::endOfTick() {
    if (!dirty_) return;
    // With a wait of 2, two calls only count down and the third saves.
    if (ticksUntilRetry_ > 0) {
        --ticksUntilRetry_;
        return;
    }
    save();
}

bool FileKeyValueStore::save() {
    // dirty_ stays set, so hasUnsavedWrites() keeps reporting true for a store that is left alone.
    if (leftAlone_) return false;
    // errno is taken at once, before another call can change it. Zero means success here, so each
    // failing path in trySave() must leave it set.
    const int error = trySave() ? 0 : errno;
    if (error == 0) {
        if (failedSaves_ > 0)
            std::fprintf(stderr, "dentist: progress saved again to %s\n", path_.c_str());
        failedSaves_ = 0;
        ticksUntilRetry_ = 0;
        return true;
    }
    // Only the first failure of a run is reported; a success resets the count, so a later run is
    // reported again.
    if (failedSaves_ == 0) {
        std::fprintf(stderr,
                     "dentist: cannot save progress to %s (%s); progress is not being kept, "
                     "trying again now and then\n",
                     path_.c_str(), std::strerror(error));
    }
    ++failedSaves_;
    // The wait is 2 ticks after the first failure, then 4, 8 and so on to 512 after the ninth; the
    // tenth gives 1024, cut to 600. Capping the exponent at 10 keeps the shift from overflowing
    // however long saves fail.
    ticksUntilRetry_ = std::min(kLongestBackOffTicks, 1 << std::min(failedSaves_, 10));
    return false;
}

bool FileKeyValueStore::trySave() {
    const std::filesystem::path temporary = temporaryPath();
    // Comes before anything is written, because the last rename would otherwise replace the
    // damaged file and lose it for recovery.
    if (mainIsDamaged_) {
        const std::filesystem::path copy = damagedCopy(path_);
        const std::string over = replacing(copy);
        if (fs_.rename(path_, copy) == 0)
            std::fprintf(stderr, "dentist: the damaged saved progress from %s is kept as %s%s\n",
                         path_.c_str(), copy.c_str(), over.c_str());
        else if (errno != ENOENT)
            return false;
        mainIsDamaged_ = false;
    }
    // No temporary is left behind, and errno stays what the failed step set.
    auto giveUp = [&] {
        const int error = errno;
        fs_.unlink(temporary);
        errno = error;
        return false;
    };
    if (!writeFileSynced(temporary, formatKeyValueText(values()), fs_)) return giveUp();
    if (mainIsGood_) {
        // A main file deleted behind our back leaves nothing to keep.
        if (fs_.rename(path_, backupPath()) != 0 && errno != ENOENT) return giveUp();
        // Cleared as soon as the good file has become the backup. If the next rename fails, the
        // retry then leaves that backup in place rather than rotating something else over it.
        mainIsGood_ = false;
    }
    if (fs_.rename(temporary, path_) != 0) return giveUp();
    syncFolder(path_.parent_path(), fs_);
    mainIsGood_ = true;
    // Cleared only now, so a failure at any earlier step leaves the values due for another try.
    dirty_ = false;
    return true;
}

}  // namespace eng
