// The entry form's current state: mode, band, contest and the run and entry switches.
#pragma once

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "view/EntryControls.h"

namespace qbx {

// The entry form's current state.
struct EntryState {
  ModeCode mode = 0;
  BandCode band = 9;
  int contest = 0;
  int serialMode = 0;
  int dupeMode = 0;
  int currentBox = kBoxCall;
  int runMode = 0;         // 1 running (calling CQ), 0 search and pounce
  int spEnterMode = 0;     // S&P-Enter
  int runButtonState = 0;  // 0 CQ, 1 UR, 2 DE
  int jMode = 0;
  int freqInputEnable = 1;
  int rigControl = 0;
  // The official contest name chosen for the score window's caption and copy (CP932); empty
  // until one is chosen, emptied by the selection of another contest.
  std::string officialContestName;
};

}  // namespace qbx
