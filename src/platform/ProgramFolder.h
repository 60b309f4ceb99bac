// The program folder holds the settings files, logs, backups and data files:
// $QUELBRIX_HOME, else ~/.local/share/quelbrix. On first start it is created and filled
// with the files shipped in res/ (existing files are never overwritten).
#pragma once

#include <string>

namespace qbx {

std::string ProgramFolder();
// Creates the folder and copies the shipped data files that are missing. True on success. Links
// in the shipped folder lead only to its own files (a link out of it, or to a folder, is not
// followed), and the copy goes at most 8 folders down and 10,000 entries far.
bool EnsureProgramFolder();
// Folder of the shipped data files: $QUELBRIX_RES, else "res" beside the program (a build tree
// links the source tree's res/ there), else the installed share/quelbrix/ beside its bin/.
// Only places derived from the running program, never a path fixed when it was built.
std::string ResourceFolder();
// The folder of the running executable (empty when it cannot be told).
std::string ExecutableFolder();

}  // namespace qbx
