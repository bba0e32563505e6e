/*
 * Merges requests for the same event from several nodes into one post. Requests gather in a static
 * list shared by the nodes, and a deferred `post_requests` empties it and posts through the
 * emitters still in the tree. Stopping bypasses the list.
 */
#include "game/systems/audio_sonvex/zk_event_3d_once.h"

#include <algorithm>

#include "engine/audio/sound_event.h"
#include "engine/core/message_queue.h"

std::vector<ZKEvent3DOncePerFrame::Request> ZKEvent3DOncePerFrame::current_events;

void ZKEvent3DOncePerFrame::post_event() {
    eng::SoundEmitter3D* emitter = zkEvent.get();
    if (!emitter || !emitter->event || emitter->event->id == 0) return;
    // A request whose emitter is gone holds nothing back: its post would be dropped anyway.
    std::erase_if(current_events, [](const Request& r) { return !r.emitter.get(); });
    const eng::SoundId event = emitter->event->id;
    if (std::any_of(current_events.begin(), current_events.end(),
                    [event](const Request& r) { return r.event == event; }))
        return;
    // Tested before the push, so the request that finds the list empty queues the flush. With live
    // emitters, requests for events 5, 5 and 7 make one deferred call and two entries.
    if (current_events.empty()) eng::call_deferred(&ZKEvent3DOncePerFrame::post_requests);
    current_events.push_back({event, emitter});
}

void ZKEvent3DOncePerFrame::post_requests() {
    // Taking the list out first lets a request made during a post start a fresh list instead of
    // growing the one being walked.
    std::vector<Request> requests = std::move(current_events);
    current_events.clear();
    for (const Request& request : requests) {
        eng::SoundEmitter3D* emitter = request.emitter.get();
        if (emitter && emitter->is_inside_tree()) emitter->post_event();
    }
}

void ZKEvent3DOncePerFrame::stop_event() {
    if (eng::SoundEmitter3D* emitter = zkEvent.get(); emitter && emitter->is_inside_tree())
        emitter->stop_event();
}

void ZKEvent3DOncePerFrame::act(eng::SoundTrigger moment) {
    if (trigger_when == moment) post_event();
    if (stop_when == moment) stop_event();
}

void ZKEvent3DOncePerFrame::_enter_tree() {
    // The first entry acts when the node becomes ready, with its scene complete.
    if (is_node_ready()) act(eng::SoundTrigger::EnterTree);
}

void ZKEvent3DOncePerFrame::_ready() {
    // `_enter_tree` skipped this moment on the first entry, so it is made up for here, ahead of
    // Ready.
    act(eng::SoundTrigger::EnterTree);
    act(eng::SoundTrigger::Ready);
}

void ZKEvent3DOncePerFrame::_exit_tree() {
    act(eng::SoundTrigger::ExitTree);
}
