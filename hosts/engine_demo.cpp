// A headless tour of the engine: a scene of sprites running eased actions,
// a repeating schedule and a touch, ticked for three simulated seconds.
#include <cstdio>
#include <memory>

#include "core/Action.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "core/Sprite.h"
#include "core/TextureCache.h"

using namespace eng;

// Sets up the Director, fills one scene with two moving sprites and a repeating report, and passes
// time itself with fixed ticks, so nothing waits for a real clock. The closing reset comes after
// the last use of the scene's sprites.
int main() {
    Director& director = Director::instance();
    director.setFrameSize({1080, 1920});
    director.setDesignResolutionExactFit({768, 1024});

    auto scene = std::make_unique<Scene>("EngineDemo");
    Sprite* tooth = scene->add(Sprite::create("demo_tooth.png"));
    tooth->setPosition(384, 512);
    // One round lasts a second: half a second up to 1.2 and half a second back to 1.
    tooth->runAction(act::repeatForever(act::seq(act::easeBackOut(act::scaleTo(0.5f, 1.2f)),
                                                 act::easeBackIn(act::scaleTo(0.5f, 1)))));
    Sprite* brush = scene->add(Sprite::create("demo_brush.png"), 1);
    brush->setPosition(100, 200);
    brush->runAction(act::seq(act::easeElasticInOut(act::moveTo(1.5f, {384, 560})), act::call([] {
                                  std::printf("%.3f brush reached the tooth\n",
                                              Director::instance().totalTime());
                              })));
    scene->schedule(
        "report",
        [tooth](float) {
            std::printf("%.3f tooth scale %.3f\n", Director::instance().totalTime(),
                        tooth->scale());
        },
        1.0f);
    director.runWithScene(std::move(scene));

    // 180 ticks of 1/60 s make 3 s, enough for the brush's 1.5 s move to end and print its line.
    for (int i = 0; i < 180; ++i) director.tick(1.0f / 60.0f);
    std::printf("pictures missing: %zu\n", director.textureCache().missingCount());
    director.reset();
    return 0;
}
