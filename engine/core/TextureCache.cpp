/*
 * Makes each picture on its first get() and keeps it in a map, trying the file first, then a
 * placeholder of catalog size, then a Missing texture. Handles come from the loader and go back to
 * the same one, so they are all released before the loader is swapped. An entry's `current` flag
 * and its texture's `paintLater` pointer carry the state between get(), paintNow() and
 * releaseOlder(): a placeholder may wait in `waiting_` for its pixels, and a released texture is
 * made again in place when it is drawn.
 */
#include "core/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "core/PictureFile.h"

namespace eng {

namespace {

constexpr std::size_t kPngHeaderBytes = 24;  // signature, IHDR length and tag, width, height

uint32_t readBigEndian32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Through uint8_t, as char may be signed and a byte past 0x7f would then set all the upper
        // bits; 00 00 01 00 gives 256.
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    }
    return value;
}

}  // namespace

std::optional<Size> readPngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < kPngHeaderBytes) return std::nullopt;
    if (bytes.substr(0, 8) != kSignature) return std::nullopt;
    // IHDR has to be the first chunk and its data 13 bytes long, which puts the width at byte 16
    // and the height at byte 20.
    if (readBigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const uint32_t width = readBigEndian32(bytes, 16);
    const uint32_t height = readBigEndian32(bytes, 20);
    // PNG allows 1 .. 2^31-1 in each direction.
    constexpr uint32_t kMaxDimension = 0x7fffffffU;
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        return std::nullopt;
    }
    return Size(static_cast<float>(width), static_cast<float>(height));
}

ImageLoader::~ImageLoader() = default;

std::optional<Size> HeadlessImageLoader::probe(const std::filesystem::path& file) {
    const std::optional<PictureBytes> picture = readPicture(file);
    if (!picture || !pictureDecodes(*picture)) return std::nullopt;
    return Size(static_cast<float>(picture->header.width),
                static_cast<float>(picture->header.height));
}

TextureCache::TextureCache(const AssetCatalog& catalog, std::unique_ptr<ImageLoader> loader)
    : catalog_(catalog), loader_(std::move(loader)) {
    if (!loader_) loader_ = std::make_unique<HeadlessImageLoader>();
}

TextureCache::~TextureCache() {
    // Members are destroyed after this body, so loader_ is still there to take the handles back.
    for (auto& [name, entry] : textures_) releaseHandle(*entry.texture);
}

const Texture* TextureCache::get(std::string_view name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        auto texture = std::make_unique<Texture>();
        texture->name = std::string(name);
        texture->id = ++lastId_;
        it = textures_.emplace(std::string(name), Entry{std::move(texture)}).first;
    }
    Entry& entry = it->second;
    if (!entry.current) {
        make(*entry.texture);
        entry.current = true;
    }
    // Asked at every get(), not just when the texture is made, so repeated requests for a missing
    // name are all counted.
    if (entry.texture->kind == Texture::Missing) noteMiss(entry);
    return entry.texture.get();
}

bool TextureCache::paintAhead(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!waiting_.empty()) {
        paintNow(*waiting_.front());
        // The clock is read after painting, so even a call with zero seconds paints one picture
        // and shortens the queue.
        if (Clock::now() >= end) break;
    }
    return waiting_.empty();
}

void TextureCache::paintNow(const Texture& texture) {
    auto it = std::find(waiting_.begin(), waiting_.end(), &texture);
    if (it != waiting_.end()) {
        Texture* t = *it;
        waiting_.erase(it);
        // Cleared even if the fill then paints nothing; otherwise every later draw would come back
        // here.
        t->paintLater = nullptr;
        paintPlaceholder(*t);
        // A picture made in generation 1 but painted in generation 2 counts as 2, so
        // releaseOlder() does not take it from the new scene.
        t->generation = generation_;
        return;
    }
    // Released by releaseOlder(): made again, painted at once as it is drawn.
    auto entry = textures_.find(texture.name);
    if (entry == textures_.end() || entry->second.texture.get() != &texture ||
        entry->second.current)
        return;
    Texture& t = *entry->second.texture;
    t.paintLater = nullptr;
    make(t);
    entry->second.current = true;
    // With painting ahead on, make() may only have queued the placeholder; this call finds it in
    // waiting_ and paints it, so the recursion goes one level deep.
    if (t.paintLater) paintNow(t);
}

