/*
 * Fills a level card from one level: tints, texts and icons first, then the boss portraits. Text,
 * icon and portrait targets are weak links looked up at the moment of use, so a card may lack some
 * of them. The portrait list lives on between calls and starts with the template, so a later level
 * reuses the copies made for an earlier one.
 */
#include "game/systems/ui/level_info_display.h"

#include <string>

#include "engine/core/log.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/modules/text_flow/zap/zap_speaker_portrait.h"
#include "game/systems/level/level_info.h"
#include "game/systems/ui/tint_controls.h"

namespace {

void set_label(const eng::Weak<eng::Label>& label, const std::string& text) {
    if (eng::Label* shown = label.get()) shown->set_text(text);
}

// A portrait of the speaker kind receives the speaker even when it is null; another control is
// just shown or hidden. The cast of a null pointer gives null, so a dead link passes through both
// branches untouched.
void show_speaker(eng::Control* portrait, const std::shared_ptr<TextFlowZapSpeaker>& speaker) {
    if (auto* shown = dynamic_cast<ZapSpeakerPortrait*>(portrait))
        shown->set_speaker(speaker);
    else if (portrait)
        portrait->set_visible(speaker != nullptr);
}

}  // namespace

void LevelInfoDisplay::set_level(const std::shared_ptr<LevelInfo>& lvl) {
    if (!lvl) {
        eng::push_warning("[LEVEL INFO DISPLAY] No level to show: " + get_name());
        return;
    }
    tint_controls(_to_set_level_color, lvl->lvl_color);
    tint_controls(_to_set_level_highlight_color, lvl->lvl_color_highlight);
    set_label(_label_level_name, lvl->lvl_id);
    set_label(_level_goal_text, lvl->level_goal_text);
    set_label(_level_highscore_text, std::to_string(lvl->get_highscore()));
    for (const eng::Weak<eng::TextureRect>& icon : _trect_level_icons)
        if (eng::TextureRect* shown = icon.get()) shown->set_texture(lvl->lvl_icon);
    set_bosses(*lvl);
}

void LevelInfoDisplay::set_bosses(const LevelInfo& lvl) {
    eng::Control* model = _boss_display_duplicate.get();
    if (!model) return;
    // The template itself stands for the first boss, so copies are needed from the second boss on.
    if (_bosses_displays.empty()) _bosses_displays.emplace_back(model);
    const std::vector<std::shared_ptr<TextFlowZapSpeaker>>& bosses = lvl.zap_speaker_bosses;
    // Checked before any copy is made: with a limit of 100, 100 bosses still get portraits and 101
    // hide the whole row.
    if (int(bosses.size()) > _max_bosses_display) {
        for (eng::Control* portrait : get_bosses_displays()) portrait->set_visible(false);
        return;
    }
    // Each copy goes right after the template, so the copies stand in reverse order of their making.
    while (_bosses_displays.size() < bosses.size()) {
        std::unique_ptr<eng::Node> copy = model->duplicate();
        // The tree takes ownership of the copy, and the list keeps a weak link to it.
        _bosses_displays.emplace_back(static_cast<eng::Control*>(model->add_sibling(std::move(copy))));
    }
    // After a level with three bosses, one with a single boss passes null to entries 1 and 2.
    for (std::size_t i = 0; i < _bosses_displays.size(); ++i)
        show_speaker(_bosses_displays[i].get(), i < bosses.size() ? bosses[i] : nullptr);
}

std::vector<eng::Control*> LevelInfoDisplay::get_bosses_displays() const {
    std::vector<eng::Control*> shown;
    // Dead links are left out, so a position in the result need not match the position in the
    // list.
    for (const eng::Weak<eng::Control>& portrait : _bosses_displays)
        if (eng::Control* live = portrait.get()) shown.push_back(live);
    return shown;
}
