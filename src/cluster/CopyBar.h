// The call copy bar without its window: the call and frequency of the spot the rig sits on (as
// the band-map paint finds it), its CW speed, and the call last taken from it into the Call
// box. A key or the entry form's Enter takes the call; the rig-frequency monitor clears the bar
// when the rig leaves the spot, and the Call box too when it still holds the taken call.
#pragma once

#include <functional>
#include <string>

namespace qbx {

inline constexpr std::size_t kCopyBarCallBytes = 19;

// The entry form as the bar uses it.
class ICopyBarHost {
 public:
  virtual ~ICopyBarHost() = default;
  virtual std::string CallBoxText() = 0;
  virtual void SetCallBox(const std::string& call) = 0;  // repainted at once
  virtual void ResetNumberBox() = 0;
  virtual void FocusCallBox() = 0;
  virtual bool EntryModeIsCw() = 0;
  virtual void SetCwSpeed(int wpm) = 0;  // -1 is ignored by the setter
  // True when the call's entity prefix is "JA".
  virtual bool IsJaCall(const std::string& call) = 0;
};

struct CopyBarSettings {
  bool autoCall = false;          // [RIGCTL] AUTOCALL 1
  bool autoCallNoJa = false;      // [RIGCTL] AUTOCALL_NOJA 1
  bool remSet = false;            // [TelnetSetting] REMSET 1
  bool cwWpmSet = false;          // [TelnetSetting] CW_WPMSET 1
  bool sendEnterSpDelRst = false; // [CurrentData] SendEnterSPdelRST 1
};

// What the bar shows.
struct CopyBarContents {
  std::string call;       // CP932, at most 19 bytes
  std::string frequency;  // the spot's frequency text as the band map shows it
  bool hasSpot = false;   // the call box is drawn on the NewMulti colour
  int wpm = -1;
  double spotMhz = -1.0;
};

// The monitor's question: whether the bar exists, and its two stored frequencies.
struct CopyBarFrequencies {
  bool open = false;
  double spotMhz = -1.0;
  double takenMhz = -1.0;
};

class CopyBar {
 public:
  explicit CopyBar(ICopyBarHost& host) : host_(host) {}

  void SetSettings(const CopyBarSettings& settings) { settings_ = settings; }
  CopyBarSettings& Settings() { return settings_; }

  // The window opened (or re-created) and closed: opening starts from an empty bar.
  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  // The band-map paint's spot at the VFO. Only with AUTOCALL on and the bar open; a worked spot
  // or a marker row clears the bar; a JA call is skipped with AUTOCALL_NOJA.
  void ShowCallInCopyBar(const std::string& call, bool worked, const std::string& frequencyText,
                         const std::string& remark, double mhz);
  void SetCopyBarContents(const std::string& call, const std::string& frequencyText, const std::string& remark,
                          double mhz);
  // The call into the Call box: 0 always (the keys), 1 only into an empty Call box (Enter).
  void TakeCopiedBandmapCall(int onlyIfEmpty);
  // The rig left the spot (0) or the taken call's spot (1): the bar is cleared; with 1 the
  // Call box too while it still holds the taken call.
  void ClearCopiedBandmapCall(int flag);
  // The entry form's cancel: the bar's texts and spot are forgotten.
  void ClearCopyBar();
  CopyBarFrequencies GetCopyBar() const;

  const CopyBarContents& Contents() const { return contents_; }
  const std::string& TakenCall() const { return takenCall_; }
  double TakenMhz() const { return takenMhz_; }

  // The window repaints when the contents change.
  std::function<void()> onChanged;

 private:
  void ClearContents();
  void ApplySpeed();
  void Changed();

  ICopyBarHost& host_;
  CopyBarSettings settings_;
  bool open_ = false;
  CopyBarContents contents_;
  std::string takenCall_;
  double takenMhz_ = -1.0;
};

}  // namespace qbx
