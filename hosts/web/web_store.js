// The store's folder (/store) kept across visits in the browser's IndexedDB.
// The kept copy is read before the game starts; after each save the whole
// folder is copied back in one IndexedDB transaction, so the browser holds
// either the last copy or the one before, never half of one, and the store's
// own main-or-backup promise carries over. Where IndexedDB is not allowed
// (some private windows) the visit plays from the defaults and keeps nothing.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir("/store");
    try {
        FS.mount(IDBFS, {}, "/store");
    } catch (e) {
        console.warn("dentist: nothing is kept after this visit (" + e + ")");
        return;
    }
    addRunDependency("dentist-store");
    FS.syncfs(true, function (error) {
        if (error) console.warn("dentist: the kept store could not be read (" + error + ")");
        else Module.dentistStoreKept = true;
        removeRunDependency("dentist-store");
    });
});

(function () {
    let busy = false;
    let again = false;
    function sync() {
        if (!Module.dentistStoreKept) return;
        if (busy) {
            again = true;
            return;
        }
        busy = true;
        FS.syncfs(false, function (error) {
            busy = false;
            if (error) console.warn("dentist: the store could not be kept (" + error + ")");
            if (again) {
                again = false;
                sync();
            }
        });
    }
    Module.dentistSyncStore = sync;
    // True while a copy is on its way to IndexedDB.
    Module.dentistStoreBusy = () => busy || again;
})();

// The page address's options as "key=value" lines, decoded, for WebApp.cpp.
Module.dentistPageQuery = function () {
    let lines = "";
    new URLSearchParams(location.search).forEach(function (value, key) {
        lines += key + "=" + value.replace(/\n/g, " ") + "\n";
    });
    return lines;
};
