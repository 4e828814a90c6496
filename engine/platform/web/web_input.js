// The page's events for WebInput.cpp. Pointer events carry fractional
// positions, so a drag arrives where it was made, not rounded to whole CSS
// pixels as mouse events are. Only the pointer that went down first is
// followed; it is captured so a drag that leaves the canvas still ends.
// Kinds: 0 touch (phase 0 began, 1 moved, 2 ended, 3 cancelled, in drawing
// buffer pixels), 1 back, 2 hidden, 3 shown.
Module.dentistListen = function (canvasId) {
    const canvas = document.getElementById(canvasId);
    if (!canvas) return;
    let active = null;
    const send = (kind, phase, e) => {
        const r = canvas.getBoundingClientRect();
        const x = (e.clientX - r.left) * canvas.width / Math.max(1, r.width);
        const y = (e.clientY - r.top) * canvas.height / Math.max(1, r.height);
        Module._dentist_web_event(kind, phase, x, y);
    };
    canvas.addEventListener("pointerdown", e => {
        if (Module.dentistAudioUnlock) Module.dentistAudioUnlock();
        if (active !== null || (e.pointerType === "mouse" && e.button !== 0)) return;
        active = e.pointerId;
        canvas.setPointerCapture(e.pointerId);
        send(0, 0, e);
        e.preventDefault();
    });
    canvas.addEventListener("pointermove", e => {
        if (e.pointerId === active) send(0, 1, e);
    });
    const finish = phase => e => {
        if (e.pointerId !== active) return;
        active = null;
        send(0, phase, e);
    };
    canvas.addEventListener("pointerup", finish(2));
    canvas.addEventListener("pointercancel", finish(3));
    canvas.addEventListener("contextmenu", e => e.preventDefault());
    document.addEventListener("keydown", e => {
        if (e.key !== "Escape" && e.key !== "Backspace") return;
        e.preventDefault();
        if (!e.repeat) Module._dentist_web_event(1, 0, 0, 0);
    });
    document.addEventListener("visibilitychange", () => {
        Module._dentist_web_event(document.hidden ? 2 : 3, 0, 0, 0);
    });
};
