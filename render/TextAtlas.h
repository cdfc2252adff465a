#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace vantrek {

// Where one shaped run sits in the atlas, and its size in pixels.
struct AtlasEntry {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// Shaped runs rendered once and kept in alpha-only texture pages. Whole runs are cached rather
// than single glyphs because SDL_ttf shapes (joins Arabic, places Vietnamese marks) only when it
// renders a whole string.
class TextAtlas {
  public:
    static constexpr int kPageSize = 1024;
    // When every page is full the atlas starts again empty; labels re-render what they need.
    static constexpr int kMaxPages = 4;

    TextAtlas() = default;
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // The font must already carry the run's script and direction.
    const AtlasEntry& Get(TTF_Font* font, bool rightToLeft, const std::string& utf8);
    unsigned PageTexture(int page) const { return pages_[static_cast<size_t>(page)].texture; }
    // Changes whenever the atlas was cleared, so callers holding entries know to look again.
    int generation() const { return generation_; }

  private:
    struct Page {
        unsigned texture = 0;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    AtlasEntry Place(int width, int height);
    void AddPage();
    void Clear();

    std::vector<Page> pages_;
    std::map<std::tuple<TTF_Font*, bool, std::string>, AtlasEntry> entries_;
    int generation_ = 0;
};

}  // namespace vantrek
