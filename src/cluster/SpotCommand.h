// Spotting a station to the cluster: the "DX <kHz> <call>" command prepared in the Main telnet
// window's input box, from a frequency-list entry or from a logged QSO.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cluster/FreqListTable.h"

namespace qbx {

// "DX %5.1f %s" of kHz and call; with a trailing blank for an entry of the frequency list.
std::string TelnetSpotCommand(double khz, std::string_view call, bool trailingBlank);
// The kHz of the frequency that ends the remarks as "<MHz>MHz"; false (and 0) when none.
bool SpotKhzFromRemarks(std::string_view remarks, double& khz);

// What the spotting commands reach; every member may be left empty.
struct SpotCommandLinks {
  // 1 while the Main telnet window (session 0) is open.
  std::function<int()> mainTelnetOpen;
  // The command into the Main window's input box (after the Call box got the focus); the
  // box takes the focus with everything selected and the caret at the end.
  std::function<void(const std::string&)> putInMainInput;
  // The first selected row of the QSO list: its 1-based position (below 1: none).
  std::function<int()> firstSelectedQso;
  // The call and remarks of the QSO at a 1-based position; false when there is none.
  std::function<bool(int, std::string&, std::string&)> qsoCallAndRemarks;
  // A warning (CP932 text) and the focus back into the Call box.
  std::function<void(const std::string&)> warn;
  std::function<void()> focusCallBox;
};

class SpotCommand {
 public:
  explicit SpotCommand(const FreqListTable& table) : table_(table) {}
  void SetLinks(SpotCommandLinks links) { links_ = std::move(links); }
  const SpotCommandLinks& Links() const { return links_; }
  // The Main telnet window's part of the links alone (its window sets them once it exists).
  void SetMainTelnetInput(std::function<int()> open, std::function<void(const std::string&)> put) {
    links_.mainTelnetOpen = std::move(open);
    links_.putInMainInput = std::move(put);
  }

  // A frequency-list entry (1 .. count-1; row 0 is the rig's own frequency).
  void PrepareTelnetSpot(int index);
  // The first selected QSO of the QSO list.
  void OnSpotSelectedQso();

 private:
  void Put(const std::string& command);

  const FreqListTable& table_;
  SpotCommandLinks links_;
};

}  // namespace qbx
