// Feeds arbitrary bytes to the key-value file parser, then to a real file store
// as its main file, with a good backup beside it that must win whenever the
// bytes are rejected.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/FileKeyValueStore.h"

namespace {

namespace fs = std::filesystem;

const eng::KeyValueMap kBackupValues = {{"level", 4}, {"sound", true}, {"with space", -7}};

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string signedText(const std::string& body) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint32_t sum = eng::keyValueChecksum(body);
    std::string text = body + "sum ";
    for (int shift = 28; shift >= 0; shift -= 4) text += kHex[(sum >> shift) & 0xFu];
    return text + "\n";
}

void require(bool condition) {
    if (!condition) __builtin_trap();
}

class ScratchDir {
  public:
    ScratchDir()
        : dir_(fs::temp_directory_path() / ("dentist-kv-fuzz-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        writeBytes(dir_ / "store.kv.bak", eng::formatKeyValueText(kBackupValues));
    }
    ~ScratchDir() {
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    fs::path mainPath() const { return dir_ / "store.kv"; }

  private:
    fs::path dir_;
};

}  // namespace

// The first byte picks the mode: bit 0 appends a correct checksum line to the
// rest, so the line parser is reached and not only the checksum check; bit 1
// also loads the bytes through a file store (slow: every save is synced).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchDir scratch;
    if (size == 0) return 0;
    const bool sign = data[0] & 1u;
    const bool throughFile = data[0] & 2u;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (sign) bytes = signedText(bytes);

    const std::optional<eng::KeyValueMap> parsed = eng::parseKeyValueText(bytes);
    // Accepted text is exactly what the store itself would write for those values.
    if (parsed) require(eng::formatKeyValueText(*parsed) == bytes);
    if (!throughFile) return 0;

    writeBytes(scratch.mainPath(), bytes);
    {
        eng::FileKeyValueStore store(scratch.mainPath());
        require(store.values() == (parsed ? *parsed : kBackupValues));
        require(store.hasUnsavedWrites() == !parsed);
    }
    // Rejected bytes were rewritten from the backup when the store closed.
    if (!parsed) require(eng::FileKeyValueStore(scratch.mainPath()).values() == kBackupValues);
    return 0;
}
