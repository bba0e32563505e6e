#include "engine/io/json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <forward_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// Deeper nesting than this is refused: reading and writing recurse, and a hostile text or a dictionary
// that holds itself would otherwise run the stack out.
constexpr int kMaxDepth = 256;

// The first eight bytes of a key as a number that orders as the bytes do (shorter keys padded with zeros),
// which decides most comparisons of two keys without reading them.
std::uint64_t key_prefix(std::string_view key) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

// The dictionary of an object's keys and values in the order of the text. A repeated key keeps its last
// value, and the keys come out in byte order, which what reads a parsed object may rely on; a text
// written by `stringify` is in that order already.
Dictionary sorted_dictionary(std::span<const std::string_view> keys, std::span<Variant> values) {
    const std::size_t count = keys.size();
    std::vector<Dictionary::Pair> pairs;
    std::size_t ordered = 1;
    while (ordered < count && keys[ordered - 1] < keys[ordered]) ++ordered;
    if (ordered >= count) {
        pairs.reserve(count);
        for (std::size_t i = 0; i < count; ++i) pairs.emplace_back(Variant(keys[i]), std::move(values[i]));
        return Dictionary::from_distinct_pairs(std::move(pairs));
    }
    struct Place {
        std::uint64_t prefix;
        std::size_t from;  // the place in the text
    };
    std::vector<Place> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = {key_prefix(keys[i]), i};
    // Copies of a key stay in the order of the text, so the last copy of each is the one kept.
    std::sort(order.begin(), order.end(), [&](const Place& a, const Place& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        const int c = keys[a.from].compare(keys[b.from]);
        return c != 0 ? c < 0 : a.from < b.from;
    });
    const auto repeated = [&](std::size_t k) {
        return k + 1 < count && order[k].prefix == order[k + 1].prefix &&
               keys[order[k].from] == keys[order[k + 1].from];
    };
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < count; ++k) distinct += repeated(k) ? 0 : 1;
    pairs.reserve(distinct);
    for (std::size_t k = 0; k < count; ++k)
        if (!repeated(k)) pairs.emplace_back(Variant(keys[order[k].from]), std::move(values[order[k].from]));
    return Dictionary::from_distinct_pairs(std::move(pairs));
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The power of ten of a number text's first significant digit (the text has one): a number a double
// cannot hold overflowed when it is positive, and underflowed to zero otherwise.
std::int64_t magnitude(std::string_view number) {
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    std::size_t at = number[0] == '-' ? 1 : 0;
    const std::size_t whole = at;
    while (at < number.size() && is_digit(number[at])) ++at;
    std::int64_t power = static_cast<std::int64_t>(at - whole) - 1;
    if (at < number.size() && number[at] == '.') {
        ++at;
        // A whole part of 0 puts the first significant digit in the fraction.
        if (number[whole] == '0') {
            power = -1;
            for (; at < number.size() && number[at] == '0'; ++at) --power;
        }
        while (at < number.size() && is_digit(number[at])) ++at;
    }
    if (at == number.size()) return power;
    ++at;  // the exponent's letter
    const bool negative = number[at] == '-';
    if (number[at] == '-' || number[at] == '+') ++at;
    std::int64_t exponent = 0;
    for (; at < number.size(); ++at)
        if (exponent < kFar) exponent = exponent * 10 + (number[at] - '0');
    return negative ? power - exponent : power + exponent;
}

// The members read so far of the open arrays and objects, and the keys of the objects' members,
// innermost last. A thread keeps its stacks from one text to the next (with the room of the largest text
// it has read): the pages of a large object's stacks, freed and taken again for every text, would come
// back from the system each time.
struct Stacks {
    std::vector<Variant> members;
    std::vector<std::string_view> keys;
};

thread_local Stacks t_stacks;

// Reads strict JSON text straight into variants: an optional byte order mark first, no comments, strings
// checked as UTF-8 with their surrogate pairs joined, numbers as RFC 8259 writes them. The members of
// every open array and object wait on the stacks, so that each container is built once at its full size.
class Reader {
public:
    Reader(std::string_view text, Stacks& stacks)
        : _at(text.data()),
          _end(text.data() + text.size()),
          _members(stacks.members),
          _keys(stacks.keys),
          _first_member(_members.size()),
          _first_key(_keys.size()) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // A refused text leaves what it had read on the stacks, and its keys view the text.
    ~Reader() {
        _members.resize(_first_member);
        _keys.resize(_first_key);
    }

