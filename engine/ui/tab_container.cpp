/*
 * Lays out, draws and switches pages under a row of tabs. The page list is rebuilt from the
 * children on each call, and an index into it ties a page to its title and disabled flag. A tap
 * goes from _gui_input to set_current_tab, which stores the index and asks for a sort;
 * _sort_children then shows that page and hides the others. Measuring, hit testing and drawing
 * share get_tab_rect and header_height, so they agree on where the tabs are.
 */
#include "engine/ui/tab_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/events/input_event.h"

namespace eng {

namespace {
constexpr std::string_view kThemeTypes[] = {"TabContainer", "Control"};
}  // namespace

TabContainer::TabContainer() {
    set_mouse_filter(MouseFilter::Stop);
}

std::span<const std::string_view> TabContainer::_theme_types() const {
    return kThemeTypes;
}

// Pages are every child control, shown or not: the container hides all but the current one.
std::vector<Control*> TabContainer::pages() const {
    std::vector<Control*> out;
    for (int i = 0, n = get_child_count(); i < n; ++i)
        if (auto* c = dynamic_cast<Control*>(get_child(i))) out.push_back(c);
    return out;
}

bool TabContainer::valid(int index) const {
    if (index >= 0 && index < get_tab_count()) return true;
    push_error(str("[GUI] No tab ", index, " in a tab container of ", get_tab_count(), "."));
    return false;
}

int TabContainer::get_current_tab() const {
    const int count = get_tab_count();
    // Removing pages does not touch _current, so it is clamped on reading: with _current at 4 and
    // 3 pages left, the answer is 2, the last page.
    return count == 0 ? -1 : std::min(_current, count - 1);
}

void TabContainer::set_current_tab(int index) {
    if (!valid(index) || index == get_current_tab()) return;
    _current = index;
    // When hidden pages count, the size is already the maximum over all pages, and a switch cannot
    // change it.
    if (!_hidden_tabs_for_min_size) update_minimum_size();
    queue_sort();
    tab_changed.emit(index);
}

void TabContainer::set_use_hidden_tabs_for_min_size(bool use) {
    _hidden_tabs_for_min_size = use;
    update_minimum_size();
}

Control* TabContainer::get_current_tab_control() const {
    const int current = get_current_tab();
    return current < 0 ? nullptr : pages()[static_cast<std::size_t>(current)];
}

Control* TabContainer::get_tab_control(int index) const {
    return valid(index) ? pages()[static_cast<std::size_t>(index)] : nullptr;
}

std::string TabContainer::get_tab_title(int index) const {
    if (!valid(index)) return {};
    const auto i = static_cast<std::size_t>(index);
    // An empty stored title counts as unset and falls back to the page's name.
    return i < _titles.size() && !_titles[i].empty() ? _titles[i] : pages()[i]->get_name();
}

void TabContainer::set_tab_title(int index, std::string title) {
    if (!valid(index)) return;
    const auto i = static_cast<std::size_t>(index);
    // Grows only as far as this index. The gaps hold empty strings, so those tabs keep showing
    // their page's name.
    if (_titles.size() <= i) _titles.resize(i + 1);
    _titles[i] = std::move(title);
    update_minimum_size();
}

void TabContainer::set_tab_disabled(int index, bool disabled) {
    if (!valid(index)) return;
    const auto i = static_cast<std::size_t>(index);
    if (_disabled.size() <= i) _disabled.resize(i + 1, false);
    _disabled[i] = disabled;
}

bool TabContainer::is_tab_disabled(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // An index without a stored flag reads as enabled, and nothing is logged as valid() would do.
    return index >= 0 && i < _disabled.size() && _disabled[i];
}

void TabContainer::set_tabs_visible(bool visible) {
    _tabs_visible = visible;
    queue_sort();
    update_minimum_size();
}

float TabContainer::header_height() const {
    if (!_tabs_visible) return 0.0f;
    // The "tab_selected" box sets the height whatever state the tabs are in, so the row does not
    // jump when the selection changes.
    const float text = std::ceil(get_theme_font("font")->get_height(get_theme_font_size("font_size")));
    return text + get_theme_stylebox("tab_selected")->get_minimum_size().y;
}

Rect2 TabContainer::get_tab_rect(int index) const {
    const auto font = get_theme_font("font");
    const int size = get_theme_font_size("font_size");
    const float margin = get_theme_stylebox("tab_selected")->get_minimum_size().x;
    float x = float(get_theme_constant("side_margin"));
    // Adds up the widths of the tabs before this one. With a side margin of 4, box margins of 16
    // and texts 30.2 and 41 wide, tab 0 starts at 4 and is 31 + 16 = 47 wide, and tab 1 starts at
    // 51.
    for (int i = 0; i < index; ++i) x += std::ceil(font->get_string_width(get_tab_title(i), size)) + margin;
    const float w = std::ceil(font->get_string_width(get_tab_title(index), size)) + margin;
    return Rect2(x, 0, w, header_height());
}

Vector2 TabContainer::_get_minimum_size() const {
    Vector2 page;
    if (_hidden_tabs_for_min_size) {
        for (Control* c : pages()) page = page.max(c->get_combined_minimum_size());
    } else if (const Control* shown = get_current_tab_control()) {
        page = shown->get_combined_minimum_size();
    }
    const Vector2 panel = get_theme_stylebox("panel")->get_minimum_size();
    float tabs = 0.0f;
    // The right edge of the last tab is the width of the whole row, side margin included.
    if (_tabs_visible && get_tab_count() > 0) tabs = get_tab_rect(get_tab_count() - 1).end().x;
    return Vector2(std::max(page.x + panel.x, tabs), page.y + panel.y + header_height());
}

void TabContainer::_sort_children() {
    const Vector2 size = get_current_size();
    const float header = header_height();
    const Rect2 area = get_theme_stylebox("panel")->content_rect(Rect2(0, header, size.x, size.y - header));
    const std::vector<Control*> all = pages();
    const int current = get_current_tab();
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->set_visible(static_cast<int>(i) == current);
        // Hidden pages keep their old rectangle; a page is fitted in the sort that shows it.
        if (static_cast<int>(i) == current) fit_child_in_rect(*all[i], area);
    }
}

