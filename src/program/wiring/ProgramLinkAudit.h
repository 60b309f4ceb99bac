// The program's links under audit: every link set the wiring hands a component, read where
// the component keeps it, and the few links the program leaves unset on purpose (one table,
// each with its reason).
#pragma once

#include <span>

#include "program/wiring/LinkAudit.h"

namespace qbx {

class QuelbrixProgram;

// Adds the program's link sets to the audit (the wirings as the program has built them).
void WatchProgramLinks(QuelbrixProgram& program, LinkAudit& audit);
// Those of the station, cluster, band-map, network, tool and small windows' parts.
void WatchStationLinks(QuelbrixProgram& program, LinkAudit& audit);
// The log files', printing's, keying's, QTC's, the modem host's, the dialogs' and the view's sets.
void WatchLogLinks(QuelbrixProgram& program, LinkAudit& audit);

struct UnwiredLink {
  const char* name;    // "Set.link", as LinkState::Name gives it
  const char* reason;
};
// The links left unset on purpose.
std::span<const UnwiredLink> UnwiredOnPurpose();

}  // namespace qbx
