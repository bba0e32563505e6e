#include "engine/ui/rich_text_label.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/events/input_event.h"
#include "engine/text/font.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {

constexpr std::string_view kThemeTypes[] = {"RichTextLabel", "Control"};
// Sizes a [font_size] tag may ask for; beyond them no glyph fits a screen.
constexpr float kMaxFontSize = 1024.0f;
// Open tags at most: every one of them is a style on the stack, and every closing tag searches it.
constexpr std::size_t kMaxOpenTags = 256;

// Where `c` next is at or after `from`, or npos. Tags are short and often touch, so the few bytes after
// `from` are read here before a search call.
std::size_t find_near(std::string_view text, char c, std::size_t from) {
    const std::size_t near = std::min(text.size(), from + 8);
    for (std::size_t i = from; i < near; ++i)
        if (text[i] == c) return i;
    return near == text.size() ? std::string_view::npos : text.find(c, near);
}

// Where the next "[/url]" starts at or after `from`, or the end of the text. It is found by its slash,
// which marked-up text has far fewer of than the brackets that begin every tag.
std::size_t next_url_close(std::string_view text, std::size_t from) {
    constexpr std::string_view kClose = "[/url]";
    for (std::size_t slash = text.find('/', from + 1); slash != std::string_view::npos;
         slash = text.find('/', slash + 1))
        if (text.substr(slash - 1, kClose.size()) == kClose) return slash - 1;
    return text.size();
}

// The eased value of `x` in [0, 1] for a curve: above 1 eases in, between 0 and 1 eases out, below 0
// eases in and out.
float ease_curve(float x, float curve) {
    x = std::clamp(x, 0.0f, 1.0f);
    if (curve > 0.0f) return curve < 1.0f ? 1.0f - std::pow(1.0f - x, 1.0f / curve) : std::pow(x, curve);
    if (curve < 0.0f) {
        return x < 0.5f ? std::pow(x * 2.0f, -curve) * 0.5f
                        : (1.0f - std::pow(1.0f - (x - 0.5f) * 2.0f, -curve)) * 0.5f + 0.5f;
    }
    return 0.0f;
}

// The value of `key=` among space-separated parameters ("freq=2.0 color=#fff"), or none.
std::optional<std::string_view> param(std::string_view params, std::string_view key) {
    std::size_t pos = 0;
    while (pos < params.size()) {
        std::size_t end = params.find(' ', pos);
        if (end == std::string_view::npos) end = params.size();
        const std::string_view item = params.substr(pos, end - pos);
        if (item.size() > key.size() && item.substr(0, key.size()) == key && item[key.size()] == '=')
            return item.substr(key.size() + 1);
        pos = end + 1;
    }
    return std::nullopt;
}

