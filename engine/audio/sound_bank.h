#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Identifier of a sound name (event, bank, state, switch, game parameter): FNV-1 of the lower-cased name.
using SoundId = std::uint32_t;

/// One event of a bank as its table describes it.
struct SoundEventInfo {
    std::string name;               ///< The event's name as written in the table.
    SoundId id = 0;                 ///< The identifier of the name.
    std::string bank;               ///< Name of the bank that holds it.
    double seconds = 0.0;           ///< Length of a one-shot; a loop plays until it is stopped.
    bool loop = false;              ///< Plays until stopped.
    std::vector<SoundId> stops;     ///< Events this one stops on the same game object when posted.
    bool stops_whole_bank = false;  ///< Posting it stops every event of its bank on the same game object.
};

/// A sound bank: a named table of events shipped under the content folder's "sound" folder, one CSV file
/// per bank ("Music.csv") with the columns event, seconds, loop (yes/no) and stops (event names separated
/// by spaces, or * for the whole bank).
class SoundBank {
public:
    /// Reads a bank's table text; nullopt (after an error naming the line) when it is malformed.
    static std::optional<SoundBank> parse(std::string_view name, std::string_view text);
    /// Reads the bank's table from the content folder; nullopt (after an error) when the name is not a bank
    /// name (letters, digits, underscores) or the table is missing or malformed.
    static std::optional<SoundBank> load(std::string_view name);
    /// The file of a bank's table ("res://sound/SFX_UI.csv").
    static std::string table_path(std::string_view name);

    /// The bank's name as loaded ("SFX_UI").
    const std::string& get_name() const { return _name; }
    /// The identifier of the bank's name.
    SoundId get_id() const { return _id; }
    /// The events in table order.
    const std::vector<SoundEventInfo>& get_events() const { return _events; }

private:
    std::string _name;
    SoundId _id = 0;
    std::vector<SoundEventInfo> _events;
};

}  // namespace eng
