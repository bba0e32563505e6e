/*
 * Adds displays and particles to the common panel behaviour. Displays go into the container,
 * showing the panel counts them to decide whether their area appears, and clearing stops the
 * particles, hides the panel and queues the displays for deletion.
 */
#include "game/systems/challenge/challenge_panel_metrics.h"

#include "engine/ui/cpu_particles_2d.h"

namespace {

void free_children(eng::Node* node) {
    if (!node) return;
    // Deletion is deferred, so the children stay in the list for now.
    for (eng::Node* child : node->get_children()) child->queue_free();
}

}  // namespace

void ChallengePanelMetrics::_ready() {
    // The scene's placeholders go.
    free_children(_displays_container.get());
    ChallengePanel::_ready();
}

void ChallengePanelMetrics::add_metric_display(std::unique_ptr<eng::Control> instance) {
    if (eng::Control* container = _displays_container.get()) container->add_child(std::move(instance));
}

void ChallengePanelMetrics::panel_show() {
    ChallengePanel::panel_show();
    if (eng::Control* parent = _displays_parent.get()) {
        const eng::Control* container = _displays_container.get();
        int displays = 0;
        // Displays cleared a moment ago may still be listed: two queued ones and one new one count
        // as 1, two queued ones alone as 0, which hides the area.
        if (container)
            for (const eng::Node* child : container->get_children())
                if (!child->is_queued_for_deletion()) ++displays;
        parent->set_visible(displays > 0);
    }
    set_particles_emitting(true);
}

void ChallengePanelMetrics::hide_and_clear() {
    set_particles_emitting(false);
    panel_hide();
    free_children(_displays_container.get());
}

void ChallengePanelMetrics::set_particles_emitting(bool emitting) const {
    eng::Control* container = _particles_container.get();
    if (!container) return;
    for (eng::Node* child : container->get_children()) {
        auto* particles = dynamic_cast<eng::CPUParticles2D*>(child);
        if (!particles) continue;
        if (emitting)
            particles->restart();
        else
            particles->set_emitting(false);
    }
}