std::optional<float> parse_float(std::string_view s) {
    std::string copy(s);
    char* end = nullptr;
    const float v = std::strtof(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Only #RRGGBB and #RRGGBBAA (with or without the hash) are colours here.
std::optional<Color> parse_color(std::string_view s) {
    const std::string_view hex = !s.empty() && s[0] == '#' ? s.substr(1) : s;
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    return Color::from_html(s);
}

// Where a glyph of a waving or shaking run goes from its place (its pen position and its line's top): the
// place also tells it from its neighbours, so that each character shakes its own way.
Vector2 moved_glyph(const RichTextLabel::Style& style, Vector2 place, double time) {
    Vector2 offset;
    if (style.wave)
        offset.y = -std::sin(float(time) * style.wave_freq + place.x * 0.05f) * style.wave_amp / 10.0f;
    if (style.shake) {
        const auto step =
            static_cast<std::uint32_t>(std::floor(time * double(std::max(style.shake_rate, 0.0f))));
        const auto spot = static_cast<std::uint64_t>(std::lround(place.x)) << 32 |
                          static_cast<std::uint32_t>(std::lround(place.y));
        const std::uint32_t h = rand_from_seed(std::uint64_t(rand_from_seed(spot).value) << 32 | step).value;
        const float reach = style.shake_level / 5.0f;
        offset.x += (float(h & 0xffffu) / 65535.0f * 2.0f - 1.0f) * reach;
        offset.y += (float(h >> 16) / 65535.0f * 2.0f - 1.0f) * reach;
    }
    return offset;
}

}  // namespace

RichTextLabel::RichTextLabel() {
    set_mouse_filter(MouseFilter::Pass);
    set_clip_contents(true);
}

RichTextLabel::RichTextLabel(std::string text) : RichTextLabel() {
    set_text(std::move(text));
}

std::span<const std::string_view> RichTextLabel::_theme_types() const {
    return kThemeTypes;
}

void RichTextLabel::changed() {
    _lines_valid = false;
    update_minimum_size();
}

void RichTextLabel::set_text(std::string text) {
    if (text == _text && !_runs.empty()) return;
    _text = std::move(text);
    _runs.clear();
    _open.clear();
    _open_names.clear();
    parse(0);
    changed();
}

void RichTextLabel::append_text(std::string_view text) {
    const std::size_t from = _text.size();
    _text += text;
    parse(from);
    changed();
}

void RichTextLabel::clear() {
    _text.clear();
    _runs.clear();
    _open.clear();
    _open_names.clear();
    changed();
}

std::string RichTextLabel::get_parsed_text() const {
    std::string out;
    for (const Run& r : _runs) out += r.text;
    return out;
}

void RichTextLabel::set_autowrap_mode(AutowrapMode mode) {
    _autowrap = mode;
    changed();
}

void RichTextLabel::set_fit_content(bool fit) {
    _fit_content = fit;
    changed();
}

void RichTextLabel::_resized() {
    changed();
}

void RichTextLabel::_theme_changed() {
    _lines_valid = false;
}

// ------------------------------------------------------------------ parsing

// Tags open and close a stack of styles: an opening tag pushes a copy of the top with its change, a
// closing tag pops back to below the nearest open tag of its name. A closing tag with no open match, and
// any tag that is unknown or malformed, stays in the text as written. Parsing starts at `from` in the
// label's text, so that the styles hold positions in the whole of it.
void RichTextLabel::parse(std::size_t from) {
    const std::string_view text = _text;
    std::vector<std::string>& names = _open_names;
    // The next "[/url]" at or after the position it was looked for from, found once for every [url]
    // before it: a text of many unclosed links is read once, not once per link.
    std::size_t url_close = 0;
    bool url_close_known = false;
    const Style plain;
    auto top = [this, &plain]() -> const Style& { return _open.empty() ? plain : _open.back(); };
    // Whether the last run was added under the style now on top of the stack, so that text joins it
    // without comparing the styles again.
    bool last_run_on_top = false;
    // Text that joins the last run, kept as one piece of the source while the pieces that join it follow
    // on from each other there (tags that show as text one after another), and copied once.
    std::string_view pending;
    auto flush = [this, &pending] {
        if (!pending.empty()) _runs.back().text += pending;
        pending = {};
    };
    auto add_text = [this, &top, &last_run_on_top, &pending, &flush](std::string_view s) {
        if (s.empty()) return;
        if (last_run_on_top && !pending.empty() && s.data() == pending.data() + pending.size()) {
            pending = std::string_view(pending.data(), pending.size() + s.size());
            return;
        }
        flush();
        const Style& style = top();
        if (!_runs.empty() && (last_run_on_top || _runs.back().style == style)) {
            pending = s;
        } else {
            _runs.push_back({std::string(s), style});
        }
        last_run_on_top = true;
    };
    std::size_t pos = from;
    while (pos < text.size()) {
        const std::size_t open = find_near(text, '[', pos);
        if (open == std::string_view::npos) {
            add_text(text.substr(pos));
            break;
        }
        if (open > pos) add_text(text.substr(pos, open - pos));
        const std::size_t close = find_near(text, ']', open + 1);
        if (close == std::string_view::npos) {
            add_text(text.substr(open));
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        const std::string_view whole = text.substr(open, close - open + 1);
        pos = close + 1;
        if (tag == "lb") {
            add_text("[");
            continue;
        }
        if (tag == "rb") {
            add_text("]");
            continue;
        }
        if (!tag.empty() && tag[0] == '/') {
            const std::string_view name = tag.substr(1);
            auto match =
                std::find_if(names.rbegin(), names.rend(), [&](const std::string& o) { return o == name; });
            if (match == names.rend()) {
                add_text(whole);
                continue;
            }
            const auto keep = static_cast<std::size_t>(names.rend() - match) - 1;
            names.resize(keep);
            _open.resize(keep);
            last_run_on_top = false;
            continue;
        }
        if (_open.size() >= kMaxOpenTags) {
            add_text(whole);
            continue;
        }
        const std::size_t name_end = tag.find_first_of("= ");
        const std::string_view name = tag.substr(0, name_end);
        const std::string_view value = name_end != std::string_view::npos && tag[name_end] == '='
                                           ? tag.substr(name_end + 1)
                                           : std::string_view();
        const std::string_view params =
            name_end == std::string_view::npos ? std::string_view() : tag.substr(name_end + 1);
        Style s = top();
        bool known = true;
        if (name == "b") {
            s.bold = true;
        } else if (name == "i") {
            s.italic = true;
        } else if (name == "center") {
            s.center = true;
        } else if (name == "color" || name == "bgcolor") {
            const auto c = parse_color(value);
            if (c) {
                (name == "color" ? s.color : s.bg) = *c;
                (name == "color" ? s.has_color : s.has_bg) = true;
            } else {
                push_warning(str("[RICH TEXT] Not a colour: \"", value, "\"."));
                known = false;
            }
        } else if (name == "font_size") {
            const auto v = parse_float(value);
            known = v && *v > 0;
            if (known) s.font_size = static_cast<int>(std::clamp(*v, 1.0f, kMaxFontSize));
        } else if (name == "url") {
            s.is_url = true;
            if (!value.empty()) {
                s.meta_begin = static_cast<std::size_t>(value.data() - text.data());
                s.meta_end = s.meta_begin + value.size();
            } else {
                // Without a value the link's own text is its meta, up to the end when it is never closed.
                if (!url_close_known || url_close < pos) {
                    url_close = next_url_close(text, pos);
                    url_close_known = true;
                }
                s.meta_begin = pos;
                s.meta_end = url_close;
            }
        } else if (name == "pulse") {
            s.pulse = true;
            if (auto f = param(params, "freq")) s.pulse_freq = parse_float(*f).value_or(s.pulse_freq);
            if (auto c = param(params, "color")) s.pulse_color = parse_color(*c).value_or(s.pulse_color);
            if (auto e = param(params, "ease")) s.pulse_ease = parse_float(*e).value_or(s.pulse_ease);
        } else if (name == "wave") {
            s.wave = true;
            if (auto a = param(params, "amp")) s.wave_amp = parse_float(*a).value_or(s.wave_amp);
            if (auto f = param(params, "freq")) s.wave_freq = parse_float(*f).value_or(s.wave_freq);
        } else if (name == "shake") {
            s.shake = true;
            if (auto r = param(params, "rate")) s.shake_rate = parse_float(*r).value_or(s.shake_rate);
            if (auto l = param(params, "level")) s.shake_level = parse_float(*l).value_or(s.shake_level);
        } else {
            known = false;
        }
        if (!known) {
            add_text(whole);
            continue;
        }
        _open.push_back(std::move(s));
        names.emplace_back(name);
        last_run_on_top = false;
    }
    flush();
}

// ------------------------------------------------------------------ layout

std::shared_ptr<Font> RichTextLabel::font_for(const Style& style) const {
    if (style.bold && style.italic) return get_theme_font("bold_italics_font");
    if (style.bold) return get_theme_font("bold_font");
    if (style.italic) return get_theme_font("italics_font");
    return get_theme_font("normal_font");
}

int RichTextLabel::size_for(const Style& style) const {
    if (style.font_size > 0) return style.font_size;
    if (style.bold && style.italic) return get_theme_font_size("bold_italics_font_size");
    if (style.bold) return get_theme_font_size("bold_font_size");
    if (style.italic) return get_theme_font_size("italics_font_size");
    return get_theme_font_size("normal_font_size");
}

const std::vector<RichTextLabel::Line>& RichTextLabel::lines() const {
    const auto box = get_theme_stylebox("normal");
    const float width = std::max(0.0f, get_current_size().x - box->get_minimum_size().x);
    if (_lines_valid && (_autowrap == AutowrapMode::Off || width == _lines_width)) return _lines;
    _lines.clear();
    _lines.emplace_back();
    const bool wrap = _autowrap != AutowrapMode::Off;
    auto finish = [this] {
        Line& line = _lines.back();
        while (!line.pieces.empty() && line.pieces.back().text == " ") {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        _lines.emplace_back();
    };
    for (std::size_t r = 0; r < _runs.size(); ++r) {
        const Run& run = _runs[r];
        const auto font = font_for(run.style);
        const int size = size_for(run.style);
        auto place = [&](std::string_view piece) {
            Line& line = _lines.back();
            const float w = font->get_string_width(piece, size);
            line.pieces.push_back({r, std::string(piece), line.width, w});
            line.width += w;
            line.center = line.center || run.style.center;
        };
        std::size_t pos = 0;
        const std::string_view text = run.text;
        while (pos < text.size()) {
            if (text[pos] == '\n') {
                finish();
                ++pos;
                continue;
            }
            if (text[pos] == ' ') {
                if (!_lines.back().pieces.empty()) place(" ");
                ++pos;
                continue;
            }
            const std::size_t end = std::min(text.find_first_of(" \n", pos), text.size());
            const std::string_view word = text.substr(pos, end - pos);
            pos = end;
            const float w = font->get_string_width(word, size);
            if (wrap && !_lines.back().pieces.empty() && _lines.back().width + w > width) finish();
            if (!wrap || w <= width || _autowrap == AutowrapMode::Word) {
                place(word);
                continue;
            }
            // A word wider than the line is cut where it meets the edge.
            for (const std::string& part : TextLayout::break_lines(
                     *font, size, word, width - _lines.back().width, AutowrapMode::Arbitrary)) {
                if (!_lines.back().pieces.empty()) finish();
                place(part);
            }
        }
    }
    if (_lines.back().pieces.empty() && _lines.size() > 1) _lines.pop_back();
    const float separation = float(get_theme_constant("line_separation"));
    const auto normal = get_theme_font("normal_font");
    const int normal_size = get_theme_font_size("normal_font_size");
    float y = 0;
    for (Line& line : _lines) {
        float ascent = line.pieces.empty() ? normal->get_ascent(normal_size) : 0.0f;
        float descent = line.pieces.empty() ? normal->get_descent(normal_size) : 0.0f;
        for (const Piece& p : line.pieces) {
            const Style& s = _runs[p.run].style;
            const auto f = font_for(s);
            ascent = std::max(ascent, f->get_ascent(size_for(s)));
            descent = std::max(descent, f->get_descent(size_for(s)));
        }
        line.y = y;
        line.ascent = ascent;
        line.height = ascent + descent;
        y += line.height + separation;
    }
    _lines_width = width;
    _lines_valid = true;
    return _lines;
}

int RichTextLabel::get_line_count() const {
    flush_layout();
    return _runs.empty() ? 0 : static_cast<int>(lines().size());
}

float RichTextLabel::get_content_height() const {
    flush_layout();
    if (_runs.empty()) return 0.0f;
    const std::vector<Line>& all = lines();
    return all.back().y + all.back().height;
}

float RichTextLabel::get_content_width() const {
    flush_layout();
    float width = 0.0f;
    if (!_runs.empty())
        for (const Line& line : lines()) width = std::max(width, line.width);
    return width;
}

Vector2 RichTextLabel::_get_minimum_size() const {
    const Vector2 box = get_theme_stylebox("normal")->get_minimum_size();
    if (!_fit_content || _runs.empty()) return box;
    const std::vector<Line>& all = lines();
    float width = 0.0f;
    if (_autowrap == AutowrapMode::Off)
        for (const Line& line : all) width = std::max(width, line.width);
    return Vector2(std::ceil(width), std::ceil(all.back().y + all.back().height)) + box;
}

// ------------------------------------------------------------------ drawing and input

void RichTextLabel::_draw() {
    const auto box = get_theme_stylebox("normal");
    draw_style_box(*box, Rect2(Vector2(), get_size()));
    if (_runs.empty()) return;
    const Rect2 area = box->content_rect(Rect2(Vector2(), get_size()));
    const Color base = get_theme_color("default_color");
    const double time = get_gui() ? get_gui()->get_time() : 0.0;
    for (const Line& line : lines()) {
        const float shift = line.center ? std::floor((area.size.x - line.width) * 0.5f) : 0.0f;
        for (const Piece& p : line.pieces) {
            const Style& s = _runs[p.run].style;
            const Vector2 at(area.position.x + shift + p.x, area.position.y + line.y);
            if (s.has_bg) draw_rect(Rect2(at, Vector2(p.width, line.height)), s.bg);
            Color color = s.has_color ? s.color : base;
            if (s.pulse) {
                const auto wave =
                    float(std::sin(time * double(s.pulse_freq) * 2.0 * std::numbers::pi) * 0.5 + 0.5);
                color = color.lerp(color * s.pulse_color, ease_curve(wave, s.pulse_ease));
            }
            const auto font = font_for(s);
            const Vector2 baseline(at.x, at.y + line.ascent);
            if (s.wave || s.shake) {
                draw_string(*font, baseline, p.text, size_for(s), color, [&s, &p, &line, time](float x) {
                    return moved_glyph(s, Vector2(p.x + x, line.y), time);
                });
            } else {
                draw_string(*font, baseline, p.text, size_for(s), color);
            }
            if (s.is_url) draw_rect(Rect2(at.x, at.y + line.ascent + 2, p.width, 1), color);
        }
    }
}

const RichTextLabel::Run* RichTextLabel::url_at(Vector2 local) const {
    if (_runs.empty()) return nullptr;
    const auto box = get_theme_stylebox("normal");
    const Rect2 area = box->content_rect(Rect2(Vector2(), get_size()));
    for (const Line& line : lines()) {
        const float shift = line.center ? std::floor((area.size.x - line.width) * 0.5f) : 0.0f;
        for (const Piece& p : line.pieces) {
            const Run& run = _runs[p.run];
            if (!run.style.is_url) continue;
            const Rect2 r(area.position.x + shift + p.x, area.position.y + line.y, p.width, line.height);
            if (r.has_point(local)) return &run;
        }
    }
    return nullptr;
}

void RichTextLabel::_pointer_cancelled() {
    _finger = -1;
}

void RichTextLabel::_gui_input(const InputEvent& event) {
    const auto* touch = event.as<InputEventScreenTouch>();
    if (!touch) return;
    if (touch->pressed) {
        const Run* url = url_at(touch->position);
        if (!url || _finger >= 0) return;
        _finger = touch->index;
        _pressed_meta = meta_of(url->style);
        accept_event();
    } else if (touch->index == _finger) {
        _finger = -1;
        accept_event();
        const Run* url = url_at(touch->position);
        if (url && meta_of(url->style) == _pressed_meta) meta_clicked.emit(_pressed_meta);
    }
}

std::string RichTextLabel::meta_of(const Style& style) const {
    return _text.substr(style.meta_begin, style.meta_end - style.meta_begin);
}

}  // namespace eng
