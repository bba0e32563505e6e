/*
 * Measures and rasterises UTF-8 text with FreeType, asking fallback fonts for characters a face
 * lacks. Width requests first try a published ASCII table without a lock; failing that, they take
 * the font's _mutex and use a cache kept per pixel size, filling it as they go. advance_locked,
 * kerning_locked, resolve and size_cache expect that mutex to be held already, while
 * lines_width_locked takes it itself. A fallback's mutex is taken while the asking font's is held,
 * so a chain of fallbacks must not lead back to a font in it.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/log.h"

namespace eng {

namespace {

// FreeType's library object may not create or free faces from two threads at once.
std::mutex& library_mutex() {
    static std::mutex mutex;
    return mutex;
}

FT_Library library() {
    struct Holder {
        FT_Library lib = nullptr;
        Holder() {
            if (FT_Init_FreeType(&lib) != 0) {
                lib = nullptr;
                push_error("[font] FreeType failed to start.");
            }
        }
        // Runs at program exit and destroys the faces still open, so fonts have to be gone before
        // then.
        ~Holder() {
            if (lib) FT_Done_FreeType(lib);
        }
    };
    // Built on the first call; a failed start is logged once and leaves every later call with
    // null.
    static Holder holder;
    return holder.lib;
}

FT_Face face_of(void* face) {
    return static_cast<FT_Face>(face);
}

std::mutex& defaults_mutex() {
    static std::mutex mutex;
    return mutex;
}

// A Style's numeric value is the index here, so the order of the paths has to match the
// enumerators. Read and written under defaults_mutex.
std::array<std::string, 4>& default_paths() {
    static std::array<std::string, 4> paths{
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
    };
    return paths;
}

// Faces the default faces ask, in order, for characters they lack: emoji and other symbols. Symbola draws
// them smoothly; Unifont's upper planes cover the newer ones it lacks. One not installed is skipped.
constexpr const char* kSymbolFallbacks[] = {
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
    "/usr/share/fonts/opentype/unifont/unifont_upper.otf",
};

// Shared by all fonts, so glyphs of different fonts and sizes never share an id while the counter
// does not wrap. It starts at 1, which leaves 0 unused.
std::atomic<std::uint64_t> next_glyph_id{1};

// Characters below this are looked up in a flat table instead of a hash map.
constexpr char32_t kFlatChars = 256;
// Pairs of printable ASCII characters, which interface texts are made of, find their kerning in a flat
// table rather than a hash map.
constexpr char32_t kFlatKerningFirst = U' ';
constexpr char32_t kFlatKerningEnd = 128;
// 128 - 32 makes 96 characters a row, so a full table of pairs holds 96 * 96 = 9216 floats.
constexpr std::size_t kFlatKerningRow = kFlatKerningEnd - kFlatKerningFirst;

// The most bytes of a text whose sums of these kerning and advance values, in any order, are all exact
// (0 when the values share no power of two): with every value a multiple of 2^-q, a sum below 2^(24-q)
// in size needs no rounding.
template <std::size_t K, std::size_t A>
std::size_t exact_sum_length(const std::array<float, K>& kerning, const std::array<float, A>& advance) {
    float step = 0.0f;
    int q = 0;
    // Raises the shared q until v is a whole multiple of 2^-q: 0.75 becomes 1.5, then 3, so it
    // needs q = 2. q only grows, so values that passed earlier remain multiples.
    const auto fits = [&q](float v) {
        while (q < 24 && std::ldexp(v, q) != std::trunc(std::ldexp(v, q))) ++q;
        return q < 24 && std::fabs(std::ldexp(v, q)) < 0x1p24f;
    };
    float widest_kerning = 0.0f;
    for (const float k : kerning) {
        if (!fits(k)) return 0;
        widest_kerning = std::max(widest_kerning, std::fabs(k));
    }
    for (const float a : advance) {
        if (!fits(a)) return 0;
        step = std::max(step, std::fabs(a) + widest_kerning);
    }
    // Each byte adds at most one kerning and one advance; one byte is spared for the bound's own rounding.
    if (step == 0.0f) return 0;
    // With q = 2 and a step of 9.75, 2^22 / 9.75 is a little over 430185, which gives 430184
    // bytes. A value accepted before q grew may be too large for the final q; the quotient is then
    // at most 1 and the result 0.
    const double length = std::floor(std::ldexp(1.0, 24 - q) / double(step)) - 1.0;
    return length > 0.0 ? std::size_t(length) : 0;
}

bool in_flat_kerning(char32_t c) {
    return c >= kFlatKerningFirst && c < kFlatKerningEnd;
}

// Both characters must have passed in_flat_kerning. 'A' (65) before 'V' (86) is 33 * 96 + 54 =
// 3222.
std::size_t flat_kerning_index(char32_t left, char32_t right) {
    return (left - kFlatKerningFirst) * kFlatKerningRow + (right - kFlatKerningFirst);
}
// Tabs advance like this many spaces.
constexpr float kTabSpaces = 4.0f;

bool is_line_break(char32_t c) {
    return c == U'\n' || c == U'\r';
}

}  // namespace

// ------------------------------------------------------------------ UTF-8

char32_t utf8_next(std::string_view text, std::size_t& pos) {
    // The caller must stop at the end of the text. Every path moves pos forward, and a malformed
    // sequence moves it by just one byte and yields U+FFFD, so loops over broken text still end
    // and pick up again at the next good lead byte.
    assert(pos < text.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        // The lead byte's payload bits start the value: for C3 A9, 0xC3 gives 3, and (3 << 6) |
        // 0x29 is U+00E9.
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        // A stray continuation byte or an impossible lead byte.
        ++pos;
        return 0xFFFD;
    }
    // pos + extra is the index of the last byte needed, so a sequence cut off by the end of the
    // text is caught before it is read.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + static_cast<std::size_t>(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it comes out as two U+FFFD,
    // one for each byte.
    if (c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++pos;
        return 0xFFFD;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

// The inverse of utf8_next for valid characters: U+20AC becomes E2 82 AC. The value is not
// checked, so a surrogate or a number past U+10FFFF is written out as bytes that utf8_next
// refuses.
void utf8_append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Counts as utf8_next reads, so each malformed step adds one: the bytes 'a', FF, 'b' count as 3.
std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) utf8_next(text, pos);
    return count;
}

// ------------------------------------------------------------------ caches

// Which font of the chain draws a character, and its glyph index there.
struct Font::Resolved {
    const Font* owner = nullptr;
    // 0 is FreeType's index for the missing-glyph box, and doubles as "no font of the chain has
    // it".
    unsigned index = 0;
};

// Everything known about one font at one pixel size, guarded by that font's _mutex.
struct Font::SizeCache {
    struct Entry {
        float advance = 0.0f;
        unsigned index = 0;
        // Not owning: the chain of _fallbacks keeps the other font alive. Null for tabs and line
        // breaks, which are never resolved.
        const Font* owner = nullptr;
        // Tells a stored advance of 0 from one not asked for yet.
        bool known = false;
    };

    int size = 0;
    float ascent = 0.0f;
    float descent = 0.0f;
    std::array<Entry, kFlatChars> flat{};
    std::unordered_map<char32_t, Entry> other;
    // Indexed by flat_kerning_index; NaN where not asked yet. Made at the first such pair.
    std::unique_ptr<float[]> flat_kerning;
    std::unordered_map<std::uint64_t, float> kerning;
    // get_glyph hands out references to these, so they stay valid only as long as this cache does.
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs;
    // Set whether or not a table came out, so a face that lacks some ASCII character is not
    // scanned again on every call.
    bool ascii_tried = false;
};

// On failure _face stays null. Such a font has zero ascent, descent and kerning, but can still
// take characters from its fallbacks.
Font::Font(std::string path) {
    set_path(path);
    std::lock_guard lock(library_mutex());
    FT_Library lib = library();
    FT_Face face = nullptr;
    if (!lib || FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        push_error(str("[font] Cannot open the font file '", path, "'."));
        return;
    }
    // Advances, kerning and line metrics are all scaled by units_per_EM, which only means
    // something for scalable outlines.
    if (!FT_IS_SCALABLE(face)) {
        push_error(str("[font] The font file '", path, "' has no scalable outlines."));
        FT_Done_Face(face);
        return;
    }
    _face = face;
    _family = face->family_name ? face->family_name : "";
}

Font::~Font() {
    if (!_face) return;
    std::lock_guard lock(library_mutex());
    FT_Done_Face(face_of(_face));
}

std::shared_ptr<Font> Font::load(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<Font>> cache;
    // Held while the font is made, so two threads asking for the same path get the same object.
    std::lock_guard lock(mutex);
    std::weak_ptr<Font>& slot = cache[path];
    // The cache holds weak references: a font dies with its last user, and the next request for
    // its path opens the file again.
    if (auto alive = slot.lock()) return alive;
    auto made = std::make_shared<Font>(path);
    slot = made;
    return made;
}

std::shared_ptr<Font> Font::get_default(Style style) {
    // Done before the lock below, because get_default_path takes the same mutex, which is not
    // recursive.
    std::shared_ptr<Font> font = load(get_default_path(style));
    std::lock_guard lock(defaults_mutex());
    // load returns a shared object, so without the empty check each call would append the symbol
    // fonts again. A font that already has a fallback of its own gets none of them.
    if (font->is_valid() && font->get_fallbacks().empty())
        for (const char* path : kSymbolFallbacks)
            if (std::filesystem::exists(path)) font->add_fallback(load(path));
    return font;
}

// Affects later get_default calls; fonts already handed out keep their file.
void Font::set_default_path(Style style, std::string path) {
    std::lock_guard lock(defaults_mutex());
    default_paths()[static_cast<std::size_t>(style)] = std::move(path);
}

std::string Font::get_default_path(Style style) {
    std::lock_guard lock(defaults_mutex());
    return default_paths()[static_cast<std::size_t>(style)];
}

// The fallback must not be null, this font, or one whose own chain leads back here, since resolve
// locks each font along the way. Clearing the sizes also destroys their glyphs, so references from
// get_glyph and shape_string end here. The ASCII tables can stay: they hold only characters found
// in this font's own face.
void Font::add_fallback(std::shared_ptr<Font> fallback) {
    assert(fallback && fallback.get() != this);
    std::lock_guard lock(_mutex);
    _fallbacks.push_back(std::move(fallback));
    // Characters that resolved to the missing-glyph box may now come from the new fallback.
    _sizes.clear();
    _last_size = nullptr;
}

std::vector<std::shared_ptr<Font>> Font::get_fallbacks() const {
    std::lock_guard lock(_mutex);
    return _fallbacks;
}

// Called with this font's _mutex held. The search goes depth first: a fallback's own fallbacks are
// asked before the next one in the list.
Font::Resolved Font::resolve(char32_t c) const {
    if (_face) {
        if (unsigned index = FT_Get_Char_Index(face_of(_face), c)) return {this, index};
    }
    for (const auto& fallback : _fallbacks) {
        std::lock_guard lock(fallback->_mutex);
        Resolved r = fallback->resolve(c);
        if (r.index != 0) return r;
    }
    // Nobody has it, so this font's own missing-glyph box stands in.
    return {this, 0};
}

bool Font::has_char(char32_t c) const {
    std::lock_guard lock(_mutex);
    return resolve(c).index != 0;
}

Font::SizeCache& Font::size_cache(int size) const {
    // Repeated requests at one size skip the search through _sizes.
    return _last_size && _last_size->size == size ? *_last_size : switch_size_cache(size);
}

Font::SizeCache& Font::switch_size_cache(int size) const {
    for (auto& cache : _sizes) {
        if (cache->size == size) {
            _last_size = cache.get();
            return *cache;
        }
    }
    auto made = std::make_unique<SizeCache>();
    made->size = size;
    if (_face) {
        FT_Face face = face_of(_face);
        // At size 16 with 2048 units per em, an ascender of 1901 gives 14.85, rounded to 15.
        // FreeType's descender is negative below the baseline, so it is negated: -483 gives 3.77,
        // rounded to 4.
        const float scale = static_cast<float>(size) / static_cast<float>(face->units_per_EM);
        made->ascent = std::round(static_cast<float>(face->ascender) * scale);
        made->descent = std::round(static_cast<float>(-face->descender) * scale);
    }
    // Points at the heap object, so it survives both the move into _sizes and later growth of that
    // vector.
    _last_size = made.get();
    _sizes.push_back(std::move(made));
    return *_last_size;
}

// Needs a face and the mutex of the font that owns it. A face has one active size at a time, so
// this comes before each rasterising; the metrics use unscaled units and do not need it.
void Font::activate_size(int size) const {
    if (_active_size == size) return;
    FT_Set_Pixel_Sizes(face_of(_face), 0, static_cast<FT_UInt>(size));
    _active_size = size;
}

float Font::advance_locked(SizeCache& cache, char32_t c) const {
    SizeCache::Entry* entry = c < kFlatChars ? &cache.flat[c] : &cache.other[c];
    if (entry->known) return entry->advance;
    // Marked first, so that the early returns below also leave a finished entry with an advance of
    // 0.
    entry->known = true;
    if (c == U'\t') {
        // The space lives in the flat array, so the recursion cannot move the entry pointed to
        // here.
        entry->advance = kTabSpaces * advance_locked(cache, U' ');
        return entry->advance;
    }
    if (is_line_break(c)) return entry->advance;
    Resolved r = resolve(c);
    entry->index = r.index;
    entry->owner = r.owner;
    if (!r.owner->_face) return entry->advance;
    FT_Face face = face_of(r.owner->_face);
    FT_Fixed units = 0;
    std::unique_lock<std::mutex> owner_lock;
    // Reading another font's face needs that font's mutex. This font's own is already held, and
    // locking it again would deadlock.
    if (r.owner != this) owner_lock = std::unique_lock(r.owner->_mutex);
    if (FT_Get_Advance(face, r.index, FT_LOAD_NO_SCALE, &units) == 0) {
        // 1139 units at size 16 with 2048 per em give 8.9 pixels; advances are not rounded.
        entry->advance = static_cast<float>(units) * static_cast<float>(cache.size) /
                         static_cast<float>(face->units_per_EM);
    }
    return entry->advance;
}

float Font::kerning_locked(SizeCache& cache, char32_t left, char32_t right) const {
    if (!_face || !FT_HAS_KERNING(face_of(_face))) return 0.0f;
    if (in_flat_kerning(left) && in_flat_kerning(right)) {
        if (!cache.flat_kerning) {
            constexpr std::size_t pairs = kFlatKerningRow * kFlatKerningRow;
            cache.flat_kerning = std::make_unique<float[]>(pairs);
            // NaN marks a pair not asked yet, because 0 is a valid answer and has to be remembered
            // as well.
            std::fill_n(cache.flat_kerning.get(), pairs, std::numeric_limits<float>::quiet_NaN());
        }
        float& slot = cache.flat_kerning[flat_kerning_index(left, right)];
        if (std::isnan(slot)) slot = face_kerning(cache, left, right);
        return slot;
    }
    // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries.
    const std::uint64_t key = (std::uint64_t{left} << 32) | right;
    auto found = cache.kerning.find(key);
    if (found != cache.kerning.end()) return found->second;
    const float value = face_kerning(cache, left, right);
    cache.kerning.emplace(key, value);
    return value;
}

float Font::face_kerning(SizeCache& cache, char32_t left, char32_t right) const {
    // Called for their effect: they fill in the owner and index that the entries below are read
    // for.
    advance_locked(cache, left);
    advance_locked(cache, right);
    const SizeCache::Entry& a = left < kFlatChars ? cache.flat[left] : cache.other[left];
    const SizeCache::Entry& b = right < kFlatChars ? cache.flat[right] : cache.other[right];
    // Kerning pairs only exist inside one face.
    if (a.owner != this || b.owner != this || a.index == 0 || b.index == 0) return 0.0f;
    FT_Face face = face_of(_face);
    FT_Vector delta{};
    if (FT_Get_Kerning(face, a.index, b.index, FT_KERNING_UNSCALED, &delta) != 0) return 0.0f;
    return static_cast<float>(delta.x) * static_cast<float>(cache.size) /
           static_cast<float>(face->units_per_EM);
}

// ------------------------------------------------------------------ metrics

float Font::get_ascent(int size) const {
    std::lock_guard lock(_mutex);
    // A size of 0 or less is measured as 1.
    return size_cache(size < 1 ? 1 : size).ascent;
}

float Font::get_descent(int size) const {
    std::lock_guard lock(_mutex);
    return size_cache(size < 1 ? 1 : size).descent;
}

float Font::get_height(int size) const {
    std::lock_guard lock(_mutex);
    const SizeCache& cache = size_cache(size < 1 ? 1 : size);
    return cache.ascent + cache.descent;
}

float Font::get_char_advance(char32_t c, int size) const {
    std::lock_guard lock(_mutex);
    return advance_locked(size_cache(size < 1 ? 1 : size), c);
}

float Font::get_kerning(char32_t left, char32_t right, int size) const {
    std::lock_guard lock(_mutex);
    return kerning_locked(size_cache(size < 1 ? 1 : size), left, right);
}

// Reads the cache without filling it and gives up with false, leaving out untouched, at the first
// byte it cannot answer: a tab, a carriage return, part of a multi-byte character, or a value not
// cached yet. Since what passes is ASCII, one byte is one character.
bool Font::lines_from_tables(const SizeCache& cache, std::string_view text, bool kerns, LinesWidth& out) {
    float widest = 0.0f;
    float sum = 0.0f;
    std::size_t lines = 1;
    char32_t previous = 0;
    for (const char byte : text) {
        const char32_t c = static_cast<unsigned char>(byte);
        if (c == U'\n') {
            widest = std::max(widest, sum);
            sum = 0.0f;
            previous = 0;
            ++lines;
            continue;
        }
        if (!in_flat_kerning(c) || !cache.flat[c].known) return false;
        if (previous && kerns) {
            // No pair has been asked at this size yet.
            if (!cache.flat_kerning) return false;
            const float pair = cache.flat_kerning[flat_kerning_index(previous, c)];
            if (std::isnan(pair)) return false;
            sum += pair;
        }
        sum += cache.flat[c].advance;
        previous = c;
    }
    // The last line has no break after it, so it is compared here. An empty text is one line of
    // width 0.
    out = {std::max(widest, sum), lines};
    return true;
}

void Font::publish_ascii_table(SizeCache& cache) const {
    cache.ascii_tried = true;
    // Large sizes have no slot. A table can already exist when add_fallback has dropped the size
    // cache; it is kept, since other threads may be reading it without a lock.
    if (cache.size >= kAsciiSizes || ascii_table(cache.size)) return;
    auto table = std::make_unique<AsciiTable>();
    for (std::size_t i = 0; i < kAsciiCount; ++i) {
        const char32_t c = kAsciiFirst + char32_t(i);
        table->advance[i] = advance_locked(cache, c);
        // Each character must come from this font's own face. That makes the table independent of
        // fallbacks, so it stays right when one is added.
        if (cache.flat[c].owner != this || cache.flat[c].index == 0) return;
    }
    for (std::size_t left = 0; left < kAsciiCount; ++left)
        for (std::size_t right = 0; right < kAsciiCount; ++right)
            table->kerning[left * kAsciiCount + right] =
                kerning_locked(cache, kAsciiFirst + char32_t(left), kAsciiFirst + char32_t(right));
    table->exact_length = exact_sum_length(table->kerning, table->advance);
    // The extra row, left == kAsciiCount, is the start of a line: its kerning is zero, so its
    // pairs are plain advances.
    for (std::size_t left = 0; left <= kAsciiCount; ++left)
        for (std::size_t right = 0; right < kAsciiCount; ++right)
            table->pair[left * kAsciiCount + right] =
                table->kerning[left * kAsciiCount + right] + table->advance[right];
    // Stored last and with release order, so a thread that loads the pointer with acquire order
    // finds a finished table. The table must not change after this.
    _ascii[std::size_t(cache.size)].store(table.get(), std::memory_order_release);
    // Moving the unique_ptr does not move the table, so the published address stays good.
    _ascii_tables.push_back(std::move(table));
}

// Needs no lock, as a published table does not change. Kerning and advance are added in two steps,
// in the same order as in lines_from_tables, so both round alike and give the same width.
bool Font::lines_from_ascii(const AsciiTable& table, std::string_view text, LinesWidth& out) {
    float widest = 0.0f;
    float sum = 0.0f;
    std::size_t lines = 1;
    // The kerning row of the character before, zeros at the start of a line.
    const float* const line_start = &table.kerning[kAsciiCount * kAsciiCount];
    const float* row = line_start;
    for (const char byte : text) {
        // A byte below kAsciiFirst wraps to a huge index, so the single comparison below catches
        // both ends of the range.
        const std::size_t c = static_cast<unsigned char>(byte) - kAsciiFirst;
        // One test keeps both the line break and the bytes without a table out of the common path.
        if (c >= kAsciiCount) [[unlikely]] {
            // The line break's index, wrapped as the byte's was.
            if (c != std::size_t(U'\n' - kAsciiFirst)) return false;
            widest = std::max(widest, sum);
            sum = 0.0f;
            row = line_start;
            ++lines;
            continue;
        }
        // Adding a zero leaves the sum, which is never -0, as it was.
        sum += row[c];
        sum += table.advance[c];
        // The next character's kerning is looked up in this character's row, which replaces a test
        // for "is there a previous one".
        row = &table.kerning[c * kAsciiCount];
    }
    out = {std::max(widest, sum), lines};
    return true;
}

LinesWidth Font::lines_width_called(std::string_view text, int size) const {
    if (LinesWidth out; const AsciiTable* table = ascii_table(size)) {
        // False means a byte outside the table; the locked path then measures the whole text
        // again.
        if (lines_from_ascii(*table, text, out)) return out;
    }
    return lines_width_locked(text, size);
}

float Font::get_string_width(std::string_view text, int size) const {
    LinesWidth one;
    if (const AsciiTable* table = ascii_table(size)) {
        if (float width; line_from_pairs(*table, text, width)) return width;
        // With a line break this result is per line, while this method adds all lines into one
        // run, so it is used only for a single line.
        if (lines_from_ascii(*table, text, one) && one.lines == 1) return one.widest;
    }
    std::lock_guard lock(_mutex);
    SizeCache& cache = size_cache(size < 1 ? 1 : size);
    // The first measurement at a size pays for the table. Building it also fills the flat caches
    // that lines_from_tables reads next.
    if (!cache.ascii_tried) publish_ascii_table(cache);
    const bool kerns = _face && FT_HAS_KERNING(face_of(_face));
    // A line break stops the tables' sum, which measures lines apart.
    if (lines_from_tables(cache, text, kerns, one) && one.lines == 1) return one.widest;
    return width_filling_tables(cache, text, kerns);
}

LinesWidth Font::lines_width_locked(std::string_view text, int size) const {
    LinesWidth out;
    std::lock_guard lock(_mutex);
    SizeCache& cache = size_cache(size < 1 ? 1 : size);
    if (!cache.ascii_tried) publish_ascii_table(cache);
    const bool kerns = _face && FT_HAS_KERNING(face_of(_face));
    // A miss starts again from the beginning and fills the cache, so the same printable ASCII text
    // is answered from the tables next time.
    return lines_from_tables(cache, text, kerns, out) ? out : lines_filling_tables(cache, text, kerns);
}

LinesWidth Font::lines_filling_tables(SizeCache& cache, std::string_view text, bool kerns) const {
    LinesWidth out{0.0f, 0};
    for (std::size_t start = 0;;) {
        // Only LF splits lines; a CR stays in its line and adds no width.
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos, and substr cuts the oversized count at the end of the
        // text.
        out.widest =
            std::max(out.widest, width_filling_tables(cache, text.substr(start, end - start), kerns));
        ++out.lines;
        // Tested after counting, so "a\n" has two lines, the second empty.
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

float Font::width_filling_tables(SizeCache& cache, std::string_view text, bool kerns) const {
    float width = 0.0f;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = utf8_next(text, pos);
        if (previous && kerns) width += kerning_locked(cache, previous, c);
        width += advance_locked(cache, c);
        // No kerning reaches across a line break.
        previous = is_line_break(c) ? 0 : c;
    }
    return width;
}

Vector2 Font::get_string_size(std::string_view text, int size) const {
    // The height is that of one line, even when the text contains breaks.
    return {get_string_width(text, size), get_height(size)};
}

Vector2 Font::get_multiline_string_size(std::string_view text, int size) const {
    const LinesWidth measured = get_lines_width(text, size);
    return {measured.widest, get_height(size) * static_cast<float>(measured.lines)};
}

// ------------------------------------------------------------------ glyphs

const Glyph& Font::get_glyph(char32_t c, int size) const {
    // The reference returned stays valid until add_fallback is called or the font is destroyed.
    size = size < 1 ? 1 : size;
    std::lock_guard lock(_mutex);
    SizeCache& cache = size_cache(size);
    auto found = cache.glyphs.find(c);
    if (found != cache.glyphs.end()) return *found->second;

    auto glyph = std::make_unique<Glyph>();
    glyph->id = next_glyph_id.fetch_add(1, std::memory_order_relaxed);
    glyph->codepoint = c;
    glyph->font_size = size;
    // Has to come before the entry is read below, because it fills in the index and the owner.
    glyph->advance = advance_locked(cache, c);
    const SizeCache::Entry& entry = c < kFlatChars ? cache.flat[c] : cache.other[c];
    // Tabs and line breaks count as found although they have no bitmap.
    glyph->found = entry.index != 0 || is_line_break(c) || c == U'\t';
    const Font* owner = entry.owner;
    if (owner && owner->_face && !is_line_break(c) && c != U'\t') {
        std::unique_lock<std::mutex> owner_lock;
        if (owner != this) owner_lock = std::unique_lock(owner->_mutex);
        // The owner's face may have been left at another size by an earlier glyph.
        owner->activate_size(size);
        FT_Face face = face_of(owner->_face);
        // Rendering writes into the face's single glyph slot, which the next load overwrites, so
        // the bitmap is copied while the owner is still locked. If loading fails, the glyph is
        // cached with no coverage.
        if (FT_Load_Glyph(face, entry.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            // bitmap_top counts upwards from the baseline and offsets count downwards: a top of 12
            // becomes -12.
            glyph->offset = {face->glyph->bitmap_left, -face->glyph->bitmap_top};
            glyph->size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
            glyph->coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                // pitch is the distance in bytes between rows, which padding can make larger than
                // the width; coverage is packed without gaps.
                const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                // In a one-bit row, column 10 is byte 1, bit 5, and a set bit becomes 255.
                for (unsigned col = 0; col < bitmap.width; ++col) {
                    // Fonts with monochrome strikes give one bit per pixel.
                    const std::uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                                   ? ((src[col >> 3] >> (7 - (col & 7))) & 1) * 255
                                                   : src[col];
                    glyph->coverage[static_cast<std::size_t>(row) * bitmap.width + col] = value;
                }
            }
        }
    }
    // Taken before the move; the glyph itself stays where it is on the heap.
    const Glyph& ref = *glyph;
    cache.glyphs.emplace(c, std::move(glyph));
    return ref;
}

std::vector<PlacedGlyph> Font::shape_string(std::string_view text, int size) const {
    std::vector<PlacedGlyph> out;
    // An upper bound, as each character takes at least one byte.
    out.reserve(text.size());
    float pen = 0.0f;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = utf8_next(text, pos);
        // get_kerning and get_glyph each lock _mutex, so it must not be held here.
        if (previous) pen += get_kerning(previous, c, size);
        const Glyph& glyph = get_glyph(c, size);
        // Tabs and line breaks get an entry too. A break does not send the pen back, so positions
        // run on as in get_string_width.
        out.push_back({&glyph, pen});
        pen += glyph.advance;
        previous = is_line_break(c) ? 0 : c;
    }
    return out;
}

}  // namespace eng
