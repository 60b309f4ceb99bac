// The program folder holds the settings files, logs, backups and data files:
// $QUELBRIX_HOME, else ~/.local/share/quelbrix. On first start it is created and filled
// with the files shipped in res/ (existing files are never overwritten).
#pragma once

#include <string>

namespace qbx {

std::string ProgramFolder();
// Creates the folder and copies the shipped data files that are missing. True on success.
bool EnsureProgramFolder();
// Folder of the shipped data files (res/): $QUELBRIX_RES, else beside the program, else the
// source tree's res/.
std::string ResourceFolder();
// The folder of the running executable (empty when it cannot be told).
std::string ExecutableFolder();

}  // namespace qbx
