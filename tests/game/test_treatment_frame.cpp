/*
 * Drives a small treatment layer with simulated touches and waited time, and checks how the scene
 * frame reacts: touch gating, the hint hand, praise, particle bursts and delayed member calls.
 * Most tests use the ready-made layer `mini`; the GameTest cases build and start their own scene
 * because they need a different table or subclass. Random choices are checked by seeding the
 * Director's generator and a local Random alike, then drawing from both in step. Sounds are read
 * back through takeSounds, which hands over what has played since the last read, so the order of
 * reads matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameFixture.h"
#include "MiniTreatment.h"
#include "core/Director.h"
#include "core/Input.h"
#include "core/ParticleSystem.h"
#include "core/Random.h"
#include "core/TextureCache.h"
#include "shell/coin_panal.h"

using namespace eng;
using game::testing::GameTest;
using game::testing::MiniTreatment;
using game::testing::MiniTreatmentTest;

namespace {
class FrameTest : public MiniTreatmentTest {
  protected:
    // Looks at the layer's direct children only, so a burst attached deeper in the tree is not
    // counted. The cast gives null for other node types, and the second half of the condition
    // skips those.
    int countBursts(const std::string& file) const {
        int n = 0;
        for (Node* c : mini->children())
            if (auto* p = dynamic_cast<ParticleSystem*>(c); p && p->file() == file) ++n;
        return n;
    }
};
}  // namespace

TEST_F(FrameTest, CreationBringsThePanelDropsTheListenerAndSqueezesUnderTheBanner) {
    ASSERT_NE(mini->panel(), nullptr);
    EXPECT_EQ(coinPanal_teeth_bonding, mini->panel());
    EXPECT_EQ(mini->panel()->localZOrder(), 100);
    EXPECT_EQ(countAd("Orvane::removeOrvaneRewardListener"), 1);
    EXPECT_EQ(mini->anchorPoint(), (Vec2{0.5f, 0}));
    // The banner appears later: the layer squeezes within a second.
    Device_Resosultion_Height = 1024;
    host_->answer("bannerHeight", "64");
    wait(1.0);
    // 64 / 1024 is 0.0625, so the expected scale is 0.9375. The anchor's y of 0, checked above,
    // keeps that edge in place while the height shrinks.
    EXPECT_NEAR(mini->scaleY(), 1 - 64.0f / 1024, 1e-5);
}

TEST_F(FrameTest, ABusySceneOnlyRecordsTheTouchPoint) {
    mini->busy = 1;
    down(100, 200);
    // The touch point is stored even while the scene is busy, but the began hook is held back.
    EXPECT_EQ(mini->began, 0);
    EXPECT_EQ(mini->touchPoint, (Vec2{100, 200}));
    up(100, 200);
    // touch_manage is what clears busy. Called directly here, it opens the scene at once, so the
    // next touch gets through to the hook.
    mini->touch_manage(0);
    EXPECT_EQ(mini->busy, 0);
    down(300, 400);
    EXPECT_EQ(mini->began, 1);
    EXPECT_EQ(mini->touchPoint, (Vec2{300, 400}));
}

// The panel above shares every touch; nothing below the scene's layer sees one.
TEST_F(FrameTest, TheSceneSwallowsItsTouchesWhileThePanelAboveSharesThem) {
    int belowBegan = 0;
    auto below = std::make_unique<TouchListener>();
    below->onBegan = [&belowBegan](const Touch&) {
        ++belowBegan;
        return true;
    };
    mini->parent()->addTouchListener(std::move(below));
    down(300, 400);
    up(300, 400);
    EXPECT_EQ(mini->began, 1);
    EXPECT_EQ(mini->panel()->touchPoint(), (Vec2{300, 400}));
    EXPECT_EQ(belowBegan, 0);
}

// A touch the system takes away ends like a lifted finger, so no tool is
// left hanging in mid-air.
TEST_F(FrameTest, ACancelledTouchEndsLikeALiftedFinger) {
    down(100, 200);
    move(150, 250);
    Director::instance().touch(TouchPhase::Cancelled, {160, 260});
    EXPECT_EQ(mini->began, 1);
    // The cancel must not count as a move: moved stays at 1 from the single move, while ended
    // rises and the point becomes the cancelled one.
    EXPECT_EQ(mini->moved, 1);
    EXPECT_EQ(mini->ended, 1);
    EXPECT_EQ(mini->touchPoint, (Vec2{160, 260}));
}

TEST_F(FrameTest, CallhandpointerReplacesAHintHandRepeatAddsToIt) {
    mini->hintStart = {100, 100};
    mini->hintEnd = {300, 100};
    mini->hand_repeat(0);
    mini->callhandpointer(0);
    // hand_repeat had already set one action going. A count of 1 shows that callhandpointer
    // stopped it before starting its own; the later hand_repeat stops nothing, so the count
    // becomes 2.
    EXPECT_EQ(mini->hand->numberOfRunningActions(), 1);
    EXPECT_TRUE(mini->hand->isVisible());
    EXPECT_EQ(mini->hand->position(), (Vec2{100, 100}));
    mini->hand_repeat(0);
    EXPECT_EQ(mini->hand->numberOfRunningActions(), 2);
}

TEST_F(FrameTest, CallhandpointerCycleTakesThreePointOneSeconds) {
    mini->hintStart = {100, 100};
    mini->hintEnd = {300, 100};
    // The waits below add up, so the hand is looked at 1.5, 2.05, 2.6 and 3.1 seconds into the
    // cycle. The extra 0.05 puts the second look just past the moment of hiding at 2.0 rather than
    // on it.
    mini->callhandpointer(0);
    wait(1.5);  // 0.5 s wait, then 1 s of moving
    EXPECT_NEAR(mini->hand->position().x, 300, 1e-3);
    wait(0.55);  // hidden after the second wait
    EXPECT_FALSE(mini->hand->isVisible());
    wait(0.55);  // back at the start, then waiting to show
    EXPECT_NEAR(mini->hand->position().x, 100, 1e-3);
    wait(0.5);
    EXPECT_TRUE(mini->hand->isVisible());
}

TEST_F(FrameTest, PraiseIsOneOfTenVoicesAndSilentOnceInEleven) {
    const char* voices[] = {"amazing.mp3",
                            "awesome.mp3",
                            "perfect.mp3",
                            "fantastic.mp3",
                            "great.mp3",
                            "welldone.mp3",
                            "wonderful.mp3",
                            "you_are_very_telented.mp3",
                            "you_have_got_skills.mp3",
                            "excellent.mp3"};
    Director::instance().random().seed(77);
    // Stays in step only while appreciate_sound makes exactly one draw modulo 11 per call. One
    // more draw in the scene would shift all later expectations.
    Random reference(77);
    int silent = 0;
    for (int i = 0; i < 220; ++i) {
        mini->appreciate_sound(0);
        const uint32_t r = reference.nextMod(11);
        const auto played = takeSounds();
        // The ten voices take the draws 0 to 9, so 10 is the one value with no voice.
        if (r == 10) {
            EXPECT_TRUE(played.empty());
            ++silent;
        } else {
            EXPECT_EQ(played, (std::vector<std::string>{voices[r]}));
        }
    }
    // 220 calls at one in eleven give about 20 silent ones. The bounds are wide and only guard
    // against a sequence that hardly reaches, or nearly always hits, the silent case.
    EXPECT_GT(silent, 5);
    EXPECT_LT(silent, 40);
}

TEST_F(FrameTest, RandomVoiceComesFromTheScenesOwnSet) {
    Director::instance().random().seed(5);
    Random reference(5);
    for (int i = 0; i < 30; ++i) {
        mini->random_sound(0);
        EXPECT_EQ(takeSounds(),
                  (std::vector<std::string>{mini->table().randomSounds[reference.nextMod(3)]}));
    }
}

TEST_F(FrameTest, TwoQuickBurstsMakeTwoSystemsTwoSoundsAndOnePraise) {
    Director::instance().random().seed(9);
    Random reference(9);
    // Foretells the file of the first burst from the first draw. The second burst may pick the
    // same file or another, which is why the total below is summed over the whole table.
    const std::string first = mini->table().burstFiles[reference.nextMod(3)];
    mini->setParticlesPos(200, 300);
    mini->setParticlesPos(210, 310);
    ParticleSystem* last = mini->lastParticle(first);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->localZOrder(), 50);
    EXPECT_FLOAT_EQ(last->duration(), 0.9f);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"Change_Sound.mp3", "Change_Sound.mp3"}));
    int bursts = 0;
    for (const auto& f : mini->table().burstFiles) bursts += countBursts(f);
    EXPECT_EQ(bursts, 2);
    // The praise is one pending call: the second burst adds none.
    wait(0.2);
    // At most one sound, not exactly one, because the praise itself may draw its silent case.
    EXPECT_LE(takeSounds().size(), 1u);
    EXPECT_TRUE(Director::instance().particles().missingNames().empty());
}

// A child tapping again and again bursts every time: a finished burst goes,
// and the record of the last burst of its file goes with it.
TEST_F(FrameTest, AFinishedBurstLeavesTheLayerAndIsForgottenAnEndlessOneStays) {
    Director::instance().random().seed(4);
    const std::string file = mini->table().burstFiles[Random(4).nextMod(3)];
    mini->setParticlesPos(200, 300);
    ASSERT_NE(mini->lastParticle(file), nullptr);
    // The burst emits for 0.9 seconds, so it must still be there after 0.5; by 3.5 seconds its
    // last particles are gone too.
    wait(0.5);
    EXPECT_EQ(countBursts(file), 1);
    wait(3.0);
    EXPECT_EQ(countBursts(file), 0);
    // The lookup by file must turn null when the node leaves, or callers would get a pointer to a
    // removed system.
    EXPECT_EQ(mini->lastParticle(file), nullptr);

    mini->end_particle(0);
    // Longer than the 5 second duration of okicon.plist, leaving time for its last particles to
    // fade. The star system has duration -1, which means it never ends, so it stays.
    wait(8.0);
    EXPECT_EQ(mini->lastParticle("okicon.plist"), nullptr);
    EXPECT_EQ(countBursts("okicon.plist"), 0);
    ASSERT_NE(mini->lastParticle("effect_juqing01_star01.plist"), nullptr);
    EXPECT_EQ(countBursts("effect_juqing01_star01.plist"), 1);
}

TEST_F(FrameTest, ToolCompleteBurstAtTheScenesPointThenPraise) {
    mini->tool_complete_particle(0);
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"coloring_selected.mp3"}));
    ParticleSystem* p = mini->lastParticle("success_2.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position(), (Vec2{378, 329.9f}));
    EXPECT_EQ(p->localZOrder(), 15);
    EXPECT_FLOAT_EQ(p->duration(), 0.5f);
    // The praise is only scheduled at this point, which is why the sounds read above hold the
    // completion sound alone.
    EXPECT_TRUE(mini->pending(&TreatmentScene::appreciate_sound));
}

TEST_F(FrameTest, EndParticleBringsNextInCelebratesAndCheers) {
    mini->end_particle(0);
    EXPECT_EQ(mini->panel()->nextButton()->position(), (Vec2{360, 963}));
    struct Expected {
        const char* file;
        Vec2 at;
        float duration;
    } expected[] = {{"okicon.plist", {392, 512}, 5},
                    {"effect_juqing01_star01.plist", {512, 512}, -1},
                    {"effect_juqing03_star01.plist", {377, 427}, 5}};
    for (const auto& e : expected) {
        ParticleSystem* p = mini->lastParticle(e.file);
        ASSERT_NE(p, nullptr) << e.file;
        EXPECT_EQ(p->position(), e.at);
        EXPECT_EQ(p->localZOrder(), 10);
        EXPECT_FLOAT_EQ(p->duration(), e.duration);
    }
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"Claping.mp3", "cheer.mp3"}));
    EXPECT_TRUE(Director::instance().particles().missingNames().empty());
    EXPECT_EQ(Director::instance().textureCache().missingCount(), 0u);
}

TEST_F(FrameTest, ReplacedSceneLeavesNoPanelPointerBehind) {
    Director::instance().replaceScene(std::make_unique<Scene>("Next"));
    // Gives the Director time to carry out the switch. The test then reads only the global slot,
    // since `mini` belonged to the replaced scene.
    wait(0.1);
    EXPECT_EQ(coinPanal_teeth_bonding, nullptr);
}

TEST_F(FrameTest, APendingMemberCallIsNotAddedTwiceAndKeepsItsTime) {
    mini->busyFor(0.5f);
    // busyFor has already scheduled touch_manage for 0.5 seconds. This earlier request for the
    // same member is dropped, so busy is still 1 at 0.2 and clears only by 0.55.
    mini->after(0.1f, &TreatmentScene::touch_manage);
    mini->appreciate_soundAfter(0.1f);
    EXPECT_TRUE(mini->pending(&TreatmentScene::appreciate_sound));
    wait(0.2);
    EXPECT_EQ(mini->busy, 1);
    EXPECT_FALSE(mini->pending(&TreatmentScene::appreciate_sound));
    wait(0.35);
    EXPECT_EQ(mini->busy, 0);
    EXPECT_FALSE(mini->pending(&TreatmentScene::touch_manage));
}

TEST_F(FrameTest, ACancelledMemberCallNeverRunsAndOthersStay) {
    mini->busyFor(0.2f);
    mini->callhandpointerAfter(0.2f);
    mini->cancel(&TreatmentScene::touch_manage);
    EXPECT_FALSE(mini->pending(&TreatmentScene::touch_manage));
    EXPECT_TRUE(mini->pending(&TreatmentScene::callhandpointer));
    wait(0.5);
    // Cancelling touch_manage also removes the release that busyFor had arranged, so the scene
    // stays busy.
    EXPECT_EQ(mini->busy, 1);
    EXPECT_TRUE(mini->hand->isVisible());
}

TEST_F(FrameTest, TheNextHintStopsTheHandAndSetsOffLater) {
    mini->callhandpointer(0);
    ASSERT_TRUE(mini->hand->isVisible());
    // The hand hides and the new end points are stored at once; only the start of the movement is
    // delayed. The looks at 0.9 and 1.1 seconds fall on either side of the 1 second delay.
    mini->nextHintAfter(1.0f, {{100, 200}, {300, 400}});
    EXPECT_FALSE(mini->hand->isVisible());
    EXPECT_EQ(mini->hintStart, (Vec2{100, 200}));
    EXPECT_EQ(mini->hintEnd, (Vec2{300, 400}));
    wait(0.9);
    EXPECT_FALSE(mini->hand->isVisible());
    wait(0.2);
    EXPECT_TRUE(mini->hand->isVisible());
    EXPECT_EQ(mini->hand->position(), (Vec2{100, 200}));
}

namespace {
int ownPraises = 0;
void ownPraise() {
    ++ownPraises;
}
}  // namespace

// Praise after a burst is the table's own column, whatever the number of
// burst files; a scene with its own voices plays them instead of the frame's.
TEST_F(GameTest, PraiseAfterABurstAndThePraiseItselfAreTheTablesOwn) {
    // Three burst files but no praise flag, against one file with the flag below: praise has to
    // follow the flag, not the file count. Static storage keeps both tables alive beyond the test
    // body, for as long as a layer may refer to them.
    static const TreatmentTable quiet{
        .className = "MiniTreatment",
        .panelSlot = &coinPanal_teeth_bonding,
        .burstFiles = {"newParticles_1_.plist", "newParticles_2_.plist", "success_2.plist"},
    };
    static const TreatmentTable own{
        .className = "MiniTreatment",
        .panelSlot = &coinPanal_teeth_bonding,
        .burstFiles = {"newParticles_1_.plist"},
        .praiseAfterBurst = true,
        .praise = ownPraise,
    };
    struct Case {
        const TreatmentTable* table;
        bool praised;
        int ownPraises;
    };
    for (const Case& c : {Case{&quiet, false, 0}, Case{&own, true, 1}}) {
        // The counter is shared by both cases, so it starts from zero for each.
        ownPraises = 0;
        auto scene = eng::makeScene("MiniTreatment", std::make_unique<MiniTreatment>(*c.table));
        // The raw pointer is taken before the scene is moved into start, which takes over
        // ownership.
        auto* layer = static_cast<MiniTreatment*>(scene->children().front());
        start(std::move(scene));
        // Discards whatever starting the scene played, so the comparison below sees the burst
        // alone.
        takeSounds();
        layer->setParticlesPos(200, 300);
        EXPECT_EQ(layer->pending(&TreatmentScene::appreciate_sound), c.praised);
        wait(0.2);
        EXPECT_EQ(takeSounds(), (std::vector<std::string>{"Change_Sound.mp3"}));
        EXPECT_EQ(ownPraises, c.ownPraises);
    }
}

TEST_F(FrameTest, ALetGoHintSetsOffAgainOnlyWhileTheStepIsUntouched) {
    for (bool untouched : {true, false}) {
        mini->callhandpointer(0);
        // The new end points are stored and the hand hidden in both cases; the flag decides only
        // whether the hand sets off again.
        mini->hintAfterLetGo({{50, 60}, {70, 80}}, untouched);
        EXPECT_FALSE(mini->hand->isVisible());
        EXPECT_EQ(mini->hintStart, (Vec2{50, 60}));
        wait(0.6);
        EXPECT_EQ(mini->hand->isVisible(), untouched);
    }
}

TEST_F(FrameTest, ATakenToolStopsTheHintSoundsTheTapAndKeepsTheSceneBusy) {
    mini->callhandpointer(0);
    mini->toolTaken();
    EXPECT_FALSE(mini->hand->isVisible());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button_touch.mp3"}));
    EXPECT_EQ(mini->busy, 1);
    // Nothing is scheduled to end the busy state or bring the hint back: taking a tool holds the
    // scene until some other call frees it.
    wait(5.0);
    EXPECT_EQ(mini->busy, 1);
    EXPECT_FALSE(mini->hand->isVisible());
}

TEST_F(FrameTest, AToolTakenFromItsTrayShowsInHandAndTheTrayPlaceHides) {
    Sprite* tray = mini->add(Sprite::create("drill-Penal.png"));
    Sprite* tool = mini->add(Sprite::create("Drill-Use.png"));
    tool->setVisible(false);
    mini->takeFromTray(tray, tool);
    EXPECT_FALSE(tray->isVisible());
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"button_touch.mp3"}));
    EXPECT_EQ(mini->busy, 1);
}

namespace {
class CountingEnd : public MiniTreatment {
  public:
    int ends = 0;
    // Replaces the celebration with a counter, so the test sees how often the schedule really
    // calls it.
    void end_particle(float) override { ++ends; }
};
}  // namespace

// An override and the member it overrides are one call to the schedule.
TEST_F(GameTest, AnOverrideAndTheMemberItOverridesArePendingAsOneCall) {
    auto owned = std::make_unique<CountingEnd>();
    CountingEnd* scene = owned.get();
    start(eng::makeScene("MiniTreatment", std::move(owned)));
    // The two pointers name different classes but reach the same virtual function. If the schedule
    // told them apart, both would run the override and ends would be 2.
    scene->after(0.1f, &CountingEnd::end_particle);
    scene->after(0.1f, &TreatmentScene::end_particle);
    EXPECT_TRUE(scene->pending(&TreatmentScene::end_particle));
    wait(0.2);
    EXPECT_EQ(scene->ends, 1);
}

TEST_F(FrameTest, ALetGoToolFreesTheSceneJustAfterItsHalfSecondFlightHome) {
    mini->toolTaken();
    mini->freeOnceHome();
    // The release falls between 0.55 and 0.65 seconds, after the 0.5 second flight, so a new touch
    // cannot start while the tool is still on its way.
    wait(0.55);
    EXPECT_EQ(mini->busy, 1);
    wait(0.1);
    EXPECT_EQ(mini->busy, 0);
}
