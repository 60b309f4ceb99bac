// The windows of the rig settings on the program's child windows: the S-meter windows and the
// band-map call copy open and close through their slots (with the [Window] keys), the
// frequency list is refilled or opened, the title through the main frame. The band maps, the
// alternate-CQ console and the manual antenna switches have no window of their own here yet:
// their refresh goes to the hooks given, and does nothing without one.
#pragma once

#include <functional>

#include "platform/IniStore.h"
#include "rig/RigSettingsWindows.h"
#include "windows/ChildWindows.h"
#include "ports/IFreqList.h"

namespace qbx {

class ChildRigSettingsWindows : public IRigSettingsWindows {
 public:
  ChildRigSettingsWindows(ChildWindows& windows, IniStore& ini, IFreqList& freqList,
                          std::function<void()> updateTitle)
      : windows_(windows), ini_(ini), freqList_(freqList), updateTitle_(std::move(updateTitle)) {}

  std::function<void(int)> refreshBandMaps;
  std::function<void()> refreshAltCq;
  std::function<void()> refreshAntennaSwitches;

  void ShowSmeterV() override { windows_.Open(ChildWindowId::kSmeterV); }
  void ShowSmeterA() override { windows_.Open(ChildWindowId::kSmeterA); }
  void CloseVerticalSmeter() override { Close(ChildWindowId::kSmeterV); }
  void CloseAnalogSmeter() override { Close(ChildWindowId::kSmeterA); }
  void OnShowBandmapCallCopy() override { windows_.OnShowBandmapCallCopy(); }
  void UpdateFrameTitle() override {
    if (updateTitle_) updateTitle_();
  }
  void RebuildFreqList() override { freqList_.RebuildFreqList(0, 0); }
  bool HasFreqListWindow() const override { return windows_.HasWindow(ChildWindowId::kFreqList); }
  void OnShowFreqList() override { windows_.OnShowFreqList(); }
  void RefreshBandMaps(int n) override {
    if (refreshBandMaps) refreshBandMaps(n);
  }
  void RefreshAltCqWindow() override {
    if (refreshAltCq) refreshAltCq();
  }
  void RefreshAntennaSwitchWindows() override {
    if (refreshAntennaSwitches) refreshAntennaSwitches();
  }

 private:
  // A window that exists is destroyed (it stores its place), counts as closed and its
  // [Window] key becomes 0.
  void Close(ChildWindowId id);

  ChildWindows& windows_;
  IniStore& ini_;
  IFreqList& freqList_;
  std::function<void()> updateTitle_;
};

}  // namespace qbx
