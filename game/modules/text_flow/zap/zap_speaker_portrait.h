#pragma once

#include <memory>

class TextFlowZapSpeaker;

/// A portrait of a phone-chat contact, as the level panels show a level's bosses: a control that shows a
/// speaker's name, description and pictures, or hides with none. A copy of a portrait finds its own parts
/// again when it becomes ready.
class ZapSpeakerPortrait {
public:
    /// Shows `speaker`, or hides with none.
    virtual void set_speaker(const std::shared_ptr<TextFlowZapSpeaker>& speaker) = 0;

protected:
    ~ZapSpeakerPortrait() = default;
};
