/*
 * Runs a FolderDialog over real folders and symbolic links in a temporary directory, to check
 * which paths it accepts, what it lists and what it signals. The fixture builds the folders and
 * gives the dialog its two roots; the tests open it, browse by call or by touch, and read the
 * shown folder back. Where a test taps, it steps the tree after opening and before looking up a
 * button's rectangle.
 */
#include "engine/ui/folder_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

using namespace eng;

namespace fs = std::filesystem;

namespace {

// Two roots, "home" and "data", beside a folder "outside" that a link in home leads to:
//   home/{docs/letters, shots, .hidden, notes.txt, escape -> ../outside, docs_link -> docs}
//   data/saves   outside/secret
struct FolderDialogFixture : testing::Test {
    TempUserDir temp;
    // Resolved through links first, because the dialog reports resolved folders and the tests
    // compare paths exactly; a temporary directory behind a link would otherwise differ. The
    // members below are built from this one, so it must stay above them.
    fs::path base = fs::canonical(temp.path());
    fs::path home = base / "home";
    fs::path data = base / "data";
    fs::path outside = base / "outside";
    SceneTree tree;
    FolderDialog* dialog = nullptr;
    LogCapture log;

    void SetUp() override {
        for (const fs::path& p : {home / "docs" / "letters", home / "shots", home / ".hidden", data / "saves",
                                  outside / "secret"})
            fs::create_directories(p);
        std::ofstream(home / "notes.txt") << "x";
        fs::create_directory_symlink(outside, home / "escape");
        fs::create_directory_symlink(home / "docs", home / "docs_link");
        dialog = tree.get_root()->add_new<FolderDialog>();
        dialog->set_roots({home.string(), data.string()});
    }
};

void tap(SceneTree& tree, Vector2 at) {
    tree.push_input(InputEventScreenTouch(0, at, true));
    tree.push_input(InputEventScreenTouch(0, at, false));
}

// The control of type T among the dialog's own controls whose text is `text` (any, when empty).
template <class T>
T* find_control(Node* node, const std::string& text = {}) {
    for (Node* child : node->get_children(true)) {
        if (auto* found = dynamic_cast<T*>(child)) {
            // Text and visibility count for T = Button only; for another T the first match in
            // depth-first order is returned and text is not compared.
            if constexpr (std::is_same_v<T, Button>) {
                if (found->is_visible() && found->get_text() == text) return found;
            } else {
                return found;
            }
        }
        if (T* below = find_control<T>(child, text)) return below;
    }
    return nullptr;
}

}  // namespace

TEST_F(FolderDialogFixture, PathsThatResolveOutsideTheRootsAreRefusedWhateverTheyLookLike) {
    struct Case {
        std::string path;
        std::optional<fs::path> shown;  // none: refused
    };
    // Relative paths start at the shown folder, home. The case shots/../../data climbs out of home
    // but ends in the second root, so it is accepted. By its spelling escape/.. would be home
    // again, yet the link is followed first: outside, then its parent base, which lies in neither
    // root.
    const Case cases[] = {
        {"shots", home / "shots"},    {"docs/letters", home / "docs" / "letters"},
        {"docs_link", home / "docs"}, {(data / "saves").string(), data / "saves"},
        {"shots/../../data", data},   {"..", std::nullopt},
        {"../outside", std::nullopt}, {"escape", std::nullopt},
        {"escape/..", std::nullopt},  {outside.string(), std::nullopt},
        {"/", std::nullopt},          {"notes.txt", std::nullopt},
        {"missing", std::nullopt},
    };
    for (const Case& c : cases) {
        // Opening again starts at the first root, so an accepted case does not shift the start of
        // the next.
        dialog->popup_centered();
        ASSERT_EQ(dialog->get_current_dir(), home) << c.path;
        EXPECT_EQ(dialog->change_dir(c.path), c.shown.has_value()) << c.path;
        EXPECT_EQ(dialog->get_current_dir(), c.shown.value_or(home)) << c.path;
        dialog->cancel();
    }
}

TEST_F(FolderDialogFixture, ListsSubfoldersButNotHiddenOnesFilesOrLinksThatLeadOut) {
    dialog->popup_centered(home.string());
    EXPECT_EQ(dialog->get_subfolders(), (std::vector<std::string>{"docs", "docs_link", "shots"}));
    // No way up from a root, one from below it.
    EXPECT_EQ(find_control<Button>(dialog, ".."), nullptr);
    dialog->change_dir("docs");
    EXPECT_EQ(dialog->get_subfolders(), std::vector<std::string>{"letters"});
    EXPECT_NE(find_control<Button>(dialog, ".."), nullptr);
    // Opening on a folder outside the roots shows the first root instead.
    dialog->popup_centered(outside.string());
    EXPECT_EQ(dialog->get_current_dir(), home);
}

TEST_F(FolderDialogFixture, TapsBrowseTypedPathsAreCheckedAndSelectHandsOutTheFolder) {
    std::vector<std::string> chosen;
    int cancels = 0;
    dialog->dir_selected.connect([&](const std::string& path) { chosen.push_back(path); });
    dialog->canceled.connect([&] { ++cancels; });
    dialog->popup_centered();
    tree.step(1.0 / 60);
    Button* shots = find_control<Button>(dialog, "shots/");
    ASSERT_NE(shots, nullptr);
    tap(tree, shots->get_global_rect().get_center());
    EXPECT_EQ(dialog->get_current_dir(), home / "shots");

    LineEdit* field = find_control<LineEdit>(dialog);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->get_text(), (home / "shots").string());
    // The field needs the focus for Enter to reach it. The outside path is refused, so the dialog
    // stays in shots and writes that path back over the typed text.
    field->grab_focus();
    field->set_text(outside.string());
    tree.push_input(InputEventKey(Key::Enter, true));
    EXPECT_EQ(dialog->get_current_dir(), home / "shots");
    EXPECT_EQ(field->get_text(), (home / "shots").string());

    tree.step(1.0 / 60);
    tap(tree, find_control<Button>(dialog, "Select")->get_global_rect().get_center());
    EXPECT_EQ(chosen, std::vector<std::string>{(home / "shots").string()});
    EXPECT_FALSE(dialog->is_open());
    EXPECT_FALSE(dialog->is_visible());
    // The controls are counted a frame after closing, not straight after the tap.
    tree.step(1.0 / 60);
    EXPECT_EQ(dialog->get_child_count(true), 0);  // a closed dialog keeps no controls

    dialog->popup_centered();
    tree.step(1.0 / 60);
    tap(tree, find_control<Button>(dialog, "Cancel")->get_global_rect().get_center());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(FolderDialogFixture, ByDefaultItBrowsesTheHomeAndTheUserDataFolder) {
    const char* old_home = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer getenv returned; after that old_home only
    // tells whether HOME was set at all, as unset and empty differ.
    const std::string kept = old_home ? old_home : "";
    ::setenv("HOME", home.c_str(), 1);
    // HOME is put back before the check, so the roots must be worked out in the constructor.
    FolderDialog fresh;
    if (old_home)
        ::setenv("HOME", kept.c_str(), 1);
    else
        ::unsetenv("HOME");
    EXPECT_EQ(fresh.get_roots(), (std::vector<fs::path>{home, base}));
}