    /// The value of the whole text, or nullopt when it is not valid JSON.
    std::optional<Variant> document() {
        static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (_at < _end && static_cast<unsigned char>(*_at) == 0xEF) {
            if (!remaining().starts_with(kByteOrderMark)) return std::nullopt;
            _at += kByteOrderMark.size();
        }
        Variant out;
        if (!value(out, 0)) return std::nullopt;
        skip_space();
        if (_at != _end) return std::nullopt;
        return out;
    }

private:
    std::string_view remaining() const { return {_at, static_cast<std::size_t>(_end - _at)}; }

    void skip_space() {
        while (_at < _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
    }

    // Skips space and then `c`; false when something else comes.
    bool expect(char c) {
        skip_space();
        if (_at == _end || *_at != c) return false;
        ++_at;
        return true;
    }

    bool value(Variant& out, int depth) {
        if (depth > kMaxDepth) return false;
        skip_space();
        if (_at == _end) return false;
        switch (*_at) {
            case '{':
                return object(out, depth);
            case '[':
                return array(out, depth);
            case '"': {
                std::string_view text;
                if (!string(text)) return false;
                out = Variant(text);
                return true;
            }
            case 't':
                return literal("true", Variant(true), out);
            case 'f':
                return literal("false", Variant(false), out);
            case 'n':
                return literal("null", Variant(), out);
            default:
                return number(out);
        }
    }

    bool literal(std::string_view word, Variant meaning, Variant& out) {
        if (!remaining().starts_with(word)) return false;
        _at += word.size();
        out = std::move(meaning);
        return true;
    }

    bool object(Variant& out, int depth) {
        ++_at;
        const std::size_t first = _members.size();
        const std::size_t first_key = _keys.size();
        if (!expect('}')) {
            for (;;) {
                skip_space();
                std::string_view key;
                if (_at == _end || *_at != '"' || !string(key)) return false;
                // A key with an escape was decoded into the scratch text, which the next string reuses.
                if (key.data() == _scratch.data()) key = _decoded_keys.emplace_front(key);
                Variant item;
                if (!expect(':') || !value(item, depth + 1)) return false;
                _keys.push_back(key);
                _members.push_back(std::move(item));
                if (expect('}')) break;
                if (!expect(',')) return false;
            }
        }
        const std::span<Variant> values = std::span(_members).subspan(first);
        out = Variant(sorted_dictionary(std::span(_keys).subspan(first_key), values));
        _keys.resize(first_key);
        _members.resize(first);
        return true;
    }

    bool array(Variant& out, int depth) {
        ++_at;
        const std::size_t first = _members.size();
        if (!expect(']')) {
            for (;;) {
                Variant item;
                if (!value(item, depth + 1)) return false;
                _members.push_back(std::move(item));
                if (expect(']')) break;
                if (!expect(',')) return false;
            }
        }
        Array items(std::make_move_iterator(_members.begin() + first),
                    std::make_move_iterator(_members.end()));
        _members.resize(first);
        out = Variant(std::move(items));
        return true;
    }

    bool number(Variant& out) {
        const char* start = _at;
        if (_at < _end && *_at == '-') ++_at;
        if (_at == _end || !is_digit(*_at)) return false;
        if (*_at == '0')
            ++_at;
        else
            skip_digits();
        bool whole = true;
        if (_at < _end && *_at == '.') {
            ++_at;
            whole = false;
            if (_at == _end || !is_digit(*_at)) return false;
            skip_digits();
        }
        if (_at < _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            whole = false;
            if (_at < _end && (*_at == '-' || *_at == '+')) ++_at;
            if (_at == _end || !is_digit(*_at)) return false;
            skip_digits();
        }
        if (whole && *start == '-') {
            std::int64_t n = 0;
            if (std::from_chars(start, _at, n).ec == std::errc()) {
                out = Variant(n);
                return true;
            }
        } else if (whole) {
            std::uint64_t n = 0;
            if (std::from_chars(start, _at, n).ec == std::errc()) {
                // Beyond the signed range a whole number can only be kept as a float.
                if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                    out = Variant(static_cast<double>(n));
                else
                    out = Variant(static_cast<std::int64_t>(n));
                return true;
            }
        }
        // Whole numbers beyond 64 bits are read as floats too.
        double x = 0;
        if (std::from_chars(start, _at, x).ec == std::errc::result_out_of_range) {
            if (magnitude({start, static_cast<std::size_t>(_at - start)}) > 0) return false;
            x = *start == '-' ? -0.0 : 0.0;
        }
        out = Variant(x);
        return true;
    }

    void skip_digits() {
        while (_at < _end && is_digit(*_at)) ++_at;
    }

    // Steps over the characters of a string that stand for themselves: printable ASCII other than the quote
    // and the backslash, and whole UTF-8 characters; false at a byte sequence that is not UTF-8.
    bool skip_plain() {
        while (_at < _end) {
            const auto c = static_cast<unsigned char>(*_at);
            if (c >= 0x80) {
                if (!skip_utf8()) return false;
            } else if (c >= 0x20 && c != '"' && c != '\\') {
                ++_at;
            } else {
                return true;
            }
        }
        return true;
    }

    // Reads a string from its opening quote. `out` views the text itself when the string holds no escape,
    // and the scratch text it was decoded into otherwise.
    bool string(std::string_view& out) {
        const char* start = ++_at;
        if (!skip_plain() || _at == _end) return false;
        if (*_at == '"') {
            out = {start, static_cast<std::size_t>(_at++ - start)};
            return true;
        }
        _scratch.assign(start, _at);
        for (;;) {
            if (*_at != '\\' || !escape(_scratch)) return false;
            const char* run = _at;
            if (!skip_plain() || _at == _end) return false;
            _scratch.append(run, _at);
            if (*_at == '"') {
                ++_at;
                out = _scratch;
                return true;
            }
        }
    }

    // Steps over one UTF-8 character of two to four bytes; false for a byte sequence that is not one
    // (an overlong form, a surrogate, beyond U+10FFFF, or cut short).
    bool skip_utf8() {
        const auto lead = static_cast<unsigned char>(*_at);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (_end - _at < length) return false;
        for (int i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(_at[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return false;
        }
        _at += length;
        return true;
    }

    // Reads an escape from its backslash into `out`.
    bool escape(std::string& out) {
        ++_at;
        if (_at == _end) return false;
        switch (*_at++) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return unicode(out);
            default:
                return false;
        }
    }

    // The four hex digits of a \u escape, or -1.
    int hex4() {
        if (_end - _at < 4) return -1;
        int code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *_at++;
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return -1;
            code = code * 16 + digit;
        }
        return code;
    }

    // Reads a \u escape after its `u` into `out` as UTF-8; a surrogate must be a high one followed by an
    // escaped low one.
    bool unicode(std::string& out) {
        int code = hex4();
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!remaining().starts_with("\\u")) return false;
            _at += 2;
            const int low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        const auto byte = [&](int b) { out += static_cast<char>(b); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | (code >> 6));
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3F));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
        return true;
    }

    const char* _at;
    const char* _end;
    std::vector<Variant>& _members;
    std::vector<std::string_view>& _keys;
    const std::size_t _first_member;
    const std::size_t _first_key;
    // The keys that held escapes, decoded (a list keeps them in place for the views of them).
    std::forward_list<std::string> _decoded_keys;
    // The last string that held an escape, decoded.
    std::string _scratch;
};

