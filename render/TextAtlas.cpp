/*
 * Renders text runs with SDL_ttf and packs their alpha into texture pages. Get answers from the
 * map when it can; otherwise it renders the run, asks Place for a spot on the last page and
 * uploads the pixels there. Place fills a page in shelves from top to bottom and opens a new one
 * when the run does not fit, clearing everything first if the page limit is reached. A GL context
 * must be current for uploads, clearing and destruction.
 */
#include "render/TextAtlas.h"

#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace vantrek {

namespace {

constexpr int kPadding = 1;  // keeps linear filtering from bleeding neighbours in

// Expects 32-bit pixels, which Get ensures by converting first. Rows are found through the pitch,
// counted in bytes, and come out packed without gaps.
std::vector<uint8_t> AlphaOf(SDL_Surface* surface) {
    std::vector<uint8_t> alpha(static_cast<size_t>(surface->w) * surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const uint32_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            alpha[static_cast<size_t>(y) * surface->w + x] = a;
        }
    }
    SDL_UnlockSurface(surface);
    return alpha;
}

}  // namespace

TextAtlas::~TextAtlas() {
    for (const Page& p : pages_)
        glDeleteTextures(1, &p.texture);
}

// The returned reference lasts until the atlas is cleared, which a later Get may do. A run that
// fails to render is stored with width 0, so it is not tried again before then.
const AtlasEntry& TextAtlas::Get(TTF_Font* font, bool rightToLeft, const std::string& utf8) {
    auto key = std::make_tuple(font, rightToLeft, utf8);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    // White, because only the alpha is kept and the colour is applied when the quad is drawn.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    AtlasEntry entry;
    if (rendered) {
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        std::vector<uint8_t> alpha = AlphaOf(surface);
        // Runs beyond 1024 - 2 = 1022 pixels are cut off at the right or bottom, since Place could
        // never fit them.
        entry = Place(std::min(surface->w, kPageSize - 2 * kPadding),
                      std::min(surface->h, kPageSize - 2 * kPadding));
        glBindTexture(GL_TEXTURE_2D, PageTexture(entry.page));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The row length stays that of the whole surface, so a cut-off run still steps to the
        // right start of each row.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->w);
        glTexSubImage2D(GL_TEXTURE_2D, 0, entry.x, entry.y, entry.width, entry.height, GL_RED,
                        GL_UNSIGNED_BYTE, alpha.data());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        SDL_FreeSurface(surface);
    }
    // Stored only after Place, which may empty the map on its way.
    return entries_.emplace(key, entry).first->second;
}

AtlasEntry TextAtlas::Place(int width, int height) {
    if (pages_.empty()) AddPage();
    Page* page = &pages_.back();
    // At cursorX 900 a run 200 wide would need 1101 pixels, so a new shelf starts below the
    // tallest run of the current one.
    if (page->cursorX + width + kPadding > kPageSize) {
        page->shelfY += page->shelfHeight + kPadding;
        page->shelfHeight = 0;
        page->cursorX = kPadding;
    }
    if (page->shelfY + height + kPadding > kPageSize) {
        if (static_cast<int>(pages_.size()) == kMaxPages) Clear();
        AddPage();
        // Clear and AddPage both change pages_, so the old pointer can't be used any more.
        page = &pages_.back();
    }
    AtlasEntry entry{static_cast<int>(pages_.size()) - 1, page->cursorX, page->shelfY, width, height};
    page->cursorX += width + kPadding;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return entry;
}

void TextAtlas::AddPage() {
    Page page;
    page.shelfY = kPadding;
    page.cursorX = kPadding;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Zeroed texels make the padding between runs transparent.
    std::vector<uint8_t> empty(static_cast<size_t>(kPageSize) * kPageSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages_.push_back(page);
}

void TextAtlas::Clear() {
    for (const Page& p : pages_)
        glDeleteTextures(1, &p.texture);
    pages_.clear();
    entries_.clear();
    // Entries copied out earlier now name deleted pages; the new number is how their holders find
    // out.
    ++generation_;
}

}  // namespace vantrek
