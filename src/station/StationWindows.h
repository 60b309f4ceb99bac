// The station windows the rig selection, the lines and the antenna switches reach: the SO2R
// console, the S-meter windows and the antenna switches' manual windows. Each has a stand-in
// that does nothing until its window is part of the program.
#pragma once

#include <string>

namespace qbx {

// The SO2R console as the lines and the selection see it.
class ISo2rConsole {
 public:
  virtual ~ISo2rConsole() = default;
  virtual bool IsOpen() const = 0;
  // The SO2R mode 0-3, -1 while no console is open (taken as mode 0).
  virtual int So2rMode() const = 0;
  // The console's transmitting flag.
  virtual void SetSo2rTransmitting(int on) = 0;
  // The console shows the headphone side and the state anew.
  virtual void RefreshSo2rWindow() = 0;
  // The second radio's band and mode (0xFFFF: unchanged).
  virtual void ShowBandMode(int band, int mode) = 0;
  // CQ repeat in SO2R mode 2: the transmitting rig goes to the other rig.
  virtual void SwapTxRig() {}
  // Alt+Enter in the entry form: the call into the console's call box, then its check (0 when
  // a dupe was found, else 1).
  virtual void SetCall(const std::string& call) { (void)call; }
  virtual int CheckSubDupe() { return 1; }
  // The run-mode colour of the console's call label is drawn again.
  virtual void RepaintRunControl() {}
  // A CW or voice message starts: the console's call box takes the focus (by its settings).
  virtual void NotifyMessageStarted() {}
};

class NullSo2rConsole : public ISo2rConsole {
 public:
  bool IsOpen() const override { return false; }
  int So2rMode() const override { return -1; }
  void SetSo2rTransmitting(int) override {}
  void RefreshSo2rWindow() override {}
  void ShowBandMode(int, int) override {}
};

// The open S-meter windows take the pictures of the active rig.
class ISmeterPictures {
 public:
  virtual ~ISmeterPictures() = default;
  virtual void UpdateSmeterPictures() = 0;
};

class NullSmeterPictures : public ISmeterPictures {
 public:
  void UpdateSmeterPictures() override {}
};

// The manual windows of the four antenna switches (switch index 0-3).
class IAntennaSwitchWindows {
 public:
  virtual ~IAntennaSwitchWindows() = default;
  virtual bool IsOpen(int sw) const = 0;
  virtual void OpenAntennaSwitchWindow(int sw) = 0;
  // Its button states and layout follow the switch's table.
  virtual void RefreshAntennaSwitchWindow(int sw) = 0;
  virtual void CloseAntennaSwitchWindow(int sw) = 0;
};

class NullAntennaSwitchWindows : public IAntennaSwitchWindows {
 public:
  bool IsOpen(int) const override { return false; }
  void OpenAntennaSwitchWindow(int) override {}
  void RefreshAntennaSwitchWindow(int) override {}
  void CloseAntennaSwitchWindow(int) override {}
};

}  // namespace qbx
