// The Cabrillo export commands (V2.0 32843, V3.0 32917) on the file-command frame: the
// overseas warning, the recount of every band, the claimed score, the dialog with the stored
// [Gabrillo] values and the presets of the contest and the log, the file, contest 185's mode
// picker, and the [Gabrillo] keys saved (mode assignments with the file, everything else at
// the end, also after the file dialog was cancelled; nothing after the dialog's Cancel).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logio/CabrilloWriter.h"
#include "logio/FileCommand.h"

namespace qbx {

class IMessageBox;
class IniStore;

// What the dialog shows and hands back.
struct CabrilloDialogState {
  int version = 3;
  int contest = 0;
  CabrilloOptions values;
  int catOp = 0;            // index into the version's category table
  int clubSel = 0;          // which of Club .. Club4 the edited club text replaces
  std::string clubs[5];
  std::string presetName;   // the contest-name preset ("" none)
};

class ICabrilloDialog {
 public:
  virtual ~ICabrilloDialog() = default;
  // Runs the dialog on the state; true on OK (the state then holds the values).
  virtual bool Run(CabrilloDialogState& state) = 0;
};

// The stored values and the presets, as the dialog opens.
struct CabrilloPresetInput {
  int version = 3;
  int contest = 0;
  int logBandCategory = -1;  // GetLogBandCategory of the log
  int logModeCategory = -1;
  BandCode currentBand = kBand7;
  ModeCode currentMode = kModeCW;
  std::int64_t claimedScore = 0;
};
CabrilloDialogState LoadCabrilloDialogState(IniStore& ini, const CabrilloPresetInput& in);

// The checks of OK in their order; false leaves the dialog open (the message shown). The
// JST question may switch the values to UTC. On success the club text is stored under the
// club slot's key.
bool CabrilloDialogAccepts(CabrilloDialogState& state, IniStore& ini, IMessageBox& box,
                           const std::function<void()>& beep);

// The mode assignments (written with the file) and every other key (written at the end).
void SaveCabrilloModeAssign(IniStore& ini, const CabrilloDialogState& state);
void SaveCabrilloValues(IniStore& ini, const CabrilloDialogState& state);

// "QUELBRIX V<version> by QQ1QQQ".
std::string CabrilloCreatedBy();

// What the command uses of the program.
struct CabrilloCommandEnv {
  FileCommandEnv files;
  ICabrilloScoring* scoring = nullptr;
  ICabrilloDialog* dialog = nullptr;
  std::function<const QsoList&()> log;
  std::function<int()> contest;
  std::function<BandCode()> band;
  std::function<ModeCode()> mode;
  std::function<void(BandCode)> setBand;
  std::function<void(ModeCode)> setMode;
  std::function<void(BandCode)> multiCaption;  // the multiplier caption of a band
  std::function<void()> refreshAll;
  std::function<int()> myLocationIsJapan;      // 0: the overseas warning is shown
  // Contest 185: the mode picked for the file, nullopt when none was.
  std::function<std::optional<ModeCode>()> pickMode;
  // The QTC file's lines in time order, the own call in place (contests 141 and 164).
  std::function<std::vector<CabrilloQtcLine>(const std::string& ownCall)> qtcLines;
};

// Every band recounted with its caption; contest 18 also each of the modes 0-4 on 28 MHz;
// the entry form's band and mode as they were.
void CabrilloRecount(CabrilloCommandEnv& env, int contest);

// version: 2 or 3.
FileCommandOutcome WriteCabrillo(int version, CabrilloCommandEnv& env);

}  // namespace qbx

namespace qbx {

// Which category controls the dialog enables for a contest and version.
struct CabrilloEnables {
  bool yu = false, jidx = false, category = true, overlay = true, power = true, band = true, mode = true;
  bool time = false, iota = false, section = true;
  bool v3Only = true;  // e-mail, TX and Assisted: enabled for V3.0 only
};
CabrilloEnables CabrilloEnableMatrix(int contest, int version);

}  // namespace qbx