std::size_t TextureCache::releaseOlder() {
    std::size_t released = 0;
    for (auto& [name, entry] : textures_) {
        Texture& t = *entry.texture;
        // A placeholder still waiting has no handle, so it is passed over and keeps its place in
        // the queue.
        if (!entry.current || !t.handle || t.generation >= generation_) continue;
        releaseHandle(t);
        entry.current = false;
        // Sprites still holding the pointer do not call get() again; this makes readyToDraw()
        // bring the picture back through paintNow().
        t.paintLater = this;
        ++released;
    }
    return released;
}

void TextureCache::removeAll() {
    // make() queues placeholders afresh, so entries left here would put the same texture in the
    // queue twice.
    waiting_.clear();
    for (auto& [name, entry] : textures_) {
        entry.texture->paintLater = nullptr;
        releaseHandle(*entry.texture);
        entry.current = false;
    }
}

void TextureCache::setImageLoader(std::unique_ptr<ImageLoader> loader,
                                  std::unique_ptr<PictureFill> fill) {
    // Must come before the swap: the old handles can only go back to the loader that made them.
    removeAll();
    loader_ = loader ? std::move(loader) : std::make_unique<HeadlessImageLoader>();
    fill_ = std::move(fill);
}

void TextureCache::make(Texture& texture) {
    texture.generation = generation_;
    if (auto file = catalog_.resolveFile(texture.name)) {
        if (auto size = loader_->probe(*file)) {
            texture.kind = Texture::Image;
            texture.size = *size;
            texture.handle = loader_->load(*file);
            return;
        }
        sayUnusable(*file, "it is not a whole PNG or JPEG of at most 8192 pixels a side");
    } else if (auto path = catalog_.pathUnderRoot(texture.name)) {
        std::error_code error;
        // symlink_status() does not follow links, so a link whose target is gone still counts as
        // present and is reported.
        if (std::filesystem::exists(std::filesystem::symlink_status(*path, error)))
            sayUnusable(*path, "it is not a regular file");
    }
    if (auto size = catalog_.lookup(texture.name)) {
        texture.kind = Texture::Placeholder;
        texture.size = *size;
        // Queued only when there is a fill and a loader that takes pixels; without both, painting
        // would have nothing to do.
        if (paintAhead_ && fill_ && loader_->takesPixels()) {
            texture.paintLater = this;
            waiting_.push_back(&texture);
        } else {
            paintPlaceholder(texture);
        }
        return;
    }
    texture.kind = Texture::Missing;
    texture.size = Size();
}

void TextureCache::paintPlaceholder(Texture& texture) {
    if (!fill_ || !loader_->takesPixels()) return;
    const RgbaImage image = fill_->paint(texture.name, texture.size, loader_->pixelsPerPoint());
    if (!image.empty()) texture.handle = loader_->loadPixels(image);
}

// A picture file that is there but cannot be drawn gives way to the picture's
// stand-in, as a missing one does; the developer hears of it once a file.
void TextureCache::sayUnusable(const std::filesystem::path& file, const char* why) {
    if (!unusableFiles_.insert(file.string()).second) return;
    std::fprintf(stderr,
                 "dentist: the picture file %s cannot be used (%s); its stand-in is drawn\n",
                 file.c_str(), why);
}

void TextureCache::releaseHandle(Texture& texture) {
    if (texture.handle) loader_->release(texture.handle);
    texture.handle = nullptr;
}

void TextureCache::noteMiss(Entry& entry) {
    ++missingCount_;
    if (entry.missReported) return;
    // Set before the observer runs, so an observer that asks for the same name raises the count
    // but is not called again.
    entry.missReported = true;
    missingNames_.push_back(entry.texture->name);
    if (missObserver_) missObserver_(entry.texture->name);
}

}  // namespace eng
