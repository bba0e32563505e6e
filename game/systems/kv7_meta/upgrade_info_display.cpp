/*
 * Shows one upgrade and keeps its row of level displays as long as its number of levels. Both
 * set_info and the manager's meta_updated signal end in refresh, which writes the texts and icon
 * and then walks the level displays. Those come from a cached list of weak links, filled from the
 * container by get_progress_displays and lengthened by refresh when it makes copies.
 */
#include "game/systems/kv7_meta/upgrade_info_display.h"

#include "game/systems/kv7_meta/kv7_meta_manager.h"

void UpgradeInfoDisplay::_ready() {
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get())
        meta->meta_updated.connect(this, [this] { refresh(); });
}

void UpgradeInfoDisplay::set_info(const std::shared_ptr<UpgradeInfo>& upgrade) {
    *_upgrade = upgrade;
    refresh();
}

std::vector<UpdateProgressDisplay*> UpgradeInfoDisplay::get_progress_displays() {
    eng::Control* container = _container_progress_displays.get();
    // The container is searched only while the cache has no entries at all; links that have died
    // are left out of the result but stay in the cache.
    if (_progress_displays->empty() && container)
        for (UpdateProgressDisplay* display : container->find_children_of_type<UpdateProgressDisplay>(false))
            _progress_displays->push_back(display);
    std::vector<UpdateProgressDisplay*> live;
    for (const eng::Weak<UpdateProgressDisplay>& display : *_progress_displays)
        if (UpdateProgressDisplay* d = display.get()) live.push_back(d);
    return live;
}

void UpgradeInfoDisplay::refresh() {
    const UpgradeInfo* upgrade = _upgrade->get();
    // With no upgrade, the level displays stay as they were too, not just the texts.
    if (!upgrade) return;
    if (eng::Label* label = _label_title.get()) label->set_text(upgrade->get_upgrade_id());
    if (eng::Label* label = _label_description.get()) label->set_text(upgrade->get_upgrade_description());
    if (eng::Label* label = _label_current_progress.get()) label->set_text(upgrade->get_progress_text());
    if (eng::TextureRect* icon = _texrect_icon.get()) icon->set_texture(upgrade->upgrade_icon);

    std::vector<UpdateProgressDisplay*> displays = get_progress_displays();
    eng::Control* container = _container_progress_displays.get();
    const int levels = upgrade->get_max_progress();
    // Copying needs at least one live display as a pattern. With one display and three levels the
    // loop runs twice, giving three.
    while (!displays.empty() && container && int(displays.size()) < levels) {
        const UpdateProgressDisplay& first = *displays.front();
        std::unique_ptr<eng::Node> copy = first.duplicate();
        auto* display = static_cast<UpdateProgressDisplay*>(copy.get());
        // Must come before set_progress below, which writes through these links and has to reach
        // the copy's own label and stars.
        display->link_parts_as_in(first);
        // Ownership passes to the container here, so the plain pointer was taken from the copy
        // beforehand.
        container->add_child(std::move(copy));
        _progress_displays->push_back(display);
        displays.push_back(display);
    }
    for (std::size_t i = 0; i < displays.size(); ++i) {
        displays[i]->set_visible(int(i) < levels);
        if (int(i) < levels) displays[i]->set_progress(*upgrade, int(i));
    }
}
