// Window events in the game's terms: a click lands on the design point the
// exact-fit stretch puts under it, whatever the window's shape, and the keys,
// focus and close button become the host events the game expects.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include "core/Director.h"
#include "platform/sdl/SdlInput.h"

namespace sdl {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// SDL_Event is a union whose motion and button members are laid out differently, so the position
// has to go in through the member that matches the type. The button argument plays no part in a
// motion event.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL sends further key-down events while a key is held and marks them with repeat; that flag is
// what sets the heldKeyRepeats case apart from a first press.
SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The expected point is x / points.width × 768 across and 1024 − y / points.height × 1024 up; the
// pixel size cancels out.
struct ClickCase {
    const char* name;
    eng::Size points;  // the window as mouse events measure it
    eng::Size pixels;  // its drawable
    int x, y;          // the click, window points from the top-left
    Vec2 design;       // where it lands in the 768 × 1024 design space
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class InputMapping : public ::testing::TestWithParam<ClickCase> {
  protected:
    // The Director is shared by the whole process, so a frame size set by one case must not reach
    // the next.
    void SetUp() override { eng::Director::instance().reset(); }
    void TearDown() override { eng::Director::instance().reset(); }
};

TEST_P(InputMapping, ClickLandsOnTheExactFitDesignPoint) {
    const ClickCase& c = GetParam();
    eng::Director& d = eng::Director::instance();
    d.setFrameSize(c.pixels);
    d.setDesignResolutionExactFit({768, 1024});
    InputMapper input;
    // The mapping has two steps: translate() scales window points to drawable pixels, and
    // windowToDesign() stretches those to the design space. In hiDpiPortrait the click (135, 240)
    // becomes pixel (270, 480), then 270/1080 × 768 = 192 and 1024 − 480/1920 × 1024 = 768.
    input.setSizes(c.points, c.pixels);

    const HostEvent down = input.translate(mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
    ASSERT_EQ(down.kind, HostEvent::Kind::Touch);
    EXPECT_EQ(down.phase, TouchPhase::Began);
    const Vec2 p = d.windowToDesign(down.pixels);
    EXPECT_NEAR(p.x, c.design.x, 0.01);
    EXPECT_NEAR(p.y, c.design.y, 0.01);

    // The same mapper is used again because a release counts only after a press it has seen.
    const HostEvent up = input.translate(mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
    ASSERT_EQ(up.kind, HostEvent::Kind::Touch);
    EXPECT_EQ(up.phase, TouchPhase::Ended);
    const Vec2 q = d.windowToDesign(up.pixels);
    EXPECT_NEAR(q.x, c.design.x, 0.01);
    EXPECT_NEAR(q.y, c.design.y, 0.01);
}

// In hiDpiLandscape, 337/450 × 1024 = 766.862 from the top, which leaves 257.138 from the bottom.
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, InputMapping,
    ::testing::Values(
        ClickCase{"designSized", {768, 1024}, {768, 1024}, 100, 24, {100, 1000}},
        ClickCase{"phonePortrait", {1080, 1920}, {1080, 1920}, 540, 960, {384, 512}},
        ClickCase{"phoneTopLeft", {1080, 1920}, {1080, 1920}, 0, 0, {0, 1024}},
        ClickCase{"phoneBottomRight", {1080, 1920}, {1080, 1920}, 1080, 1920, {768, 0}},
        ClickCase{"phoneOffCentre", {1080, 1920}, {1080, 1920}, 270, 480, {192, 768}},
        ClickCase{"landscape", {1600, 900}, {1600, 900}, 400, 225, {192, 768}},
        ClickCase{"landscapeCorner", {1600, 900}, {1600, 900}, 1600, 0, {768, 1024}},
        ClickCase{"hiDpiPortrait", {540, 960}, {1080, 1920}, 135, 240, {192, 768}},
        ClickCase{"hiDpiLandscape", {800, 450}, {1600, 900}, 200, 337, {192, 257.138f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order of the events matters: the mapper remembers between calls whether the finger is down.
TEST(InputMapper, OnlyTheLeftButtonIsAFingerAndMovesNeedItDown) {
    InputMapper input;
    input.setSizes({768, 1024}, {768, 1024});
    EXPECT_EQ(input.translate(mouse(SDL_MOUSEMOTION, 5, 5)).kind, HostEvent::Kind::None);
    EXPECT_EQ(input.translate(mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)).kind,
              HostEvent::Kind::None);
    ASSERT_EQ(input.translate(mouse(SDL_MOUSEBUTTONDOWN, 5, 5)).kind, HostEvent::Kind::Touch);
    const HostEvent moved = input.translate(mouse(SDL_MOUSEMOTION, 50, 60));
    ASSERT_EQ(moved.kind, HostEvent::Kind::Touch);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // Points and pixels are the same size here, so the position passes through unchanged.
    EXPECT_FLOAT_EQ(moved.pixels.x, 50);
    EXPECT_FLOAT_EQ(moved.pixels.y, 60);
    // A second press of the same finger while it is down is ignored.
    EXPECT_EQ(input.translate(mouse(SDL_MOUSEBUTTONDOWN, 9, 9)).kind, HostEvent::Kind::None);
    // The first release ends the touch; the second finds no finger down and gives nothing.
    EXPECT_EQ(input.translate(mouse(SDL_MOUSEBUTTONUP, 50, 60)).phase, TouchPhase::Ended);
    EXPECT_EQ(input.translate(mouse(SDL_MOUSEBUTTONUP, 50, 60)).kind, HostEvent::Kind::None);
}

struct EventCase {
    const char* name;
    SDL_Event event;
    HostEvent::Kind kind;
};

void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class HostEvents : public ::testing::TestWithParam<EventCase> {};

// No sizes are set, as none of these events carries a position. Each case has its own mapper, so
// no finger is down.
TEST_P(HostEvents, BecomeTheGamesEvents) {
    InputMapper input;
    EXPECT_EQ(input.translate(GetParam().event).kind, GetParam().kind);
}

SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// SDL sends SIZE_CHANGED for a resize by the program as well as by the user, so that is the event
// tested.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostEvents,
    ::testing::Values(
        EventCase{"escape", key(SDLK_ESCAPE), HostEvent::Kind::Back},
        EventCase{"backspace", key(SDLK_BACKSPACE), HostEvent::Kind::Back},
        EventCase{"heldKeyRepeats", key(SDLK_ESCAPE, true), HostEvent::Kind::None},
        EventCase{"otherKey", key(SDLK_a), HostEvent::Kind::None},
        EventCase{"closeButton", quit(), HostEvent::Kind::Quit},
        EventCase{"focusLost", window(SDL_WINDOWEVENT_FOCUS_LOST), HostEvent::Kind::Background},
        EventCase{"minimised", window(SDL_WINDOWEVENT_MINIMIZED), HostEvent::Kind::Background},
        EventCase{"focusBack", window(SDL_WINDOWEVENT_FOCUS_GAINED), HostEvent::Kind::Foreground},
        EventCase{"restored", window(SDL_WINDOWEVENT_RESTORED), HostEvent::Kind::Foreground},
        EventCase{"resized", window(SDL_WINDOWEVENT_SIZE_CHANGED), HostEvent::Kind::Resized}),
    [](const auto& info) { return std::string(info.param.name); });

// The lost focus itself ends the press, so the button's later release belongs to no touch and must
// not reach the game as a second ending.
TEST(InputMapper, LosingFocusLiftsTheFinger) {
    InputMapper input;
    input.translate(mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
    ASSERT_TRUE(input.fingerDown());
    input.translate(window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(input.fingerDown());
    EXPECT_EQ(input.translate(mouse(SDL_MOUSEBUTTONUP, 5, 5)).kind, HostEvent::Kind::None);
}

}  // namespace
}  // namespace sdl
