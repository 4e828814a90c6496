// For the kill test: `store_tool FILE [KEY=VALUE]...` sets the values (integers,
// true or false) in the store at FILE, saves, and prints what the store holds,
// one KEY=VALUE a line, as the game would read it.
#include <cstdio>
#include <string>

#include "core/FileKeyValueStore.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: store_tool FILE [KEY=VALUE]...\n");
        return 2;
    }
    eng::FileKeyValueStore store(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::string pair = argv[i];
        const auto eq = pair.find('=');
        if (eq == std::string::npos) return 2;
        const std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
        if (value == "true" || value == "false")
            store.setBool(key, value == "true");
        else
            store.setInteger(key, std::stoi(value));
    }
    store.flush();
    for (const auto& [key, value] : store.values())
        std::printf("%s=%s\n", key.c_str(), eng::valueText(value).c_str());
    return 0;
}
