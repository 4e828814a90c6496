// The page's service worker: keeps every file of one build in a cache named
// after the build, so the game plays with no network after the first visit.
// A new build is taken in whole or not at all: each file is checked against
// the digest the build wrote here, and a file that does not match (a server
// half way through an upload) fails the install, leaving the old build in
// use. The new build waits until the running page has loaded all it needs
// and lets it in; the store (IndexedDB) is never touched here.
const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE_PREFIX = "dentist-";
const CACHE = CACHE_PREFIX + BUILD;

function hex(buffer) {
    return Array.from(new Uint8Array(buffer), b => b.toString(16).padStart(2, "0")).join("");
}

async function fetchChecked(name) {
    const response = await fetch(new Request(name, { cache: "no-cache" }));
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const bytes = await response.arrayBuffer();
    if (hex(await crypto.subtle.digest("SHA-256", bytes)) !== FILES[name])
        throw new Error(`${name} is not the file of build ${BUILD}`);
    const type = response.headers.get("Content-Type") || "application/octet-stream";
    return new Response(bytes, { headers: { "Content-Type": type } });
}

self.addEventListener("install", event => {
    event.waitUntil((async () => {
        const names = Object.keys(FILES);
        const responses = await Promise.all(names.map(fetchChecked));
        const cache = await caches.open(CACHE);
        try {
            await Promise.all(names.map((name, i) => cache.put(name, responses[i])));
        } catch (e) {
            await caches.delete(CACHE);
            throw e;
        }
    })());
});

self.addEventListener("activate", event => {
    event.waitUntil((async () => {
        for (const key of await caches.keys())
            if (key.startsWith(CACHE_PREFIX) && key !== CACHE) await caches.delete(key);
        await self.clients.claim();
    })());
});

// The page says when it has loaded everything it will ask for.
self.addEventListener("message", event => {
    if (event.data === "dentist-take-over") self.skipWaiting();
});

self.addEventListener("fetch", event => {
    if (event.request.method !== "GET") return;
    const url = new URL(event.request.url);
    const scope = new URL(self.registration.scope);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
    const name = url.pathname.slice(scope.pathname.length) || "dentist.html";
    if (!Object.prototype.hasOwnProperty.call(FILES, name)) return;
    event.respondWith((async () => {
        const cached = await (await caches.open(CACHE)).match(name);
        return cached || fetch(event.request);
    })());
});
