// A listening Unix-domain stream socket made with the system's own calls, before anything of
// the network layer is loaded: the descriptor is handed to a local server later
// (ILocalServer::Adopt).
#pragma once

#include <string>

namespace qbx {

// Replaces a stale socket file at path (a file of another kind is left alone and refused),
// binds, listens and makes the file reachable by the user only; the descriptor is
// non-blocking and closed on exec. -1 with the reason when it cannot be done.
int ListenLocalSocket(const std::string& path, std::string& reason);

// Accepts every connection waiting on a listening descriptor and closes it at once; the
// count closed.
int RefuseWaitingConnections(int descriptor);

}  // namespace qbx
