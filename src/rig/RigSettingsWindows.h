// The windows that follow the rig settings after OK: the S-meter windows, the band-map call
// copy, the frequency list, the band maps, the alternate-CQ console and the manual antenna
// switches. The program gives its child windows; tests record the calls.
#pragma once

namespace qbx {

class IRigSettingsWindows {
 public:
  virtual ~IRigSettingsWindows() = default;
  // The bar (vertical) and the analogue S-meter windows: made anew, or destroyed.
  virtual void ShowSmeterV() = 0;
  virtual void ShowSmeterA() = 0;
  virtual void CloseVerticalSmeter() = 0;
  virtual void CloseAnalogSmeter() = 0;
  // The band-map call-copy window opened again.
  virtual void OnShowBandmapCallCopy() = 0;
  // The main frame rebuilds its title (the rigs' captions).
  virtual void UpdateFrameTitle() = 0;
  // The frequency list refilled; opened when its window has never been made.
  virtual void RebuildFreqList() = 0;
  virtual bool HasFreqListWindow() const = 0;
  virtual void OnShowFreqList() = 0;
  // Band map n redrawn, or all of them for -1.
  virtual void RefreshBandMaps(int n) = 0;
  virtual void RefreshAltCqWindow() = 0;
  virtual void RefreshAntennaSwitchWindows() = 0;
};

}  // namespace qbx
