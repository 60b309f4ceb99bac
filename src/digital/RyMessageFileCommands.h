// The RTTY settings' "保存" and "開く" for the message files (.ry): the file chosen in the
// [Fpath] RYMSG folder, the 23 texts written from or read into what the dialog shows (the
// settings' OK takes them over), the folder kept after success, "fileが開けません16" (writing)
// or "17" (reading) with the system's reason and the warning beep when the file can't be
// written or read.
#pragma once

#include "digital/RyFile.h"
#include "logio/FileCommand.h"

namespace qbx {

// True when a file was read: the texts then hold its lines (RyFile.h). On cancel or failure
// the texts stay as they were.
bool ReadRyMessageFile(const FileCommandEnv& env, RyTexts& texts);
// True when the file was written whole (on failure the old file stays as it was).
bool WriteRyMessageFile(const FileCommandEnv& env, const RyTexts& texts);

}  // namespace qbx