// nlohmann's objects are ordered maps, which is what sorts the keys.
Json to_json(const Variant& value, int depth, bool& ok) {
    if (depth > kMaxDepth) {
        ok = false;
        return Json();
    }
    switch (value.get_type()) {
        case Variant::Type::Nil:
            return Json();
        case Variant::Type::Bool:
            return Json(value.as_bool());
        case Variant::Type::Int:
            return Json(value.as_int());
        case Variant::Type::Float:
            return Json(value.as_float());
        case Variant::Type::String:
            return Json(value.as_string());
        case Variant::Type::Array: {
            Json array = Json::array();
            for (const Variant& item : value.as_array()) array.push_back(to_json(item, depth + 1, ok));
            return array;
        }
        case Variant::Type::Dictionary: {
            Json object = Json::object();
            for (const auto& [key, item] : value.as_dictionary())
                object[key.as_string()] = to_json(item, depth + 1, ok);
            return object;
        }
        default:
            return Json(value.as_string());
    }
}

}  // namespace

std::optional<Variant> JSON::parse(std::string_view text) {
    return Reader(text, t_stacks).document();
}

Variant JSON::parse_string(std::string_view text) {
    return parse(text).value_or(Variant());
}

std::string JSON::stringify(const Variant& value) {
    bool ok = true;
    const Json json = to_json(value, 0, ok);
    if (!ok) push_error("[JSON] Nested too deeply (or holds itself): written as null below that depth");
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
