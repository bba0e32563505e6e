/*
 * Checks where powerup buttons and signs take their look from. A button prefers its weapon, then a
 * graphic info, then built-in defaults, while a sign prefers the info and makes a weapon from its
 * scene only without one. The helpers build weapons and infos with colours of their own, so a
 * colour read back from a material or sprite points to its source. Inputs are set before a node
 * enters the tree, and the tests read the result straight afterwards. One test also follows a
 * finished hold from the button to its task.
 */
#include "game/elements/powerups/button/graphic_powerup_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/image_texture.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/elements/powerups/button/powerup_buttons.h"
#include "game/elements/powerups/button/powerup_graphic_info.h"
#include "game/elements/powerups/button/powerup_sign.h"
#include "game/systems/pressable/holdable.h"
#include "tests/support/log_capture.h"

namespace {

using Style = Graphic_Powerup_Button::Style;

const eng::Color WEAPON_COLOR = KV7Colors::RED;
const eng::Color WEAPON_HIGHLIGHT = KV7Colors::RED_LIGHT;
const eng::Color INFO_NORMAL = KV7Colors::PINK_DARK;
const eng::Color INFO_HIGHLIGHT = KV7Colors::PINK_BRIGHT;
const eng::Color INFO_CUSTOM = KV7Colors::GREY_LIGHT;

// The weapon is built bare, without its scene, so its type, icon and colours are filled in by
// hand. W decides both the class and the matching type.
template <class W>
std::unique_ptr<PlayerWeapon> make_weapon() {
    auto weapon = std::make_unique<W>();
    weapon->type =
        std::is_same_v<W, PlayerWeaponTap> ? PlayerWeapon::WeaponType::TAP : PlayerWeapon::WeaponType::HOLD;
    weapon->icon = eng::ImageTexture::create_filled(4, 4, eng::Color::WHITE);
    weapon->color = WEAPON_COLOR;
    weapon->color_highlight = WEAPON_HIGHLIGHT;
    return weapon;
}

std::shared_ptr<Powerup_Graphic_Info> make_info(bool custom_icon_color) {
    auto info = std::make_shared<Powerup_Graphic_Info>();
    info->icon = eng::ImageTexture::create_filled(2, 2, eng::Color::WHITE);
    info->normal = INFO_NORMAL;
    info->highlight = INFO_HIGHLIGHT;
    info->icon_color_custom = INFO_CUSTOM;
    info->use_color_custom_for_icon = custom_icon_color;
    // Differs from the style expected of a tap weapon, so the case that has both shows that the
    // weapon's style wins.
    info->button_style = Style::RoundCornersOut;
    return info;
}

// Takes the material from the node itself if it is a mesh, otherwise from its first child. Gives
// null for a null node, for a first child that is no mesh and for another kind of material. The
// mesh keeps ownership, so the pointer is good only while the override stays in place.
eng::StandardMaterial3D* material_of(const eng::Node3D* node) {
    const auto* mesh = dynamic_cast<const eng::MeshInstance3D*>(node);
    if (!mesh && node) mesh = dynamic_cast<const eng::MeshInstance3D*>(node->get_child(0));
    return mesh ? dynamic_cast<eng::StandardMaterial3D*>(mesh->get_material_override().get()) : nullptr;
}

struct ButtonLookTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;

    Graphic_Powerup_Button* add(std::unique_ptr<Holdable> button,
                                std::shared_ptr<Powerup_Graphic_Info> info) {
        auto* graphic = dynamic_cast<Graphic_Powerup_Button*>(button->button_graphic.get());
        // Has to be set before add_child, since the look is settled as the button enters the tree.
        // A null info is a valid input and leaves the choice to the weapon or the defaults.
        graphic->powerup_style = std::move(info);
        tree.get_root()->add_child(std::move(button));
        return graphic;
    }
};

