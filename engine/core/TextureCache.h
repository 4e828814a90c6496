// Textures by picture name, made on first use: the real image file when the
// asset root has one, otherwise a placeholder of the catalog size, otherwise a
// Missing texture of size zero (the sprite shows nothing) and the miss is
// counted so tests can demand none. A placeholder is painted by the picture
// fill the game installed, when the loader turns pixels into handles; what
// the fill leaves empty stays a tinted panel.
//
// A cache set to paint ahead leaves placeholders unpainted when they are
// made: paintAhead() paints them while a fade runs, and whatever is still
// unpainted when something draws it is painted then (readyToDraw()).
//
// Pictures are kept by generation: a new scene starts one (newGeneration()),
// and once the old scene is no longer drawn, releaseOlder() gives back every
// picture made before it, so the renderer can free their pages. A picture the
// new scene shares with the old is made again when next drawn.
//
// Sprites keep plain `const Texture*`, so a Texture lives as long as its cache:
// removeAll() only releases the renderer handles and marks every texture to be
// made again on its next get(), in place, at the same address.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/AssetCatalog.h"
#include "core/Math.h"
#include "core/PictureFill.h"
#include "core/RgbaImage.h"

namespace eng {

class TextureCache;

struct Texture {
    enum Kind { Image, Placeholder, Missing };

    std::string name;
    Size size;
    Kind kind = Missing;
    int id = 0;              // unique within its cache, from 1
    void* handle = nullptr;  // owned by the renderer; null when headless
    // The cache that still has to paint or make it again, or null.
    TextureCache* paintLater = nullptr;
    int generation = 0;  // when it was last made or painted
};

// Paints a texture that is waiting to be painted, or makes again one that was
// released; call before drawing it. Every sprite drawn asks, so the check
// that nearly always finds nothing to do is inline.
inline void readyToDraw(const Texture& texture);

// Turns image files into textures. The default checks that the file decodes
// and makes no renderer handle; the platform layer supplies one that uploads.
// Both go by the same rule: a PNG or JPEG within kMaxPictureSide whose data
// decodes; anything else falls back to the catalog's placeholder.
class ImageLoader {
  public:
    virtual ~ImageLoader();
    // The image's size in pixels, or nothing when the file is not a picture
    // that decodes.
    virtual std::optional<Size> probe(const std::filesystem::path& file) = 0;
    // A renderer handle for a file probe() accepted; may be null.
    virtual void* load(const std::filesystem::path& file) = 0;
    // Gives back a non-null handle that load() or loadPixels() returned.
    virtual void release(void* handle) = 0;

    // Pictures made of pixels: a renderer handle from RGBA rows (top row
    // first). Loaders that make no handles (headless) take none, and nothing
    // is painted for them.
    virtual bool takesPixels() const { return false; }
    virtual void* loadPixels(const RgbaImage& /*image*/) { return nullptr; }
    // Pixels a design point the painted pictures get.
    virtual float pixelsPerPoint() const { return 1; }
};

// Headless loader: the size from the header of a picture whose data decodes
// (PictureFile.h), without keeping any pixels.
class HeadlessImageLoader : public ImageLoader {
  public:
    std::optional<Size> probe(const std::filesystem::path& file) override;
    void* load(const std::filesystem::path& /*file*/) override { return nullptr; }
    void release(void* /*handle*/) override {}
};

// The size a PNG's header gives, or nothing when the bytes are not the start
// of a valid PNG.
std::optional<Size> readPngSize(std::string_view bytes);

class TextureCache {
  public:
    using MissObserver = std::function<void(const std::string& name)>;

    // With no loader given, a HeadlessImageLoader is used.
    explicit TextureCache(const AssetCatalog& catalog, std::unique_ptr<ImageLoader> loader = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null; the pointer stays valid for the life of the cache. An image
    // file that exists but cannot be read falls back to the placeholder.
    const Texture* get(std::string_view name);

    // Placeholders are painted later: ahead, or when first drawn.
    void setPaintAhead(bool on) { paintAhead_ = on; }
    // Paints waiting pictures, oldest first, until `seconds` have passed
    // (at least one); true when none is left waiting.
    bool paintAhead(double seconds);
    // Paints a waiting picture now, or makes a released one again; nothing
    // for any other.
    void paintNow(const Texture& texture);
    void newGeneration() { ++generation_; }
    // Releases the handle of every picture made before the current
    // generation; returns how many.
    std::size_t releaseOlder();
    std::size_t waitingCount() const { return waiting_.size(); }

    // Releases every renderer handle; each texture is made again on its next
    // get(). The miss list is kept.
    void removeAll();
    // Swaps the loader (the renderer's, once a host has one): handles of the
    // old loader are released and every texture is made again on its next
    // get(). A null loader puts the headless loader back. `fill` paints the
    // placeholders for this loader (its fonts are the renderer's), so a new
    // loader comes with its own fill or none.
    void setImageLoader(std::unique_ptr<ImageLoader> loader,
                        std::unique_ptr<PictureFill> fill = {});

    std::size_t textureCount() const { return textures_.size(); }
    // Every get() that found neither a file nor a catalog entry.
    std::size_t missingCount() const { return missingCount_; }
    // Each missing name once, in the order first asked for.
    const std::vector<std::string>& missingNames() const { return missingNames_; }
    // Called the first time each name turns out to be missing.
    void setMissObserver(MissObserver observer) { missObserver_ = std::move(observer); }

  private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        bool current = false;       // false until made, and again after removeAll()
        bool missReported = false;  // already in missingNames_
    };

    void make(Texture& texture);
    void paintPlaceholder(Texture& texture);
    void releaseHandle(Texture& texture);
    void noteMiss(Entry& entry);
    void sayUnusable(const std::filesystem::path& file, const char* why);

    const AssetCatalog& catalog_;
    std::unique_ptr<ImageLoader> loader_;
    std::unique_ptr<PictureFill> fill_;
    bool paintAhead_ = false;
    int generation_ = 0;
    std::vector<Texture*> waiting_;  // to be painted, oldest first
    std::map<std::string, Entry, std::less<>> textures_;
    int lastId_ = 0;
    std::size_t missingCount_ = 0;
    std::vector<std::string> missingNames_;
    MissObserver missObserver_;
    std::set<std::string> unusableFiles_;  // already said
};

inline void readyToDraw(const Texture& texture) {
    if (texture.paintLater) texture.paintLater->paintNow(texture);
}

}  // namespace eng
