/*
 * Builds and drives a scene that shows the active slot's progress. build() makes the tree once: a
 * camera, a price tag, and a column of value rows, displays, buttons and a text of the stored
 * document. The buttons change the state in Kv7MetaManager and leave the displays alone. Its
 * meta_updated signal, connected in _ready(), leads to show_selection(), which hands the displays
 * their star, set and upgrade again, while _process() adds play time and keeps the document text
 * current.
 */
#include "game/tests/meta_progression.h"

#include <string>

#include "engine/core/str.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/kv7_meta/meta_info_display.h"
#include "game/tests/test_scene_light.h"

namespace {

constexpr int MARGIN = 12;
constexpr int TEXT_SIZE = 13;
constexpr int STAR_SIZE = 20;
constexpr int LEVEL_WIDTH = 80;
// A signed change of coins, not a price: the tag's 150 is written as -150, in the same sense as
// the button that gains -30.
constexpr int TAG_PRICE = -150;
// The tag stands low on the right of the upright screen, beside the document's text.
const eng::Vector3 EYE(0.0f, 4.0f, 6.0f);
const eng::Vector3 TAG_POSITION(1.2f, 0.0f, 3.0f);
const eng::Color BACKGROUND(0.12f, 0.1f, 0.16f);
const eng::Color TEXT(0.92f, 0.92f, 0.92f);

const char* const DOCUMENT_KEYS[] = {
    Kv7MetaManager::KEY_COMPLETED_LEVELS, Kv7MetaManager::KEY_UNLOCKED_LEVELS,
    Kv7MetaManager::KEY_UNLOCKED_STARS,   Kv7MetaManager::KEY_UPGRADES_PROGRESS,
    Kv7MetaManager::KEY_HIGHSCORES,       Kv7MetaManager::KEY_QUICK_BOOLS,
    Kv7MetaManager::KEY_QUICK_INTS,       Kv7MetaManager::KEY_QUICK_FLOATS,
    Kv7MetaManager::KEY_COINS_AMOUNT,     Kv7MetaManager::KEY_PLAYTIME,
    Kv7MetaManager::KEY_LAST_PLAYED_DATE, Kv7MetaManager::KEY_CREATION_DATE,
    Kv7MetaManager::KEY_SLOT_NAME};

// The text is shown as given, without a translation lookup, since it holds values and ids.
// Ignoring the mouse lets a press on a label go on to _unhandled_input, where it works the price
// tag.
eng::Label* add_label(eng::Node* parent, const std::string& text, eng::Color color = TEXT) {
    auto* label = parent->add_new<eng::Label>("Label", text);
    label->set_auto_translate(false);
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->add_theme_font_size_override("font_size", TEXT_SIZE);
    label->add_theme_color_override("font_color", color);
    return label;
}

eng::TextureRect* add_star_image(eng::Node* parent) {
    auto* star = parent->add_new<eng::TextureRect>("Star");
    star->set_custom_minimum_size(eng::Vector2(STAR_SIZE, STAR_SIZE));
    star->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    star->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    return star;
}

void add_meta_row(eng::Node* parent, const char* caption, MetaInfoDisplay::InfoType type) {
    auto* row = parent->add_new<eng::HBoxContainer>();
    add_label(row, caption, KV7Colors::GREENISH_BLUE);
    auto* display = row->add_new<MetaInfoDisplay>();
    display->_info_type = type;
    display->_label_text = add_label(row, "");
}

StarInfoDisplay* add_star_display(eng::Node* parent) {
    auto* display = parent->add_new<StarInfoDisplay>();
    auto* row = display->add_new<eng::HBoxContainer>();
    display->texture_rect_star_icon = add_star_image(row);
    display->label_text = add_label(row, "");
    display->set_custom_minimum_size(eng::Vector2(0, STAR_SIZE));
    return display;
}

UpgradeInfoDisplay* add_upgrade_display(eng::Node* parent) {
    auto* display = parent->add_new<UpgradeInfoDisplay>();
    auto* column = display->add_new<eng::VBoxContainer>();
    auto* header = column->add_new<eng::HBoxContainer>();
    display->_label_title = add_label(header, "", KV7Colors::MAGENTA_VERY_BRIGHT);
    display->_label_current_progress = add_label(header, "");
    display->_label_description = add_label(column, "");
    auto* levels = column->add_new<eng::HBoxContainer>();
    display->_container_progress_displays = levels;
    // A single level cell, holding a single star image, is made as the pattern for the copies. Its
    // height is two star heights, 40, which leaves room for a line of text above a line of stars.
    auto* level = levels->add_new<UpdateProgressDisplay>();
    // Copies take this size too, so the row lays them out side by side.
    level->set_custom_minimum_size(eng::Vector2(LEVEL_WIDTH, 2 * STAR_SIZE));
    auto* level_column = level->add_new<eng::VBoxContainer>();
    level->_label_progress_text = add_label(level_column, "");
    auto* stars = level_column->add_new<eng::HBoxContainer>();
    level->_container_stars = stars;
    add_star_image(stars);
    display->set_custom_minimum_size(eng::Vector2(0, 90));
    return display;
}

UpgradeSetDisplay* add_set_display(eng::Node* parent) {
    auto* display = parent->add_new<UpgradeSetDisplay>();
    auto* row = display->add_new<eng::HBoxContainer>();
    display->_label_title = add_label(row, "", KV7Colors::MAGENTA_VERY_BRIGHT);
    add_label(row, "allocated:");
    display->_label_current_allocated_stars = add_label(row, "");
    display->_label_description = add_label(row, "");
    display->set_custom_minimum_size(eng::Vector2(0, 20));
    return display;
}

std::shared_ptr<LevelInfo> test_level() {
    auto level = std::make_shared<LevelInfo>();
    level->lvl_id = "lvl_meta_test";
    const std::pair<const char*, StarInfo::StarType> stars[] = {
        {"meta_test_complete", StarInfo::StarType::LevelComplete},
        {"meta_test_time", StarInfo::StarType::TargetTime},
        {"meta_test_score", StarInfo::StarType::TargetScore}};
    for (const auto& [id, type] : stars) {
        auto star = std::make_shared<StarInfo>();
        star->set_star_id(id);
        star->type = type;
        // Only the score star is given a target here; the other two keep what a new StarInfo
        // starts with.
        if (type == StarInfo::StarType::TargetScore) star->_target_value_int = 25000;
        level->star_list.push_back(star);
    }
    return level;
}

// The set at index 1 is the second one, so the manager must have at least two sets. The result is
// null when there is no manager, and callers test for that before they reach into it.
std::shared_ptr<UpgradeSet> shown_set() {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    return meta ? meta->get_upgrade_sets()[1] : nullptr;
}

}  // namespace

