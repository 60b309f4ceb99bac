// The frequency list: the table of spots, the VFO row and the CQ markers that rig control,
// the view and the band maps share; its settings and its steps at rig start-up and shut-down.
#pragma once

#include <memory>

namespace qbx {

class IClock;
class AltCqSwitch;
class FreqListComponent;
class ActiveRig;
class IEntityLookup;
class ScoringComponent;
struct ProgramParts;

// The program's frequency list on the program's clock.
std::unique_ptr<FreqListComponent> MakeFreqList(const IClock& clock);
// The list's links to the view, the log, the QSO cache, the scoring rules and alternate CQ
// (once the view exists), and its settings.
void WireFreqList(ProgramParts& p, FreqListComponent& list, AltCqSwitch* altCq, ScoringComponent& scoring,
                  IEntityLookup& entities);
// Spotting to the cluster (the list's popup and the QSO list's spot command): the QSO list's
// selection, the log and the Main telnet window.
void WireSpotCommand(ProgramParts& p, FreqListComponent& list);
// The list's settings read again (after the rig settings' OK).
void ReadFreqListSettingsInto(ProgramParts& p, FreqListComponent& list);
// Rig start-up's list steps, when [RIGCTL] ONOFF is 1: the list started on the active rig,
// qsolist.dat read, timers 6 and 38 started.
void StartFreqList(ProgramParts& p, FreqListComponent& list, const ActiveRig& activeRig);
// Rig shut-down's first step: the list written to qsolist.dat.
void SaveFreqList(ProgramParts& p, FreqListComponent& list);

}  // namespace qbx
