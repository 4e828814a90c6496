/*
 * Loads particle systems by plist name, adds them through the fixture and steps them with tick,
 * then checks particle counts and the director's list of missing names. The movement test replaces
 * the renderer to see where the quads are drawn. The removal test instead follows a callback and
 * the parent's child list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "EngineFixture.h"
#include "core/AssetCatalog.h"
#include "core/ParticleSystem.h"
#include "render/NullRenderer.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {
// Each draw call overwrites the last one, so quads from earlier frames are not mixed into a later
// mean.
class ParticleRecorder : public NullRenderer {
  public:
    std::vector<ParticleQuad> last;
    BlendMode blend = BlendMode::Alpha;
    void drawParticles(const Texture*, const ParticleQuad* quads, int count,
                       BlendMode mode) override {
        last.assign(quads, quads + count);
        blend = mode;
    }
};

float meanX(const std::vector<ParticleQuad>& quads) {
    float sum = 0;
    for (const auto& q : quads) sum += q.center.x;
    return quads.empty() ? 0 : sum / static_cast<float>(quads.size());
}
}  // namespace

TEST_F(EngineTest, ParticleFileFromTheAssetsEmitsWhereTheNodeIs) {
    ParticleSystem* p = add(ParticleSystem::create("star_burst.plist"));
    p->setPosition(300, 400);
    tick(5);
    EXPECT_GT(p->particleCount(), 0u);
    EXPECT_TRUE(director().particles().missingNames().empty());
}

TEST_F(EngineTest, MissingParticleFileGivesAnEmptySystemAndIsReportedOnce) {
    std::vector<std::string> reported;
    director().particles().setMissObserver([&](const std::string& n) { reported.push_back(n); });
    ParticleSystem* a = add(ParticleSystem::create("no_such.plist"));
    add(ParticleSystem::create("no_such.plist"));
    tick(10);
    EXPECT_EQ(a->particleCount(), 0u);
    EXPECT_EQ(reported, (std::vector<std::string>{"no_such.plist"}));
}

TEST_F(EngineTest, MalformedParticleFileLoadsAsAnEmptySystem) {
    const auto root = std::filesystem::temp_directory_path() / "dentist-particle-test";
    std::filesystem::create_directories(root / "particles");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the system loads the truncated file.
    std::ofstream(root / "particles" / "broken.plist") << "<plist><dict><key>maxParticles";
    director().setAssetCatalog(std::make_unique<AssetCatalog>(root));
    ParticleSystem* p = add(ParticleSystem::create("broken.plist"));
    tick(10);
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_TRUE(director().particles().missingNames().empty());
    std::filesystem::remove_all(root);
}

TEST_F(EngineTest, FreeParticlesStayBehindWhenTheSystemMovesGroupedOnesFollow) {
    auto renderer = std::make_unique<ParticleRecorder>();
    ParticleRecorder* r = renderer.get();
    director().setRenderer(std::move(renderer));
    struct Case {
        PositionType type;
        bool follows;
    } cases[] = {{PositionType::Free, false}, {PositionType::Grouped, true}};
    for (const auto& c : cases) {
        ParticleSystem* p = add(ParticleSystem::create("sparkle_radial.plist"));
        p->setPositionType(c.type);
        p->setPosition(100, 500);
        tick(20);
        // Emission stops before the move, so that no new particle starts at 600 and shifts the
        // mean. Quads left behind average near 100 and quads that follow near 600, with 400 as the
        // dividing line.
        p->stopSystem();
        p->setPosition(600, 500);
        tick();
        const float x = meanX(r->last);
        if (c.follows)
            EXPECT_GT(x, 400) << static_cast<int>(c.type);
        else
            EXPECT_LT(x, 400) << static_cast<int>(c.type);
        p->removeFromParent();
        tick();
    }
}

TEST_F(EngineTest, AnAutoRemovingBurstTellsItsKeeperOnceAndLeavesWhenItsLastParticleIsGone) {
    ParticleSystem* p = add(ParticleSystem::create("star_burst.plist"));
    p->setDuration(0.2f);
    p->setAutoRemoveOnFinish(true);
    int told = 0;
    p->setOnRemoved([&told, p](ParticleSystem& gone) {
        EXPECT_EQ(&gone, p);
        EXPECT_NE(gone.parent(), nullptr);  // still in place while it is told
        ++told;
    });
    // Fetched while p is still in the tree. After the removal p is only an address to compare and
    // must not be dereferenced.
    Node* parent = p->parent();
    // At 60 ticks a second this is 0.25 s, past the 0.2 s duration, yet living particles still
    // hold the callback back.
    tick(15);
    EXPECT_EQ(told, 0);
    EXPECT_GT(p->particleCount(), 0u);
    for (int i = 0; i < 600 && told == 0; ++i) tick();
    EXPECT_EQ(told, 1);
    const auto& left = parent->children();
    EXPECT_EQ(std::find(left.begin(), left.end(), p), left.end());
    tick(60);
    EXPECT_EQ(told, 1);
}
