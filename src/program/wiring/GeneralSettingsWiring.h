// The general settings commands of the 設定 menu: "各種設定" (the seven-page settings dialog),
// "周波数ﾓｰﾄﾞボタン設定" (the bands and modes the pickers offer) and "ログ出力モード周波数限定"
// (the output limit, also behind the print dialog's and the JARL electronic-log dialog's
// buttons). Each runs on the program's parts; nothing is kept between runs.
#pragma once

#include "app/MenuCommandIds.h"

namespace qbx {

struct ProgramParts;
class DigitalComponent;
class ProgramOtherCommands;
class ScoringWiring;
class So2rConsole;
struct SetEtcDialogLinks;
struct GeneralSettingsHooks;

// The commands OnGeneralSettingsCommand carries out.
inline constexpr int kGeneralSettingsCommands[] = {kCmdGeneralSettings, kCmdFreqModeButtonSettings,
                                                   kCmdOutputModeFreqLimit};

// What the settings reach beyond the program's parts: the other menus' lookup program, the
// score windows, the SO2R console and the RTTY windows' CQ button.
struct GeneralSettingsReach {
  ProgramOtherCommands& other;
  ScoringWiring& scoring;
  So2rConsole& so2r;
  DigitalComponent& digital;
};

// The view reads the CQ-repeat interval the program holds (the timer page's arrows change it
// before OK). Once the view exists.
void WireGeneralSettings(ProgramParts& p);

// The three commands above; false for any other command.
bool OnGeneralSettingsCommand(ProgramParts& p, const GeneralSettingsReach& reach, int command);

// The settings dialog opened at a start page (1-6 select that tab, anything else the first).
void ShowGeneralSettings(ProgramParts& p, const GeneralSettingsReach& reach, int startPage);
// The links the settings dialog gets, and what its OK applies through.
SetEtcDialogLinks SetEtcLinksFor(ProgramParts& p, ProgramOtherCommands& other);
GeneralSettingsHooks GeneralSettingsHooksFor(ProgramParts& p, const GeneralSettingsReach& reach);
void OnFreqModeButtonSettings(ProgramParts& p);
// The score windows are recounted after it.
void OnOutputModeFreqLimit(ProgramParts& p, ScoringWiring& scoring);

}  // namespace qbx
