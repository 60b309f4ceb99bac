/*
 * Builds the cluster's DX command and places it in the Main telnet input box for the user to send.
 * Both entry points do nothing unless that window is open, then get a call and a frequency, format
 * them with TelnetSpotCommand and hand the text to Put.
 */
#include "cluster/SpotCommand.h"

#include <cstdio>
#include <cstdlib>

#include "logio/ExportHelpers.h"
#include "platform/Cp932.h"

namespace qbx {

std::string TelnetSpotCommand(double khz, std::string_view call, bool trailingBlank) {
  char number[64];
  // A frequency far beyond any band still formats into the buffer.
  if (!(khz > -1e15 && khz < 1e15)) khz = 0;
  // At least five characters wide, so 0 becomes "DX   0.0 ". The negated test above also turns a
  // NaN into 0.
  std::snprintf(number, sizeof number, "%5.1f", khz);
  std::string text = "DX ";
  text += number;
  text += ' ';
  text += call;
  if (trailingBlank) text += ' ';
  return text;
}

bool SpotKhzFromRemarks(std::string_view remarks, double& khz) {
  std::string mhz;
  khz = 0;
  if (FreqFromRemark(mhz, remarks) <= 0) return false;
  khz = std::strtod(mhz.c_str(), nullptr) * 1000.0;
  return true;
}

void SpotCommand::Put(const std::string& command) {
  // The Call box comes first so that the input box ends up with the focus.
  if (links_.focusCallBox) links_.focusCallBox();
  if (links_.putInMainInput) links_.putInMainInput(command);
}

void SpotCommand::PrepareTelnetSpot(int index) {
  if (!links_.mainTelnetOpen || links_.mainTelnetOpen() == 0) return;
  if (index < 1 || index >= table_.Count()) return;
  const FreqListEntry& e = table_.Entry(index);
  Put(TelnetSpotCommand(e.frequency * 1000.0, e.call, true));
}

void SpotCommand::OnSpotSelectedQso() {
  if (!links_.mainTelnetOpen || links_.mainTelnetOpen() == 0) return;
  const int n = links_.firstSelectedQso ? links_.firstSelectedQso() : 0;
  if (n < 1) {
    if (links_.warn) links_.warn(J("QSOデータが選択されていません"));
    if (links_.focusCallBox) links_.focusCallBox();
    return;
  }
  std::string call, remarks;
  if (!links_.qsoCallAndRemarks || !links_.qsoCallAndRemarks(n, call, remarks)) return;
  double khz = 0;
  // Without a frequency the command is still prepared, with 0.0 for the user to overwrite.
  if (!SpotKhzFromRemarks(remarks, khz) && links_.warn) links_.warn(J("周波数(kHz単位)を手動入力してください"));
  Put(TelnetSpotCommand(khz, call, false));
}

}  // namespace qbx
