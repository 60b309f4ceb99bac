// Whether a file of code (a module, the console tool, a library it loads) may be loaded or run:
// judged as ssh judges its keys, so that no other user of the machine can put code in it.
// The file, the folder it is named in and the folder it really lies in (links followed), and
// every folder above them, must be owned by root or the running user; the file and those two
// folders may be writable by no one else (a group counts as no one else when it is the owner's
// own group, with no other member); a folder further up may be writable by others only with
// the sticky bit (as /tmp is), where no one else can move what is ours.
#pragma once

#include <string>

namespace qbx {

// Empty when the file may be loaded or run; else the reason (CP932), naming the file or the
// folder refused.
std::string UntrustedReason(const std::string& path);

}  // namespace qbx