void TabContainer::_gui_input(const InputEvent& event) {
    const auto* touch = event.as<InputEventScreenTouch>();
    if (!touch || !touch->pressed || touch->position.y >= header_height()) return;
    for (int i = 0; i < get_tab_count(); ++i) {
        if (get_tab_rect(i).has_point(touch->position)) {
            // Accepted even for a disabled tab, so the tap goes no further. This comes before
            // set_current_tab, which runs the tab_changed handlers; returning right after it means
            // a handler that changes the pages cannot upset the loop.
            accept_event();
            if (!is_tab_disabled(i)) set_current_tab(i);
            return;
        }
    }
}

void TabContainer::_draw() {
    const Vector2 size = get_size();
    const float header = header_height();
    draw_style_box(*get_theme_stylebox("panel"), Rect2(0, header, size.x, size.y - header));
    if (!_tabs_visible) return;
    const auto font = get_theme_font("font");
    const int font_size = get_theme_font_size("font_size");
    for (int i = 0; i < get_tab_count(); ++i) {
        const bool selected = i == get_current_tab();
        const bool disabled = is_tab_disabled(i);
        // Selected wins over disabled, as set_current_tab does not check the flag and a disabled
        // tab can be the current one. The state then completes the theme names, such as
        // "tab_selected" and "font_selected_color".
        const std::string_view state = selected ? "selected" : disabled ? "disabled" : "unselected";
        const auto box = get_theme_stylebox(str("tab_", state));
        const Rect2 r = get_tab_rect(i);
        draw_style_box(*box, r);
        const Rect2 text = box->content_rect(r);
        // Text is placed by its baseline, so the ascent is added to the top of the content area.
        draw_string(*font, Vector2(text.position.x, text.position.y + font->get_ascent(font_size)),
                    get_tab_title(i), font_size, get_theme_color(str("font_", state, "_color")));
    }
}

}  // namespace eng
