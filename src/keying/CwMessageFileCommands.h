// The CW settings' "開く" and "保存" for the operator's own message files (.cw): the file
// chosen in the [Fpath] CWMSG folder, the thirty fields read into or written from what the
// settings show (not the message table: the settings' OK takes the fields over), the folder
// kept after success, "fileが開けません11" (reading) or "10" (writing) with the warning beep
// when the file can't be opened.
#pragma once

#include "keying/CwMessageFiles.h"
#include "logio/FileCommand.h"

namespace qbx {

// True when a file was read: every field then holds its line (missing lines empty). On
// cancel or failure the fields stay as they were.
bool ReadCwMessageFile(const FileCommandEnv& env, CwFileLines& fields);
// True when the file was written (whole, or the old file is kept).
bool WriteCwMessageFile(const FileCommandEnv& env, const CwFileLines& fields);

}  // namespace qbx
