// The key-value store saved to a file, written so that no completed save is ever lost.
//
// File format (text, one entry a line, sorted by key):
//   dentist-kv 1
//   i <key> <decimal>
//   b <key> true|false
//   sum <crc-32 of every byte above, 8 hex digits>
// Key bytes outside '!'..'~', and '%' itself, are written as %XX, so a key never
// holds a space or a line break. Anything that does not match exactly (a cut-off
// file, a flipped byte, somebody else's file) is rejected as a whole.
//
// Saving writes <path>.tmp, syncs it, moves the last good <path> to <path>.bak,
// renames the temporary over <path> and syncs the directory. At every step at
// least one complete copy is on disk; loading takes <path>, else <path>.bak,
// else the defaults. The temporary is never read: until it is renamed it is
// only half a save.
//
// Only a file that was read and found damaged is replaced, and it is moved
// aside as it is loaded, to <path>.damaged (or .damaged.2 … when earlier
// damaged copies are there, at most kMostDamagedCopies), for recovery. A file that is there but
// cannot be opened or read (no permission, a FIFO, a folder) may be a good store we are not allowed
// to see: it is left alone, the game plays on from the defaults and nothing is saved over it.
// Either is said once on stderr, as is a save that fails; failed saves are tried again less and
// less often.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/FileSystem.h"
#include "core/MemoryKeyValueStore.h"

namespace eng {

std::optional<KeyValueMap> parseKeyValueText(std::string_view text);
std::string formatKeyValueText(const KeyValueMap& values);
// CRC-32 (IEEE 802.3), as in zlib.
std::uint32_t keyValueChecksum(std::string_view bytes);

class FileKeyValueStore final : public MemoryKeyValueStore {
  public:
    // The most ticks between two tries of a save that keeps failing.
    static constexpr int kLongestBackOffTicks = 600;
    // Damaged stores kept aside, the newest replacing the last when all are taken.
    static constexpr int kMostDamagedCopies = 5;

    explicit FileKeyValueStore(std::filesystem::path path, FileSystem& fs = systemFileSystem());
    // Saves writes still pending.
    ~FileKeyValueStore() override;

    FileKeyValueStore(const FileKeyValueStore&) = delete;
    FileKeyValueStore& operator=(const FileKeyValueStore&) = delete;

    void setInteger(const std::string& key, int value) override;
    void setBool(const std::string& key, bool value) override;

    // Both save only when something changed since the last save. A save that
    // fails (read-only or missing directory, full disk) keeps the values in
    // memory; the end of a tick tries it again after a back-off that doubles
    // up to kLongestBackOffTicks, flush() tries at once.
    void flush() override;
    void endOfTick() override;

    bool hasUnsavedWrites() const { return dirty_; }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backupPath() const;
    std::filesystem::path temporaryPath() const;
    std::filesystem::path damagedPath() const;
    // The main file is there but could not be read: nothing is saved over it.
    bool isLeftAlone() const { return leftAlone_; }

  private:
    enum class MainFile { Absent, Good, Damaged, Unreadable };
    struct Loaded {
        KeyValueMap values;
        MainFile main = MainFile::Absent;
        bool fromBackup = false;
    };
    FileKeyValueStore(std::filesystem::path path, FileSystem& fs, Loaded loaded);
    static Loaded load(const std::filesystem::path& path, FileSystem& fs);
    static bool moveDamagedAside(const std::filesystem::path& path, FileSystem& fs);
    bool save();
    bool trySave();

    std::filesystem::path path_;
    FileSystem& fs_;
    // Only a good main file may become the backup: rotating a damaged one would
    // destroy the one copy we can still read.
    bool mainIsGood_ = false;
    bool mainIsDamaged_ = false;
    bool leftAlone_ = false;
    bool dirty_ = false;
    int failedSaves_ = 0;
    int ticksUntilRetry_ = 0;
};

}  // namespace eng
