/*
 * Chooses between speech and sound for a widget's actions. A toggle tries speech first and posts
 * its sounds if `speak_translated` reports that nothing was spoken. Presses and toggles test
 * toggle mode in opposite ways, so a widget that receives both calls responds to one of them.
 */
#include "game/modules/ui_factory/extended_feedback.h"

#include "engine/access/accessibility.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/translation_server.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button_group.h"
#include "game/systems/audio_sonvex/audio_manager.h"

namespace {

// The event and the id are independent: with both set, both are posted. Without an audio manager
// nothing plays.
void post(const std::shared_ptr<eng::SoundEvent>& event, eng::SoundId id) {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    if (event) event->post(audio);
    if (id != ExtendedFeedback::NO_SOUND) audio->post_one_shot_event(id);
}

}  // namespace

bool speak_translated(eng::Control& node, std::string_view text) {
    eng::SceneTree* tree = node.get_tree();
    // A widget outside a tree has no speech service to ask; returning false lets a toggle fall
    // back to its sound.
    if (!tree) return false;
    return eng::Accessibility::of(*tree).tts_speak(eng::tr(text));
}

void ExtendedFeedback::speak_on_pointer_entry(eng::Control& widget, std::string_view own_text) const {
    if (_tts_hover_disabled) return;
    speak_translated(widget, _tts_custom_hover_text.empty() ? own_text : _tts_custom_hover_text);
}

void ExtendedFeedback::press_feedback(const eng::BaseButton& widget) const {
    if (widget.is_toggle_mode()) return;
    post(_sfx_press, sfx_id_press);
}

void ExtendedFeedback::toggle_feedback(eng::BaseButton& widget, bool on) const {
    if (!widget.is_toggle_mode()) return;
    if (on) {
        if (!speak_translated(widget, "tts_toggle_turned_on")) post(_sfx_press, sfx_id_press);
        return;
    }
    const std::shared_ptr<eng::ButtonGroup>& group = widget.get_button_group();
    // In such a group a press cannot release a member; it goes off when another goes on, and that
    // one gives the feedback.
    if (group && !group->is_allow_unpress()) return;
    if (!speak_translated(widget, "tts_toggle_turned_off")) post(_sfx_untoggle, sfx_id_untoggle);
}
