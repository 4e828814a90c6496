// What painting the stand-in looks costs: every picture the game's catalogs
// name, painted from its look at one pixel a point (the 768 × 1024 window)
// and at two (a phone's screen), on one thread, without words (the fonts'
// own drawing is the platform's, not the canvas's).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AssetCatalog.h"
#include "looks/LookBook.h"
#include "looks/LookPainter.h"

namespace {

struct Job {
    std::string name;
    eng::Size size;
    const looks::Look* look;
};

// Every catalogued picture with a painted look.
const std::vector<Job>& jobs() {
    static looks::LookBook book;
    static const std::vector<Job> all = [] {
        const auto root = eng::AssetCatalog::defaultAssetRoot();
        book.loadDirectory(root / "looks");
        eng::AssetCatalog catalog(root);
        catalog.loadDirectory(root / "catalog");
        std::vector<Job> out;
        for (const std::string& name : catalog.names()) {
            const looks::Look* look = book.find(name);
            if (look && look->shape != looks::kNamedPanelShape)
                out.push_back({name, *catalog.lookup(name), look});
        }
        return out;
    }();
    return all;
}

void BM_PaintEveryPicture(benchmark::State& state) {
    const float pixelsPerPoint = static_cast<float>(state.range(0));
    auto paint = [&](const Job& job) {
        return looks::paintLook(*job.look, job.name, job.size, pixelsPerPoint, nullptr);
    };
    for (auto _ : state)
        for (const Job& job : jobs()) benchmark::DoNotOptimize(paint(job).pixels.data());
    // Outside the timing: how much was painted, and the pixels' own
    // fingerprint, so a faster canvas can show that it paints the same.
    std::size_t bytes = 0;
    uint32_t fingerprint = 2166136261u;
    for (const Job& job : jobs()) {
        const eng::RgbaImage img = paint(job);
        bytes += img.pixels.size();
        for (uint8_t v : img.pixels) fingerprint = (fingerprint ^ v) * 16777619u;
    }
    state.counters["pictures"] = static_cast<double>(jobs().size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    char label[32];
    std::snprintf(label, sizeof label, "pixels %08x", fingerprint);
    state.SetLabel(label);
}
BENCHMARK(BM_PaintEveryPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
