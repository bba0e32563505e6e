#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/resource.h"

namespace eng {

/// Decodes the UTF-8 character at `pos` and moves `pos` past it; a malformed sequence gives U+FFFD and
/// moves one byte.
char32_t utf8_next(std::string_view text, std::size_t& pos);
/// Appends the UTF-8 encoding of `c` to `out`.
void utf8_append(std::string& out, char32_t c);
/// The number of characters (code points) in UTF-8 text.
std::size_t utf8_length(std::string_view text);

/// One glyph of a font at one pixel size: its advance and its rasterised 8-bit coverage bitmap.
struct Glyph {
    std::uint64_t id = 0;                ///< Unique for the run (a key for glyph atlases).
    char32_t codepoint = 0;              ///< The character it draws.
    int font_size = 0;                   ///< Pixel size it was rasterised at.
    float advance = 0.0f;                ///< Horizontal pen advance in pixels.
    Vector2i offset;                     ///< Top-left of the bitmap from the pen on the baseline (+Y down).
    Vector2i size;                       ///< Bitmap width and height in pixels (zero for blanks).
    std::vector<std::uint8_t> coverage;  ///< size.x * size.y coverage values, row by row from the top.
    bool found = true;                   ///< False when no font of the chain has the character.
};

/// A glyph placed on a line: `x` is the pen position of its origin on the baseline.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;  ///< The glyph (owned by its font, valid while the font lives).
    float x = 0.0f;                ///< Pen position from the start of the line, kerning included.
};

/// The widest line of a text broken at '\n', and how many lines it has.
struct LinesWidth {
    float widest = 0.0f;    ///< Width of the widest line, kerning included.
    std::size_t lines = 1;  ///< The number of line breaks plus one.
};

/// A font face loaded with FreeType, usable at any pixel size without a window or GPU. Characters the
/// face lacks come from its fallback fonts in order; if none has one, the face's missing-glyph box is used.
/// Metrics and glyphs are cached per size; every call is safe from any thread.
class Font : public Resource {
public:
    /// Style of the default faces.
    enum class Style : std::uint8_t { Regular, Bold, Italic, BoldItalic };

