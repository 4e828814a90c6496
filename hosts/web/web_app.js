// The page as an app on a phone: the sound files fetched once the game runs,
// the service worker that keeps it all for offline play, the system back
// (the browser's history back) as the game's back key, sound started by the
// first touch, and no page gesture (scroll, zoom, selection, long-press menu)
// taken from the game's fingers.
Module.postRun = Module.postRun || [];

// The sound files come after the game starts, so the first frame does not
// wait for them: until they are in, a sound is silence (and the sound is
// locked until the first touch anyway).
function dentistFetchSounds() {
    const answer = name => fetch(name).then(
        r => r.ok ? r : Promise.reject(new Error(name + ": " + r.status)));
    return Promise.all([answer("dentist-sounds.json").then(r => r.json()),
                        answer("dentist-sounds.bin").then(r => r.arrayBuffer())])
        .then(([index, bytes]) => {
            let at = 0;
            for (const file of index.files) {
                if (at + file.size > bytes.byteLength)
                    throw new Error("dentist-sounds.bin is cut short");
                const slash = file.path.lastIndexOf("/");
                FS.mkdirTree(file.path.slice(0, slash));
                if (!FS.analyzePath(file.path).exists)  // a file put there already wins
                    FS.writeFile(file.path, new Uint8Array(bytes, at, file.size));
                at += file.size;
            }
            Module.dentistSoundsArrived = true;
            Module.dentistSound.filesArrived();
        })
        .catch(error => console.warn("dentist: the sound files could not be loaded (" + error.message +
                                     "); the game plays without them"));
}

// Registered once the game runs and its sounds are in, so everything the
// page asks for is loaded before a new build's worker may take over: no visit
// mixes two builds.
function dentistRegisterWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    const letIn = worker => { if (worker) worker.postMessage("dentist-take-over"); };
    navigator.serviceWorker.register("sw.js").then(registration => {
        // A new build may be installing already (the browser looks for one
        // as the page loads): let it in once it is installed.
        const whenInstalled = worker => {
            if (!worker) return;
            if (worker.state === "installed") letIn(worker);
            else worker.addEventListener("statechange", () => {
                if (worker.state === "installed") letIn(worker);
            });
        };
        whenInstalled(registration.waiting || registration.installing);
        registration.addEventListener("updatefound", () => whenInstalled(registration.installing));
    }, error => console.warn("dentist: the page will not play offline (" + error + ")"));
}

Module.postRun.push(() => dentistFetchSounds().then(dentistRegisterWorker));

(function () {
    // One history entry of our own sits on top while the game runs: a back
    // pops it, reaches the game as its back key and is put back. On the title
    // screen, which has no use for the back key, a back leaves the page, as it
    // leaves the app on a phone. Pushed at the first touch, as browsers let
    // back skip entries a page added unasked.
    let pushed = false;
    let leaving = false;
    function pushGameEntry() {
        if (pushed || leaving || document.body.classList.contains("ended")) return;
        history.pushState({ dentist: "game" }, "");
        pushed = true;
    }
    function onTitleScreen() {
        return Module.dentistReady &&
            Module.UTF8ToString(Module._dentist_running_scene()) === "main_screen";
    }
    // Back past the game's entry (when it is still there) to the page before.
    function leavePage() {
        leaving = true;
        history.go(pushed ? -2 : -1);
        pushed = false;
    }
    window.addEventListener("popstate", () => {
        if (!pushed || leaving) return;
        pushed = false;
        Module.dentistHistoryBacks = (Module.dentistHistoryBacks || 0) + 1;
        if (onTitleScreen()) {
            leavePage();
            return;
        }
        if (Module.dentistReady) Module._dentist_web_event(1, 0, 0, 0);
        pushGameEntry();
    });
    // The game asked to end: the page is left as the app would close.
    Module.dentistLeavePage = leavePage;

    // Browsers let sound start on a touch's end (a mouse's press): both unlock it.
    const firstInput = () => {
        if (Module.dentistAudioUnlock) Module.dentistAudioUnlock();
        pushGameEntry();
    };
    for (const kind of ["pointerdown", "pointerup", "touchend", "keydown"])
        document.addEventListener(kind, firstInput, true);

    document.addEventListener("contextmenu", e => e.preventDefault());
    document.addEventListener("selectstart", e => e.preventDefault());
    document.addEventListener("dblclick", e => e.preventDefault());
    document.addEventListener("touchmove", e => e.preventDefault(), { passive: false });
    document.addEventListener("gesturestart", e => e.preventDefault());
})();
