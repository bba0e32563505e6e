#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/modules/file_system/file_info.h"

/// Chooses which of several conflicting copies of one file to keep. The default keeps the most recent one.
class ConflictResolver : public std::enable_shared_from_this<ConflictResolver> {
public:
    /// Receives the copy to keep.
    using ResolvedCallback = std::function<void(const FileInfoRef&)>;

    virtual ~ConflictResolver() = default;

    /// Chooses among `file_infos` (at least two copies of one file) and calls back with the copy to keep.
    virtual void resolve_file_conflicts(const std::vector<FileInfoRef>& file_infos,
                                        ResolvedCallback on_conflict_resolved_callback);

    /// `file1` when it is strictly newer than `file2`, else `file2`.
    static const FileInfoRef& get_most_recent_file(const FileInfoRef& file1, const FileInfoRef& file2);
    /// The newest copy; among equal times the one that comes last.
    static FileInfoRef most_recent_of(const std::vector<FileInfoRef>& file_infos);
};