    /// Opens the face in the file at `path`; on failure the font is invalid (an error is pushed) and
    /// measures every string as empty.
    explicit Font(std::string path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() override;

    /// The font in the file at `path`, shared with every other caller while anyone holds it.
    static std::shared_ptr<Font> load(const std::string& path);
    /// The default face of a style (DejaVu Sans unless `set_default_path` changed it).
    static std::shared_ptr<Font> get_default(Style style = Style::Regular);
    /// Changes the file of a default face; later `get_default` calls open it.
    static void set_default_path(Style style, std::string path);
    /// The file of a default face.
    static std::string get_default_path(Style style);

    /// Whether the face opened.
    bool is_valid() const { return _face != nullptr; }
    /// The face's family name ("DejaVu Sans"), empty when invalid.
    const std::string& get_family_name() const { return _family; }
    /// Adds a font asked for characters this one lacks (searched in the order added).
    void add_fallback(std::shared_ptr<Font> fallback);
    /// The fallback fonts in search order.
    std::vector<std::shared_ptr<Font>> get_fallbacks() const;
    /// Whether this face or one of its fallbacks has the character.
    bool has_char(char32_t c) const;

    /// Distance from the baseline up to the top of the tallest glyphs, in pixels.
    float get_ascent(int size) const;
    /// Distance from the baseline down to the bottom of the lowest glyphs, in pixels (positive).
    float get_descent(int size) const;
    /// Height of one line: ascent plus descent.
    float get_height(int size) const;

    /// Pen advance of one character at a size.
    float get_char_advance(char32_t c, int size) const;
    /// Kerning adjustment added between two characters (usually negative or zero).
    float get_kerning(char32_t left, char32_t right, int size) const;
    /// Width of one line of UTF-8 text, kerning included; line breaks count as nothing.
    float get_string_width(std::string_view text, int size) const;
    /// Width and line height of one line of text.
    Vector2 get_string_size(std::string_view text, int size) const;
    /// Size of text broken at '\n': the widest line by the number of lines times the line height.
    Vector2 get_multiline_string_size(std::string_view text, int size) const;
    /// The widest line of text broken at '\n' (each measured as by `get_string_width`) and the line count.
    LinesWidth get_lines_width(std::string_view text, int size) const {
        // Interface text is a short line of printable ASCII, measured from its size's table here without
        // a call; any other text takes the call.
        if (const AsciiTable* table = ascii_table(size)) {
            if (float width; line_from_pairs(*table, text, width)) return {width, 1};
        }
        return lines_width_called(text, size);
    }
    /// The rasterised glyph of a character at a size (cached; valid while the font lives).
    const Glyph& get_glyph(char32_t c, int size) const;
    /// The glyphs of one line of text with their pen positions, kerning included.
    std::vector<PlacedGlyph> shape_string(std::string_view text, int size) const;

private:
    struct SizeCache;
    struct Resolved;
    // Sizes below this may have an ASCII table.
    static constexpr int kAsciiSizes = 256;
    // The printable ASCII characters, which the lock-free tables hold.
    static constexpr char32_t kAsciiFirst = U' ';
    static constexpr std::size_t kAsciiCount = U'~' + 1 - kAsciiFirst;

    struct AsciiTable {
        // Row of the left character, column of the right one; the last row, all zeros, is the one before
        // the first character of a line, so the sum needs no test for it. First, so that a row starts at
        // its character's multiple of the row's size.
        std::array<float, (kAsciiCount + 1) * kAsciiCount> kerning;
        std::array<float, kAsciiCount> advance;
        // Kerning and the right character's advance together, laid out as `kerning`, for texts of at most
        // `exact_length` bytes (none when 0): the tables' values are all multiples of one power of two,
        // and every sum of so few of them is exact, so one addition per character gives the same sum as
        // two. Halves the chain of dependent additions that measuring a text waits on.
        std::array<float, (kAsciiCount + 1) * kAsciiCount> pair;
        std::size_t exact_length = 0;
    };

    // The size's ASCII table, or null when it has none yet; takes no lock.
    const AsciiTable* ascii_table(int size) const {
        size = size < 1 ? 1 : size;
        return size < kAsciiSizes ? _ascii[std::size_t(size)].load(std::memory_order_acquire) : nullptr;
    }
    // Makes the size's ASCII table if this face has every printable ASCII character (the fallbacks then
    // play no part, so adding one leaves the table true).
    void publish_ascii_table(SizeCache& cache) const;
    // The width of a short line of printable ASCII from the pair sums; false for any other text.
    [[gnu::always_inline]] static bool line_from_pairs(const AsciiTable& table, std::string_view text,
                                                       float& width) {
        if (text.size() > table.exact_length) return false;
        // Exact sums may be grouped at will: the characters alternate between two sums, so that neither
        // addition waits on the other. The last row, of zeros, is the one before the first character.
        const float* row = &table.pair[kAsciiCount * kAsciiCount];
        float even = 0.0f;
        float odd = 0.0f;
        const auto add = [&](char byte, float& into) {
            const std::size_t c = static_cast<unsigned char>(byte) - kAsciiFirst;
            // One test keeps the line break and the bytes without a table out.
            if (c >= kAsciiCount) return false;
            into += row[c];
            row = &table.pair[c * kAsciiCount];
            return true;
        };
        std::size_t i = 0;
        for (; i + 1 < text.size(); i += 2)
            if (!add(text[i], even) || !add(text[i + 1], odd)) return false;
        if (i < text.size() && !add(text[i], even)) return false;
        width = even + odd;
        return true;
    }
    // The lines of any printable ASCII text broken at '\n', kerning and advance added in order; false
    // for a text with other bytes.
    static bool lines_from_ascii(const AsciiTable& table, std::string_view text, LinesWidth& out);
    // get_lines_width for a text that is not a short line of printable ASCII, or a size without a table.
    LinesWidth lines_width_called(std::string_view text, int size) const;
    // get_lines_width for a text or size the ASCII tables cannot measure.
    LinesWidth lines_width_locked(std::string_view text, int size) const;

    SizeCache& size_cache(int size) const;
    // The cache of a size other than the last one asked for, made when new.
    SizeCache& switch_size_cache(int size) const;
    Resolved resolve(char32_t c) const;
    float advance_locked(SizeCache& cache, char32_t c) const;
    float kerning_locked(SizeCache& cache, char32_t left, char32_t right) const;
    float face_kerning(SizeCache& cache, char32_t left, char32_t right) const;
    // The lines of printable ASCII text broken at '\n' whose characters and pairs the size's flat tables
    // all know, summed without a call in the loop so that the sum stays in a register; false otherwise.
    static bool lines_from_tables(const SizeCache& cache, std::string_view text, bool kerns, LinesWidth& out);
    // The same for any text, line by line, filling the tables.
    LinesWidth lines_filling_tables(SizeCache& cache, std::string_view text, bool kerns) const;
    // The width of any text, character by character, filling the tables; kept out of line so that the
    // loop above keeps its registers.
    [[gnu::noinline]] float width_filling_tables(SizeCache& cache, std::string_view text, bool kerns) const;
    void activate_size(int size) const;

    void* _face = nullptr;  // FT_Face; kept opaque so users need no FreeType headers
    std::string _family;
    std::vector<std::shared_ptr<Font>> _fallbacks;
    mutable std::mutex _mutex;
    mutable std::vector<std::unique_ptr<SizeCache>> _sizes;
    mutable SizeCache* _last_size = nullptr;
    // Complete advance and kerning tables of printable ASCII by size: written once under the lock and never
    // changed after, so that measuring interface text reads them without taking the lock.
    mutable std::array<std::atomic<const AsciiTable*>, kAsciiSizes> _ascii{};
    mutable std::vector<std::unique_ptr<AsciiTable>> _ascii_tables;
    mutable int _active_size = 0;
};

}  // namespace eng
