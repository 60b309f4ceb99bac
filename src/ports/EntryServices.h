// The components the entry view talks to, handed in at construction. An empty slot is served
// by the view's own null component.
#pragma once

#include "ports/ActiveRig.h"
#include "ports/NullServices.h"

namespace qbx {

class ILogDocument;
class IMessageBox;
class IClock;
class IniStore;

struct EntryServices {
  ILogDocument* doc = nullptr;      // required
  IMessageBox* box = nullptr;       // required
  const IClock* clock = nullptr;    // required
  IniStore* ini = nullptr;          // required: the instance's settings file
  IContestService* contest = nullptr;
  IDupeCheck* dupe = nullptr;
  IScoring* scoring = nullptr;
  IMultiWindows* multi = nullptr;
  IRigControl* rig = nullptr;
  IKeyer* keyer = nullptr;
  ILogIO* logio = nullptr;
  IPrinting* printing = nullptr;
  ICluster* cluster = nullptr;
  IDigital* digital = nullptr;
  IStation* station = nullptr;
  INetwork* network = nullptr;
  IContestTools* tools = nullptr;
  IAppearance* appearance = nullptr;
  const ActiveRig* activeRig = nullptr;  // the program's one active rig
};

// Owns one null component per slot and fills the empty slots of a set with them.
struct NullEntryServices {
  NullContestService contest;
  NullDupeCheck dupe;
  NullScoring scoring;
  NullMultiWindows multi;
  NullRigControl rig;
  NullKeyer keyer;
  NullLogIO logio;
  NullPrinting printing;
  NullCluster cluster;
  NullDigital digital;
  NullStation station;
  NullNetwork network;
  NullContestTools tools;
  NullAppearance appearance;
  ActiveRig activeRig;  // no rig

  void FillEmpty(EntryServices& s) {
    if (!s.contest) s.contest = &contest;
    if (!s.dupe) s.dupe = &dupe;
    if (!s.scoring) s.scoring = &scoring;
    if (!s.multi) s.multi = &multi;
    if (!s.rig) s.rig = &rig;
    if (!s.keyer) s.keyer = &keyer;
    if (!s.logio) s.logio = &logio;
    if (!s.printing) s.printing = &printing;
    if (!s.cluster) s.cluster = &cluster;
    if (!s.digital) s.digital = &digital;
    if (!s.station) s.station = &station;
    if (!s.network) s.network = &network;
    if (!s.tools) s.tools = &tools;
    if (!s.appearance) s.appearance = &appearance;
    if (!s.activeRig) s.activeRig = &activeRig;
  }
};

}  // namespace qbx
