// The multi-channel decoder: channels 1-24 of the modem spread over the audio passband, each
// in its own mode. Every sixth text of a channel its box is searched for a station calling CQ;
// a call found goes to the row's call box and, at the row's frequency, into the frequency list
// as a spot. The rows' state lives here; the window shows it and passes the operator's clicks.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "digital/MmvariDecoderHost.h"

namespace qbx {

constexpr int kMultiChannelCount = 24;
// Modem properties by channel that only the decoder windows write.
constexpr int kMmvariSquelch = 85;
constexpr int kMmvariCharset = 88;

// The six boxes of the bulk mode setting, in their order on the window, and their modes.
constexpr std::array<int, kMmvariModeCount> kBulkModeOrder{0, 4, 1, 2, 3, 5};

struct MmvariChannelRow {
  std::string text;      // CP932, at most 256 bytes
  std::string freqText;  // "14,080,710"; empty until the modem reports the carrier
  std::string call;      // the last call found calling CQ
  std::string modeName;  // the "mode" button's caption
  int mode = 0;          // 0-5
  bool on = false;       // the check box
  int received = 0;      // texts since the last search
};

struct MmvariMultiChannelLinks {
  // The rig's frequency as the frequency list shows it (MHz; 0 none).
  std::function<double()> rigMhz;
  // A call found calling CQ, its mode name and frequency (MHz) into the frequency list.
  std::function<void(const std::string& call, const std::string& mode, double mhz)> addSpot;
  // A call picked from a call box into the entry form's Call box.
  std::function<void(const std::string& call)> pickCall;
  std::function<void()> startScan;
  std::function<void()> stopScan;
  // Row `channel` (1-24) changed; 0 for the whole window.
  std::function<void(int channel)> changed;
};

class MmvariMultiChannel {
 public:
  MmvariMultiChannel(IMmvariDecoderHost& host, MmvariMultiChannelLinks links);
  const MmvariMultiChannelLinks& Links() const { return links_; }

  // The opening: every channel in the main mode, all 24 on, receive counts at 0, carriers
  // spread.
  void Open();

  int ActiveChannels() const { return active_; }
  // Channel 1-24.
  const MmvariChannelRow& Row(int channel) const;
  // Box 0-5 of the bulk setting (kBulkModeOrder), its caption and check.
  std::string BulkCaption(int box);
  bool BulkChecked(int box) const;
  void SetBulkChecked(int box, bool checked);

  // The check box of row k: rows 1..k on, the rest off with empty frequency boxes.
  void SetActiveChannels(int k);
  // The checked bulk modes dealt out over the active channels in turn.
  void AssignModes();
  // The active channels' carriers evenly over the passband (frequency boxes emptied until the
  // modem reports them).
  void SpreadCarriers();
  // The mode picker's answer for a row's "mode" button (negative: nothing chosen).
  void PickChannelMode(int channel, int mode);
  // The number button: the main channel takes this channel's carrier and mode.
  void MakeChannelMain(int channel);
  // The call box got the focus: its call into the entry form, the channel made main.
  void PickChannelCall(int channel);
  // "消去": every text box and call box emptied.
  void Clear();
  void OnSquelch(int position);
  std::string SquelchText() const { return squelchText_; }
  // "SCAN": starts the scan or stops the one this window started.
  void OnScanButton();
  bool ScanOn() const { return scanOn_; }
  // The scan ended for another reason (the window or the RTTY windows closed).
  void ScanStopped() { scanOn_ = false; }

  // A decoded text (one or two bytes) of channel 1-24; the caller has dropped texts that
  // arrive while the modem transmits.
  void OnChannelText(int channel, std::string_view text);
  // The modem reported channel 1-24's carrier.
  void ShowChannelFrequency(int channel, int carrierHz);
  // The close box: channels 1-24 of the modem switched off.
  void SwitchChannelsOff();

  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int h) { rowHeight_ = h; }

 private:
  MmvariChannelRow& At(int channel) { return rows_[static_cast<std::size_t>(channel - 1)]; }
  void SetChannelMode(int channel, int mode);
  void Changed(int channel);

  IMmvariDecoderHost& host_;
  MmvariMultiChannelLinks links_;
  std::array<MmvariChannelRow, kMultiChannelCount> rows_{};
  std::array<bool, kMmvariModeCount> bulk_{};
  int active_ = kMultiChannelCount;
  bool scanOn_ = false;
  int rowHeight_ = 18;
  std::string squelchText_ = "3.00dB";
};

// A channel number the windows may use: 1-24.
inline bool IsMultiChannel(int channel) { return channel >= 1 && channel <= kMultiChannelCount; }

}  // namespace qbx
