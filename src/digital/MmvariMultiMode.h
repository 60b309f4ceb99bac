// The multi-mode decoder: the main carrier decoded in six modes at once on channels 1-6, each
// row switched on and given its mode by the operator ([MMVARI] MM_ENABLE0-5, MM_VARIMODE0-5).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "digital/MmvariDecoderHost.h"

namespace qbx {

class IniStore;

constexpr int kMultiModeRows = 6;

struct MmvariMultiModeRow {
  std::string text;      // CP932, at most 256 bytes
  std::string modeName;  // the mode button's caption
  int mode = 0;          // 0-5
  bool on = false;
};

// The mode a row takes when none is stored: PSK31, PSK63, PSK125, RTTY, RTTY75, QPSK63.
int DefaultMultiModeRowMode(int row);

class MmvariMultiMode {
 public:
  // `changed` is told row 0-5 after a change, -1 for every row.
  MmvariMultiMode(IniStore& ini, IMmvariDecoderHost& host, std::function<void(int row)> changed = {});

  // The opening: channels 1-6 follow the main carrier and take the rows' switches and modes
  // (a row with no stored mode gets its default, which is stored); channels 7-24 go off.
  void Open();
  const MmvariMultiModeRow& Row(int row) const;

  void OnRowCheck(int row, bool on);
  // The mode picker's answer (negative: nothing chosen); stored for the row.
  void PickRowMode(int row, int mode);
  // Right click on a row's mode button: the main channel takes the row's mode.
  void SelectRowModeAsMain(int row);
  void Clear();
  // Channels 1-6 on the main channel's carrier.
  void FollowMainCarrier();
  // A decoded text of channel 1-6 (no call search here).
  void OnChannelText(int channel, std::string_view text);
  // The close box: channels 1-24 off.
  void SwitchChannelsOff();
  // The tool tip of row's mode button.
  std::string ModeToolTip(int row);

  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int h) { rowHeight_ = h; }

 private:
  void SetRowMode(int row, int mode);
  int StoredMode(int row) const;
  void Changed(int row);

  IniStore& ini_;
  IMmvariDecoderHost& host_;
  std::function<void(int)> changed_;
  std::array<MmvariMultiModeRow, kMultiModeRows> rows_{};
  int rowHeight_ = 18;
};

}  // namespace qbx
