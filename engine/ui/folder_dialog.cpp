/*
 * Lets the user walk through folders confined to a set of roots and hands the chosen one out by
 * signal. Entry buttons, root buttons and typed paths meet in change_dir, which has resolve check
 * the path before show_folder reads the folder and rebuilds the list. Opening closes any earlier
 * session, picks the start folder, builds the controls and then fills them. The control pointers
 * are set by build and nulled by close, so they are null while the dialog is closed.
 */
#include "engine/ui/folder_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/io/dir_access.h"
#include "engine/io/project_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/vbox_container.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Dialogs open above every other interface layer, lists of option buttons included.
constexpr int kDialogLayer = 2048;
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.5f};
constexpr int kMargin = 12;
// The list of folders takes this share of the screen, within these bounds.
constexpr Vector2 kListShare{0.8f, 0.45f};
constexpr Vector2 kListMin{200, 120};
constexpr Vector2 kListMax{640, 480};

// The folder a path names with every link, "." and ".." resolved; empty when it is not an existing folder.
fs::path resolved_folder(const fs::path& path) {
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    // The error code is tested twice because is_directory reports through it as well. A missing
    // path, a dangling link or a plain file all end up as the empty path.
    if (ec || !fs::is_directory(real, ec) || ec) return {};
    return real;
}

// Hidden at once, since the freeing is only queued. That lets a button's own handler drop the
// button it was called from.
void drop(Control* control) {
    control->hide();
    control->queue_free();
}

}  // namespace

FolderDialog::FolderDialog() : Clones(kDialogLayer) {
    set_roots(default_roots());
    set_visible(false);
}

// The open state, the folder shown and the control pointers keep their defaults, so the copy never
// points at the other dialog's controls.
FolderDialog::FolderDialog(const FolderDialog& other)
    : Clones(other), _title(other._title), _roots(other._roots) {
    set_visible(false);
}

std::vector<std::string> FolderDialog::default_roots() {
    std::vector<std::string> roots;
    // An unset or empty HOME adds no root.
    if (const char* home = std::getenv("HOME"); home && *home) roots.emplace_back(home);
    roots.push_back(ProjectSettings::get_user_data_dir());
    return roots;
}

void FolderDialog::set_title(std::string title) {
    _title = std::move(title);
    if (_title_label) _title_label->set_text(_title);
}

void FolderDialog::set_roots(const std::vector<std::string>& roots) {
    _roots.clear();
    for (const std::string& root : roots) {
        fs::path real = resolved_folder(root);
        if (real.empty()) {
            push_warning(str("[FOLDER DIALOG] No folder ", root, " to browse"));
            continue;
        }
        // Compared after resolving, so two spellings of one folder, or a link and its target, make
        // a single root. The order given is kept, and the first root is where the dialog opens by
        // default.
        if (std::find(_roots.begin(), _roots.end(), real) == _roots.end()) _roots.push_back(std::move(real));
    }
}

bool FolderDialog::inside_roots(const fs::path& resolved) const {
    return std::any_of(_roots.begin(), _roots.end(),
                       [&](const fs::path& root) { return DirAccess::is_within(resolved, root); });
}

fs::path FolderDialog::resolve(std::string_view path) const {
    const fs::path asked(path);
    // A relative path is joined to the folder shown: ".." in /home/u/a/b becomes /home/u/a. While
    // the dialog is closed there is no such folder, and the path counts from the process's working
    // directory.
    fs::path real = resolved_folder(asked.is_absolute() || _current.empty() ? asked : _current / asked);
    // The check is made on the resolved path, so it judges where a link or ".." leads rather than
    // how the path is written.
    return !real.empty() && inside_roots(real) ? real : fs::path();
}

// ---------------------------------------------------------------- opening and closing

void FolderDialog::popup_centered(std::string_view folder) {
    if (_roots.empty()) {
        push_error("[FOLDER DIALOG] No folder to browse");
        return;
    }
    // Ends an earlier session without emitting canceled. It also clears the folder shown, so a
    // relative starting folder is not joined to the one shown before.
    close();
    fs::path start = folder.empty() ? fs::path() : resolve(folder);
    _current = start.empty() ? _roots.front() : start;
    _open = true;
    // Must come before show_folder, which fills the path field and the list made here.
    build();
    show_folder();
    set_visible(true);
}

void FolderDialog::close() {
    // The other control pointers lead into this same tree, so they are cleared with it.
    if (_ui) drop(_ui);
    _ui = nullptr;
    _path = nullptr;
    _list = nullptr;
    _title_label = nullptr;
    _open = false;
    _current.clear();
    _subfolders.clear();
    set_visible(false);
}

void FolderDialog::confirm() {
    if (!_open) return;
    // Copied first, because close clears the folder shown. The signal goes out last, so a handler
    // may open the dialog again without having it closed behind it.
    const std::string chosen = _current.string();
    close();
    dir_selected.emit(chosen);
}

