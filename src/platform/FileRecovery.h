// File helpers for surviving a crash: a new file written completely (and flushed) before it
// is renamed into place, a second name for a file, modification times to tell which of two
// files was written last, the temporary files an interrupted atomic write leaves behind, and
// whether a folder can be written at all.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qbx {

// Creates path (which must not exist), writes data, flushes it to the disk and closes it.
// On any failure the partial file is removed and false returned.
bool WriteNewFile(const std::string& path, std::string_view data);
// The same for data in pieces, written one after another.
bool WriteNewFile(const std::string& path, std::span<const std::string_view> pieces);

// Renames a file and flushes the folder, so that the new name survives a power cut.
bool RenameDurably(const std::string& from, const std::string& to);

// Gives the file at from the second name to (which must not exist): a hard link where the
// file system has them, else a copy. False when neither worked.
bool AddFileName(const std::string& from, const std::string& to);

// Modification time in nanoseconds since 1970 UTC; nullopt when the file is missing.
std::optional<std::int64_t> FileModifiedNs(const std::string& path);

// The process id of a temporary file left by an atomic write of this program
// ("<name>.~<pid>-<n>-<t>.tmp"); nullopt for any other name.
std::optional<long> LeftoverWriterPid(std::string_view fileName);
// The name of the file the temporary file was meant to replace ("<name>").
std::string LeftoverTargetName(std::string_view fileName);

// Why the path is not a plain file of its own, as an errno value: EISDIR for a folder, ENODEV
// for a symbolic link (never followed), a FIFO, a socket or a device; 0 for a regular file or
// when nothing is there.
int NotPlainFileReason(const std::string& path);

// True while a process of that id exists.
bool ProcessRuns(long pid);

// Empty when a new file can be created in the folder, else the system's reason as CP932 text.
std::string FolderWriteProblem(const std::string& folder);

}  // namespace qbx
