#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// What Play Games tells about a saved snapshot.
struct PlayGamesSnapshotMetadata {
    std::string unique_name;                   ///< The name it was saved under.
    std::string snapshot_id;                   ///< The service's identifier of this copy.
    std::string device_name;                   ///< The device that wrote it.
    std::int64_t last_modified_timestamp = 0;  ///< Milliseconds since the Unix epoch.
};

/// One saved snapshot: its metadata and its bytes.
struct PlayGamesSnapshot {
    PlayGamesSnapshotMetadata metadata;  ///< Name, id, device and time.
    std::vector<std::uint8_t> content;   ///< The saved bytes (empty for a new snapshot).
};

/// Two copies of one snapshot that the service could not reconcile.
struct PlayGamesSnapshotConflict {
    std::shared_ptr<const PlayGamesSnapshot> server_snapshot;       ///< The copy on the service.
    std::shared_ptr<const PlayGamesSnapshot> conflicting_snapshot;  ///< The copy that disagrees with it.
};

}  // namespace eng
