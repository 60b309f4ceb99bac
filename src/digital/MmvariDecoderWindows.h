// The two decoder windows of the modem's host window (the multi-channel and the multi-mode
// window): at most one is open, opening one closes the other; the host's modem events reach
// the open one through here, and the frequency scan is stopped when the multi-channel window,
// the host window or the RTTY windows close, so the rig never keeps moving with nothing
// listening.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "digital/MmvariDecoderHost.h"
#include "digital/MmvariMultiChannel.h"
#include "digital/MmvariMultiMode.h"

namespace qbx {

class IMessageBox;
class IniStore;
class MmvariScan;

// A decoder window on the screen. Destroying it closes it.
class IMmvariDecoderWindow {
 public:
  virtual ~IMmvariDecoderWindow() = default;
  // Row `row` shows its state again (the multi-channel window counts 1-24 and 0 for every
  // row; the multi-mode window 0-5 and -1 for every row).
  virtual void Refresh(int row) = 0;
  // The text boxes take the font of [Font] FontMMVARI, SizeMMVARI, ItalicMMVARI, WeightMMVARI.
  virtual void ApplyFont() = 0;
};

class MmvariDecoderWindows;

class IMmvariDecoderWindowFactory {
 public:
  virtual ~IMmvariDecoderWindowFactory() = default;
  // Null when the window cannot be made.
  virtual std::unique_ptr<IMmvariDecoderWindow> MakeMultiChannelWindow(MmvariMultiChannel& model,
                                                                       MmvariDecoderWindows& owner) = 0;
  virtual std::unique_ptr<IMmvariDecoderWindow> MakeMultiModeWindow(MmvariMultiMode& model,
                                                                    MmvariDecoderWindows& owner) = 0;
};

struct MmvariDecoderLinks {
  std::function<double()> rigMhz;
  std::function<void(const std::string& call, const std::string& mode, double mhz)> addSpot;
  std::function<void(const std::string& call)> pickCall;
};

class MmvariDecoderWindows {
 public:
  MmvariDecoderWindows(IniStore& ini, IMessageBox& box, IMmvariDecoderWindowFactory& factory, MmvariScan& scan);
  ~MmvariDecoderWindows();
  MmvariDecoderWindows(const MmvariDecoderWindows&) = delete;
  MmvariDecoderWindows& operator=(const MmvariDecoderWindows&) = delete;

  // The host window (null: none). Without an open one the windows do not open.
  void SetHost(IMmvariDecoderHost* host);
  void SetLinks(MmvariDecoderLinks links) { links_ = std::move(links); }
  const MmvariDecoderLinks& Links() const { return links_; }

  // ---- the host window's side ----
  // Its buttons "ﾏﾙﾁ表示" and "ﾏﾙﾁﾓｰﾄﾞ".
  void OpenMultiChannelWindow();
  void OpenMultiModeWindow();
  // The window menu's position resets (only for a window that is open).
  void ResetMultiChannelWindowPosition();
  void ResetMultiModeWindowPosition();
  // Modem event 14 and 11 for channels other than 0.
  void OnChannelText(int channel, std::string_view text);
  void ShowChannelFrequency(int channel, int carrierHz);
  // The host's main carrier moved (view event 1).
  void FollowMainCarrier();
  // After the host's settings dialog and at the openings.
  void ApplyMultiWindowFont();
  // After each scan step: the open multi-channel window spreads its carriers.
  void SpreadMultiChannelCarriers();
  // 1 while the multi-channel window's scan button has the scan running.
  int ScanFlag() const;
  // The host's settings dialog closed with OK: a scan the button started begins again with
  // the new ranges.
  void RestartScanIfOn();
  // The host window or the RTTY windows go: both decoder windows close and the scan stops.
  void CloseAll();

  // ---- the windows' side ----
  // The close box: the modem's channels go off and the window hides; the scan stops.
  void OnMultiChannelCloseBox();
  void OnMultiModeCloseBox();

  MmvariMultiChannel* MultiChannel() { return channelModel_.get(); }
  MmvariMultiMode* MultiMode() { return modeModel_.get(); }
  IMmvariDecoderWindow* MultiChannelWindow() { return channelWindow_.get(); }
  IMmvariDecoderWindow* MultiModeWindow() { return modeWindow_.get(); }

 private:
  void CloseMultiChannel();
  void CloseMultiMode();
  void StopScan();

  IniStore& ini_;
  IMessageBox& box_;
  IMmvariDecoderWindowFactory& factory_;
  MmvariScan& scan_;
  IMmvariDecoderHost* host_ = nullptr;
  MmvariDecoderLinks links_;
  std::unique_ptr<MmvariMultiChannel> channelModel_;
  std::unique_ptr<IMmvariDecoderWindow> channelWindow_;
  std::unique_ptr<MmvariMultiMode> modeModel_;
  std::unique_ptr<IMmvariDecoderWindow> modeWindow_;
};

}  // namespace qbx