std::unique_ptr<eng::Node> MetaProgressionScene::build() {
    auto root = std::make_unique<MetaProgressionScene>();
    root->set_name("MetaProgression");
    add_background_and_sun(*root, BACKGROUND);
    root->add_new<eng::Camera3D>()->look_at_from_position(EYE, eng::Vector3(0, 0, 0));
    auto tag_scene = eng::load<eng::PackedScene>(CoinsChangerTag::SCENE_PATH);
    // The cast is unchecked: the root of the tag's scene must be a CoinsChangerTag. The tree owns
    // the tag, and the scene keeps a weak pointer to it.
    auto* tag = static_cast<CoinsChangerTag*>(root->add_child(tag_scene->instantiate()));
    tag->_change_amount = TAG_PRICE;
    tag->get_node<eng::Node3D>("Tag")->set_position(TAG_POSITION);
    root->_tag = tag;
    // The level must exist before the star displays are made below, because its star list sets
    // their number.
    root->_level = test_level();

    auto* layer = root->add_new<eng::CanvasLayer>("Overlay");
    auto* column = layer->add_new<eng::VBoxContainer>("Column");
    column->set_anchors_preset(eng::Control::LayoutPreset::FullRect);
    // The column covers the whole screen, so it must let the mouse through; otherwise a press
    // beside the buttons would not reach _unhandled_input.
    column->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    column->set_offset(eng::Control::SIDE_LEFT, MARGIN);
    column->set_offset(eng::Control::SIDE_TOP, MARGIN);
    using Type = MetaInfoDisplay::InfoType;
    auto* values = column->add_new<eng::HBoxContainer>("Values");
    auto* left = values->add_new<eng::VBoxContainer>("Left");
    auto* right = values->add_new<eng::VBoxContainer>("Right");
    add_meta_row(left, "coins: ", Type::CoinsAmount);
    add_meta_row(left, "stars won: ", Type::UnlockedStarsCount);
    add_meta_row(left, "unlock stage: ", Type::UpgradeUnlockStage);
    add_meta_row(right, "stars allocated: ", Type::AllocatedStarsCount);
    add_meta_row(right, "stars unused: ", Type::UnusedStarsCount);
    add_meta_row(right, "play time: ", Type::Playtime);
    for (std::size_t i = 0; i < root->_level->star_list.size(); ++i)
        root->_star_displays.push_back(add_star_display(column));
    root->_set_display = add_set_display(column);
    root->_upgrade_display = add_upgrade_display(column);

    auto* buttons = column->add_new<eng::HBoxContainer>("Buttons");
    // A plain pointer for the lambdas, since root is moved out when build() returns. The object
    // itself stays where it is, so the pointer holds for the life of the scene.
    MetaProgressionScene* scene = root.get();
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"+100",
         [] {
             if (auto* meta = Kv7MetaManager::instance.get()) meta->gain_coins(100);
         }},
        {"-30",
         [] {
             if (auto* meta = Kv7MetaManager::instance.get()) meta->gain_coins(-30);
         }},
        {"win star", [scene] { scene->win_star(); }},
        {"buy step",
         [] {
             if (auto set = shown_set()) set->get_upgrade(1)->set_progress_upgrade();
         }},
        {"undo step",
         [] {
             if (auto set = shown_set()) set->get_upgrade(1)->set_progress_downgrade();
         }},
        {"rename", [scene] { scene->rename(); }},
    };
    for (const auto& [text, action] : actions) {
        auto* button = buttons->add_new<eng::Button>(std::string(text), std::string(text));
        button->pressed.connect(scene, action);
    }
    root->_document = add_label(column, "", KV7Colors::GREY_LIGHT);
    return root;
}