void FolderDialog::cancel() {
    if (!_open) return;
    close();
    canceled.emit();
}

// ---------------------------------------------------------------- browsing

bool FolderDialog::change_dir(std::string_view path) {
    if (!_open) return false;
    fs::path real = resolve(path);
    if (real.empty()) {
        push_warning(str("[FOLDER DIALOG] Not a folder it may show: ", path));
        // Puts the shown folder back in the field in place of the refused text.
        if (_path) _path->set_text(_current.string());
        return false;
    }
    _current = std::move(real);
    show_folder();
    return true;
}

void FolderDialog::show_folder() {
    _subfolders.clear();
    std::error_code ec;
    // Errors go to ec instead of being thrown. A folder that denies access lists as empty, and an
    // error midway ends the loop with the names found so far.
    for (fs::directory_iterator it(_current, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // Plain files drop out here too, as they resolve to the empty path. A link to an allowed
        // folder is listed under its own name, not its target's.
        const fs::path real = resolved_folder(it->path());
        // A link that leads out of the roots is not offered.
        if (!real.empty() && inside_roots(real)) _subfolders.push_back(name);
    }
    // The iterator promises no order. Strings compare byte by byte, so "Zoo" comes before "apple".
    std::sort(_subfolders.begin(), _subfolders.end());
    if (!_list) return;
    _path->set_text(_current.string());
    // One of these entries may be the button whose press led here. The cast relies on the list
    // holding nothing but the buttons added below.
    for (Node* old : _list->get_children()) drop(static_cast<Control*>(old));
    auto add_entry = [this](std::string text, std::string target) {
        auto* entry = _list->add_new<Button>("Entry", std::move(text));
        entry->set_auto_translate(false);
        entry->set_flat(true);
        entry->set_text_alignment(HorizontalAlignment::Left);
        entry->set_text_overrun_behavior(OverrunBehavior::TrimEllipsis);
        // The target is captured by value, as the handler runs long after this call has returned.
        entry->pressed.connect(this, [this, target] { change_dir(target); });
    };
    // A root gets no way up, even one nested inside another root; the button of the outer root
    // still leads there.
    const bool at_root = std::find(_roots.begin(), _roots.end(), _current) != _roots.end();
    if (!at_root) add_entry("..", "..");
    // The slash is for display; the target is the bare name, resolved against the folder shown.
    for (const std::string& name : _subfolders) add_entry(name + "/", name);
}

void FolderDialog::build() {
    auto shade = std::make_unique<ColorRect>(kShade);
    shade->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto* center = shade->add_new<CenterContainer>();
    center->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    // This container covers the whole shade, so it ignores the pointer and leaves points beside
    // the panel to what lies under it.
    center->set_mouse_filter(Control::MouseFilter::Ignore);
    auto* margin = center->add_new<PanelContainer>()->add_new<MarginContainer>();
    for (std::string_view side : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
        margin->add_theme_constant_override(side, kMargin);
    auto* column = margin->add_new<VBoxContainer>();
    _title_label = column->add_new<Label>("Title", _title);
    auto* roots = column->add_new<HBoxContainer>();
    for (const fs::path& root : _roots) {
        auto* jump = roots->add_new<Button>("Root", root.string());
        jump->set_auto_translate(false);
        jump->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        jump->set_text_overrun_behavior(OverrunBehavior::TrimEllipsis);
        jump->pressed.connect(this, [this, target = root.string()] { change_dir(target); });
    }
    _path = column->add_new<LineEdit>();
    _path->text_submitted.connect(this, [this](const std::string& typed) { change_dir(typed); });
    // Created here to keep its place between the path field and the buttons; its size waits until
    // the tree is attached.
    auto* scroll = column->add_new<ScrollContainer>();
    _ui = add_child(std::move(shade), true);
    // Read after the shade has joined the layer, where its full-rectangle anchors have a screen to
    // fill. A 1280 × 720 screen asks for 1024 × 324, which the bounds cut to 640 × 324.
    const Vector2 screen = _ui->get_size();
    scroll->set_custom_minimum_size(Vector2(std::clamp(screen.x * kListShare.x, kListMin.x, kListMax.x),
                                            std::clamp(screen.y * kListShare.y, kListMin.y, kListMax.y)));
    scroll->set_horizontal_scroll_mode(ScrollContainer::ScrollMode::Disabled);
    _list = scroll->add_new<VBoxContainer>();
    _list->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    auto* actions = column->add_new<HBoxContainer>();
    actions->set_alignment(BoxContainer::Alignment::End);
    auto* cancel_button = actions->add_new<Button>("Cancel", "Cancel");
    cancel_button->pressed.connect(this, [this] { cancel(); });
    auto* select_button = actions->add_new<Button>("Select", "Select");
    select_button->pressed.connect(this, [this] { confirm(); });
}

}  // namespace eng
