#!/usr/bin/python3
"""The page on a phone, in headless Chromium with a 390 x 844 viewport at a
device pixel ratio of 3 and touch emulation: the game fills the largest
3 : 4 box with a drawing buffer of the device's pixels, level 1's first steps
play by touch at design points with the headless host's trace (for a seed
other than 1), a second finger put down during a drag changes nothing, the
first touch starts the sound, nothing scrolls, zooms or opens a menu, and
turned to landscape the game keeps its 3 : 4 box and plays on.

usage: test_app_phone.py --page DIR --dentist PATH --work DIR
Exit status 0 passed, 1 failed, 77 skipped (page_play.start_or_skip)."""
import sys

import page_driver as pd
import page_play as pp

STEPS = pd.LEVEL1_FIRST_STEPS
RATIO = 3


def phone(browser, width, height):
    portrait = height >= width
    browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=RATIO, mobile=True,
                 screenOrientation={"type": "portraitPrimary" if portrait else "landscapePrimary",
                                    "angle": 0 if portrait else 90})


def canvas_box(browser):
    return browser.evaluate("""(function () {
        const c = Module.canvas, r = c.getBoundingClientRect();
        return [r.width, r.height, c.width, c.height, innerWidth, innerHeight];
    })()""")


def check_box(browser, when):
    """The largest 3 : 4 box the viewport holds, drawn at the device's pixels."""
    css_w, css_h, buffer_w, buffer_h, view_w, view_h = canvas_box(browser)
    want_w = min(view_w, view_h * 3 / 4)
    print(f"{when}: the canvas is {css_w:g} x {css_h:g} CSS pixels in {view_w} x {view_h}, "
          f"its drawing buffer {buffer_w} x {buffer_h}")
    if abs(css_w - want_w) > 1 or abs(css_h - want_w * 4 / 3) > 1:
        raise RuntimeError(f"{when}: the canvas is not the largest 3 : 4 box")
    if (buffer_w, buffer_h) != (round(css_w * RATIO), round(css_h * RATIO)):
        raise RuntimeError(f"{when}: the drawing buffer is not the canvas's CSS size times {RATIO}")


def no_page_gesture(browser):
    """Nothing scrolled or zoomed, and a long press's menu is refused on the
    game and around it."""
    scrolled, scale, menus = browser.evaluate("""(function () {
        const menu = target => !target.dispatchEvent(
            new MouseEvent("contextmenu", { bubbles: true, cancelable: true }));
        return [scrollX + scrollY, visualViewport.scale,
                [menu(Module.canvas), menu(document.body)]];
    })()""")
    if scrolled or scale != 1 or not all(menus):
        raise RuntimeError(f"the page moved (scroll {scrolled}, zoom {scale}) or let a menu "
                           f"open ({menus})")


def play(run):
    browser = run.browser
    phone(browser, 390, 844)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    pd.open_page(browser, browser.address, STEPS)
    check_box(browser, "portrait")
    buffer = canvas_box(browser)[2:4]
    script = pd.write_script(run.scripts, "level1_by_touch.script", STEPS, screen=buffer)
    expected = pp.headless_trace(run.dentist, script, run.work)

    player = pd.Player(browser, touch=True)
    first_drag = pd.first(STEPS, "drag")
    turn_at = pd.first(STEPS, "expect", "sound", "aaaaa.mp3")
    first_tap = pd.first(STEPS, "tap")
    player.play_all(STEPS[:first_tap + 1])
    browser.wait_for("Module.dentistSound.state() === 'running'", 10)
    # The title's music, asked for before the sound files came in, starts
    # with the touch once they are in.
    browser.wait_for("Module.dentistSoundsArrived === true && Module.dentistSound.musicPlaying()", 30)
    player.play_all(STEPS[first_tap + 1:first_drag])

    # A second finger comes down a quarter into the first drag, wanders
    # over the tray and the face, and lifts before the drag ends.
    def second_finger(i, steps):
        if not steps // 4 <= i < 3 * steps // 4:
            return []
        return [player.place(120 + 20 * i, 500 - 10 * i)]
    player.between_moves = second_finger
    browser.evaluate("""window.dentistFingers = new Set();
        document.addEventListener("pointerdown", e => dentistFingers.add(e.pointerId), true)""")
    player.play(STEPS[first_drag])
    player.between_moves = None
    if browser.evaluate("dentistFingers.size") != 2:
        raise RuntimeError("the page never saw the second finger go down")
    player.play_all(STEPS[first_drag + 1:turn_at + 1])
    no_page_gesture(browser)

    phone(browser, 844, 390)
    browser.wait_until(lambda: canvas_box(browser)[3] == round(390 * RATIO), 30,
                       "the canvas fitted to landscape")
    check_box(browser, "landscape")
    player.measure()
    player.play_all(STEPS[turn_at + 1:])
    no_page_gesture(browser)
    return pp.compare("level 1 by touch", expected, pd.page_trace(browser))


if __name__ == "__main__":
    sys.exit(pd.run_app_test(play))
