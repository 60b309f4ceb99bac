// What the entry view uses of the DX cluster, the frequency list and the band maps.
#pragma once

#include <string>

#include "app/BandCode.h"

namespace qbx {

// A clicked telnet line as the spot parser reads it (texts CP932).
struct SpotLine {
  int result = 0;         // 1: a spot
  std::string call;
  std::string mhz;        // the frequency in MHz as text
  std::string comment;
};

// A station or frequency to take into the rig and the entry form: a row of the frequency list
// or a spot clicked in a band map.
struct SpotTake {
  enum class Source { FreqList, BandMap };
  Source source = Source::FreqList;
  int entry = -1;            // the frequency list's entry (-1: none)
  int rig = 0;               // 1-4; another number selects no rig
  int mode = 0xFFFF;         // ModeCode; 0xFFFF: none
  double mhz = 0;
  int antenna = 0;
  std::string call;          // a station, a marker name, "******" or empty
  std::string exchange;
  std::string remark;
  int worked = 0;
};

// The band-map call copy bar as the rig-frequency monitor asks for it: whether it is open, the
// frequency of the spot it shows and of the call last taken from it (MHz; -1 for none).
struct CopyBarReply {
  bool open = false;
  double spotMhz = -1.0;
  double takenMhz = -1.0;
};

class ICluster {
 public:
  virtual ~ICluster() = default;
  // 1 when the frequency-list window is open with a row selected.
  virtual int HasFreqListSelection() = 0;
  virtual void TakeFreqListSelection() = 0;
  virtual void TakeCopiedBandmapCall(int flag) = 0;
  virtual void ClearCopyBar() = 0;
  virtual CopyBarReply GetCopyBar() { return {}; }
  // The rig left the bar's spot (0) or the taken call's spot (1).
  virtual void ClearCopiedBandmapCall(int flag) {}
  virtual void UpdateSpotWorkedStatus() = 0;
  virtual void RebuildFreqList() = 0;
  // Every open band map reloads its frequency range and the first one is refreshed.
  virtual void ReloadBandMaps() = 0;
  virtual void UpdateSkimmerSameBandLine(int line) = 0;
  virtual void SkipSkimmerScanOnMyBand() = 0;
  virtual void SendTelnetBandChangeCommand(BandCode band) = 0;
  // The view clock's paced skimmer step of telnet session `connection`.
  virtual void SkimmerScanTick(int connection) {}

  // ---- a clicked line of a telnet window ----
  // Reads a clicked line of connection `connection`: result 1 when it is a spot it could read.
  virtual SpotLine ParseSpotLine(const std::string& line, int connection) { return {}; }
  // The mode text of a spot ("CW", "SSB", "RTTY" ...) from its comment and frequency.
  virtual std::string SpotModeFromComment(const std::string& line, const std::string& mhz) { return {}; }
  // The keying speed a skimmer comment names ("25 WPM"); -1 when it names none.
  virtual int WpmFromSpotComment(const std::string& comment) { return -1; }
  // The rig's row of the frequency list (row 0) moves to the frequency, mode, antenna and rig.
  virtual void UpdateVfoRow(const std::string& mhz, const std::string& mode, const std::string& antenna, int rig) {}
  virtual void ShowVfoRowInFreqList() {}
  // 1 while the frequency-list window is open.
  virtual int IsFreqListOpen() { return 0; }
  // The received-text scan's question: 0 when the list window is closed or the call is not
  // listed; 1 when an entry with exactly this call lies on the band and has a multiplier text;
  // 2 when it is listed otherwise.
  virtual int FreqListCallStatus(const std::string& /*call*/, BandCode /*band*/) { return 0; }
  // WM_FREQLIST_ROW_CALL: the row's call into the Call box when automatic call taking is on.
  virtual void TakeFreqListRowCall(int row) {}
  // Ctrl+Up / Ctrl+Down: the selection of the frequency-list window moves one row (wrapping).
  virtual void SelectPrevFreqListRow() {}
  virtual void SelectNextFreqListRow() {}
  // A band-map spot clicked: the rig tuned to it and the station into the entry form.
  virtual void TakeBandMapSpot(int rig, int mode, double mhz, int antenna, const std::string& call,
                               const std::string& exchange) {}
  // The frequency list's Freq. column of the "******" row as MHz; 0 while the window is closed.
  virtual double GetFreqListVfoMHz() { return 0; }
  // A call the modem's decoders found calling CQ, as a spot at `mhz` (force 0: through the
  // spot filters).
  virtual void AddDecodedRttySpot(const std::string& call, const std::string& mode, double mhz, int force) {}
  // The sort of the frequency-list window back to its start (frequency, ascending).
  virtual void ResetFreqListSort() {}
  // The QSO list's spot command: the first selected QSO spotted to the cluster.
  virtual void OnSpotSelectedQso() {}

  // ---- the frequency list on the view's timers ----
  // Timer 6: entries older than [RIGCTL] DelTime go.
  virtual void ExpireFreqListEntries() {}
  // Timer 38: entries older than [BandMap] FreshnessTime lose their fresh mark.
  virtual void AgeFreqListFlags() {}
  // RigOnCqFrequency: 1 while the rig sits on the CQ frequency (the rig-frequency monitor
  // sets it when run mode goes on there and clears it when the rig moves away from the
  // frequency where it was set); a foreign spot there then keeps the "CQ Freq" marker.
  virtual int RigOnCqFrequency() const { return 0; }
  virtual double RigOnCqFrequencyMhz() const { return 0; }
  virtual void SetRigOnCqFrequency(int on, double mhz) {}
};

}  // namespace qbx