TEST_F(ButtonLookTest, TheWeaponsLookWinsOverTheInfoWhichWinsOverTheDefaults) {
    const struct Case {
        const char* name;
        // A function rather than a weapon, so each case makes its own when it runs; null stands
        // for a button without a weapon.
        std::unique_ptr<PlayerWeapon> (*weapon)();
        bool with_info;
        bool custom_icon_color;
        Style style;
        eng::Color base;
        eng::Color highlight;
        eng::Color icon;
    } cases[] = {
        {"tap weapon", make_weapon<PlayerWeaponTap>, true, false, Style::RoundcornersIn, WEAPON_COLOR,
         WEAPON_HIGHLIGHT, WEAPON_HIGHLIGHT},
        {"hold weapon", make_weapon<PlayerWeaponHold>, false, false, Style::RoundCornersOut, WEAPON_COLOR,
         WEAPON_HIGHLIGHT, WEAPON_HIGHLIGHT},
        {"info", nullptr, true, false, Style::RoundCornersOut, INFO_NORMAL, INFO_HIGHLIGHT, INFO_HIGHLIGHT},
        {"info, own icon colour", nullptr, true, true, Style::RoundCornersOut, INFO_NORMAL, INFO_HIGHLIGHT,
         INFO_CUSTOM},
        {"nothing", nullptr, false, false, Style::Octagon, KV7Colors::BLACK, KV7Colors::BUTTON_ICON,
         KV7Colors::BUTTON_ICON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = c.weapon ? PowerupButtons::make_weapon_button(c.weapon())
                               : PowerupButtons::make_button(std::make_unique<Task>());
        Graphic_Powerup_Button* graphic =
            add(std::move(button), c.with_info ? make_info(c.custom_icon_color) : nullptr);
        EXPECT_EQ(graphic->get_style(), c.style);
        // The order must match the numeric values of Style, because the style is used as an index
        // into this array.
        const eng::Node3D* shapes[] = {graphic->_hold_mesh_container.get(),
                                       graphic->_tap_mesh_container.get(),
                                       graphic->_other_mesh_container.get()};
        // Exactly one shape may show. A second visible one fails just as a missing one does.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shapes[i]->is_visible(), i == int(c.style)) << i;
        EXPECT_EQ(graphic->_mesh_container.get(), shapes[int(c.style)])
            << "the chosen shape takes the colours";
        const eng::StandardMaterial3D* shape = material_of(shapes[int(c.style)]);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->get_albedo(), c.base);
        EXPECT_EQ(shape->get_emission(), c.highlight);
        const eng::StandardMaterial3D* icon = material_of(graphic->_icon_mesh.get());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->get_albedo(), c.icon);
        // Only the case with neither weapon nor info has no icon texture, although its icon still
        // gets a colour.
        EXPECT_EQ(icon->get_albedo_texture() != nullptr, c.weapon || c.with_info);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(ButtonLookTest, TheLabelShowsExactlyWhileFull) {
    Graphic_Powerup_Button* graphic = add(PowerupButtons::make_button(std::make_unique<Task>()), nullptr);
    EXPECT_FALSE(graphic->_label.get()->is_visible());
    graphic->set_full_graphic(true);
    EXPECT_TRUE(graphic->_label.get()->is_visible());
    graphic->set_full_graphic(false);
    EXPECT_FALSE(graphic->_label.get()->is_visible());
}

TEST_F(ButtonLookTest, AFinishedHoldOfAWeaponButtonGivesItsWeaponAndTheButtonGoes) {
    // No player here: the task only has to start; the weapon stays in it.
    auto made = PowerupButtons::make_weapon_button(make_weapon<PlayerWeaponHold>());
    eng::Weak<Holdable> button = made.get();
    // Both pointers are taken before the button moves into the tree. The task is not touched after
    // the hold finishes, since it may go with the button; the counter in the test keeps the
    // result.
    Task* task = made->condition_true_task.get();
    int started = 0;
    task->started.connect([&started] { ++started; });
    tree.get_root()->add_child(std::move(made));
    // Ends the hold directly, without a finger or any charging time. The frame after it lets the
    // removal of the button take effect.
    button.get()->finish_holding();
    tree.step_frames(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(button.get(), nullptr);
}

struct SignTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    // Counts how often the scene's factory ran, which shows a needless weapon even if it were
    // thrown away at once.
    int weapons_made = 0;

    std::shared_ptr<eng::PackedScene> weapon_scene() {
        // The scene wraps a function that builds the node, so no scene resource is needed. It
        // captures the fixture, so it must not be instantiated after the fixture is gone.
        return std::make_shared<eng::PackedScene>([this]() -> std::unique_ptr<eng::Node> {
            ++weapons_made;
            return make_weapon<PlayerWeaponHold>();
        });
    }
    Powerup_Sign* add_sign(std::shared_ptr<Powerup_Graphic_Info> info,
                           std::shared_ptr<eng::PackedScene> scene) {
        auto sign = eng::load<eng::PackedScene>(Powerup_Sign::SCENE_PATH)->instantiate_as<Powerup_Sign>();
        // As with the buttons, both inputs must be in place before the sign enters the tree, where
        // it decides between them.
        sign->powerup_graphic_info = std::move(info);
        sign->powerup_scene = std::move(scene);
        return tree.get_root()->add_child(std::move(sign));
    }
    // Gives null if the named child is not a Sprite3D.
    static eng::Sprite3D* part(const Powerup_Sign* sign, const char* name) {
        return dynamic_cast<eng::Sprite3D*>(sign->get_node(name));
    }
};

TEST_F(SignTest, AnInfoWinsAndNoWeaponIsMadeElseTheWeaponSceneIsMadeAndShown) {
    // This sign gets both an info and a scene, so a count of zero proves that the info alone was
    // used.
    const Powerup_Sign* with_info = add_sign(make_info(false), weapon_scene());
    EXPECT_EQ(weapons_made, 0);
    EXPECT_EQ(with_info->powerup_on_ready.get(), nullptr);
    EXPECT_EQ(part(with_info, "Icon")->get_modulate(), INFO_HIGHLIGHT);
    EXPECT_EQ(part(with_info, "BG")->get_modulate(), INFO_NORMAL);
    EXPECT_NE(part(with_info, "Icon")->get_texture(), nullptr);
    const Powerup_Sign* with_weapon = add_sign(nullptr, weapon_scene());
    EXPECT_EQ(weapons_made, 1);
    ASSERT_NE(with_weapon->powerup_on_ready.get(), nullptr);
    // The weapon hangs under the sign, so it is freed together with it.
    EXPECT_EQ(with_weapon->powerup_on_ready.get()->get_parent(), with_weapon);
    EXPECT_EQ(part(with_weapon, "Icon")->get_modulate(), WEAPON_HIGHLIGHT);
    EXPECT_EQ(part(with_weapon, "BG")->get_modulate(), WEAPON_COLOR);
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
