#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/canvas_layer.h"

namespace eng {

class Button;
class Control;
class Label;
class LineEdit;
class VBoxContainer;

/// A dialog that chooses a folder, drawn over everything on its own canvas layer: a title, the folder
/// shown (a path field that also takes a typed path), its subfolders to step into, a way up, one button
/// per root, and Cancel and Select. It never leaves its roots (the user's home and the game's user-data
/// folder unless told others): every path it shows or hands out is resolved first, "..", links and
/// typed text included, and one that lands outside every root is refused; links that lead out are not
/// listed. Hidden folders (names starting with a dot) are not listed either.
///
/// The dialog builds its controls each time it opens and frees them when it closes, so a closed dialog is
/// only its settings.
class FolderDialog : public Clones<FolderDialog, CanvasLayer> {
public:
    FolderDialog();
    /// Copies the title and the roots; a copy opens with controls of its own.
    FolderDialog(const FolderDialog& other);

    /// The user's home and the user-data folder, those of them that exist.
    static std::vector<std::string> default_roots();

    /// The title shown at the top.
    const std::string& get_title() const { return _title; }
    void set_title(std::string title);
    /// The folders it may show, resolved (roots that do not exist are dropped with a warning).
    const std::vector<std::filesystem::path>& get_roots() const { return _roots; }
    void set_roots(const std::vector<std::string>& roots);

    /// Opens over the screen, showing `folder` when it may, else the first root.
    void popup_centered(std::string_view folder = {});
    /// Whether it is open.
    bool is_open() const { return _open; }
    /// Shows another folder, given absolute or relative to the one shown; false (with a warning) when it
    /// is not a folder inside a root, and the shown folder stays.
    bool change_dir(std::string_view path);
    /// The folder shown, resolved; empty while closed.
    const std::filesystem::path& get_current_dir() const { return _current; }
    /// The names of the folder's subfolders it lists, sorted.
    const std::vector<std::string>& get_subfolders() const { return _subfolders; }
    /// Chooses the folder shown: closes, then emits `dir_selected` with its path.
    void confirm();
    /// Closes without choosing, then emits `canceled`.
    void cancel();

    /// A folder was chosen; carries its resolved path.
    Signal<std::string> dir_selected;
    /// The dialog closed without a choice.
    Signal<> canceled;

private:
    void build();
    void close();
    void show_folder();
    // The resolved folder `path` names, when it lies inside a root; empty otherwise.
    std::filesystem::path resolve(std::string_view path) const;
    bool inside_roots(const std::filesystem::path& resolved) const;

    std::string _title = "Select a Folder";
    std::vector<std::filesystem::path> _roots;
    std::filesystem::path _current;
    std::vector<std::string> _subfolders;
    bool _open = false;
    Control* _ui = nullptr;
    LineEdit* _path = nullptr;
    VBoxContainer* _list = nullptr;
    Label* _title_label = nullptr;
};

}  // namespace eng