void MetaProgressionScene::_ready() {
    // Connected first, then shown once by hand, so the displays are filled even if nothing changes
    // after the start. Without a manager that call still runs and passes null for the set and the
    // upgrade.
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get())
        meta->meta_updated.connect(this, [this] { show_selection(); });
    show_selection();
}

// What the hub's information panel does for the player's selection.
void MetaProgressionScene::show_selection() {
    // Display i shows star i: build() made one display for each star, in list order, so the list
    // must keep its length and order. Displays are held weakly, and one that is gone is skipped.
    for (std::size_t i = 0; i < _star_displays.size(); ++i)
        if (StarInfoDisplay* display = _star_displays[i].get())
            display->set_star(_level->star_list[i], _level.get());
    std::shared_ptr<UpgradeSet> set = shown_set();
    if (UpgradeSetDisplay* display = _set_display.get()) display->set_upgrade_set(set);
    if (UpgradeInfoDisplay* display = _upgrade_display.get())
        display->set_info(set ? set->get_upgrade(1) : nullptr);
}

void MetaProgressionScene::win_star() {
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    if (!meta || !meta->get_current_save()) return;
    // The loop ends at the first star whose set_unlocked() returns true, so one press wins at most
    // one star of the level, in list order.
    for (const std::shared_ptr<StarInfo>& star : _level->star_list)
        if (star->set_unlocked()) return;
    // Reached once no star of the test level accepts an unlock. The count of stars won makes the
    // id: with 3 won the press stores meta_test_extra_3, and with 4 the next one stores
    // meta_test_extra_4, so the ids do not repeat while the count grows.
    meta->set_star_unlocked(eng::str("meta_test_extra_", meta->get_unlocked_stars_count()));
}

void MetaProgressionScene::rename() {
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    if (!meta || !meta->get_current_save()) return;
    meta->set_slot_name(meta->get_slot_name() == "Maria" ? "" : "Maria");
}

void MetaProgressionScene::_process(double delta) {
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    // A save that is not null implies a manager that is not null, so testing save is enough before
    // each use of meta below.
    const GameSave* save = meta ? meta->get_current_save() : nullptr;
    // What the player does every frame of play.
    if (save) meta->process_playtime(delta);
    std::string text = save ? save->get_file_name() + " (" + meta->get_slot_name() + ")\n" : "no slot yet\n";
    for (const char* key : DOCUMENT_KEYS)
        if (save && save->has_data(key)) text += eng::str(key, " = ", save->get_data(key), "\n");
    if (eng::Label* label = _document.get(); label && label->get_text() != text) label->set_text(text);
}

void MetaProgressionScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* touch = event.as<eng::InputEventScreenTouch>();
    // Only the press of the first finger counts, not its release, so a click pays at most once.
    // The position is not looked at: a press anywhere that the interface leaves unhandled works
    // the tag.
    if (!touch || touch->index != 0 || !touch->pressed) return;
    CoinsChangerTag* tag = _tag.get();
    if (tag && tag->check_enough_coins()) tag->do_change();
}

const eng::SceneRegistration registration{MetaProgressionScene::SCENE_PATH, MetaProgressionScene::build};
