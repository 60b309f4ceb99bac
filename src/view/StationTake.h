// A station taken into the rig and the entry form: a clicked telnet line, a frequency-list row
// and a band-map spot share one step sequence (rig and mode, a wait, the frequency, a wait,
// the read-back, then the call), on timer kTimerTelnetRig; and the automatic call copy of a
// list row with its timer 16. It holds the take waiting for its rig steps and the copied call;
// the rig moves go through the view's RigMoveTracker.
#pragma once

#include <functional>
#include <string>

#include "app/ModeCode.h"
#include "app/BandCode.h"
#include "ports/EntryServices.h"

namespace qbx {

class IEntryForm;
class IFreqList;
class IMessageQueue;
class ITimerService;
class RigMoveTracker;
struct EntryState;
struct EntryViewSettings;

// A station taken into the rig and the entry form (a clicked telnet line, a frequency-list row,
// a band-map spot), waiting for its rig steps. The three takes share the steps; the source
// decides the small differences between them.
struct PendingSpotTake {
  enum class Source { Telnet, FreqList, BandMap };
  Source source = Source::Telnet;
  std::string call;
  std::string exchange;
  std::string comment;       // the spot comment (the keying speed it names)
  std::string freqText;      // MHz, as the rig is tuned
  std::string vfoFreqText;   // MHz, as the VFO row gets it
  std::string modeText;
  double mhz = 0;
  bool tune = false;         // the frequency goes to the rig
  BandCode bandBefore = 0;
  int band = -1;             // the band of the frequency; -1 none
  ModeCode mode = 0;
  int rig = 0;
  int antenna = 0;
  bool rigOn = false;
  int modeWait = 200;        // ms for the rig's mode, then for its frequency
  int freqWait = 100;
  int step = 0;  // 1: the frequency next, 2: the read-back next; 0 none waiting
};

// The call the automatic call copy put into the Call box, and the frequency it was spotted on.
struct AutoCopiedCall {
  std::string call;
  double mhz = 0;
};

// The view's links a take reaches: its timers, its message queue and the frequency list; each
// may be null (none) and may change while the take lives.
struct StationTakeLinks {
  ITimerService* const& timers;
  IMessageQueue* const& queue;
  IFreqList* const& freqList;
};

class StationTake {
 public:
  static constexpr const char* kNoQsoBefore = "OK! No QSO before.";

  // Everything referred to outlives the take.
  StationTake(EntryServices& s, const EntryViewSettings& settings, EntryState& state, IEntryForm& form,
              RigMoveTracker& moves, StationTakeLinks links)
      : s_(s), settings_(settings), state_(state), form_(form), moves_(moves), links_(links) {}
  StationTake(const StationTake&) = delete;
  StationTake& operator=(const StationTake&) = delete;

  // WM_TELNET_LINE_CLICK: takes a clicked line of connection `connection`; returns 1. With rig
  // control on it goes on from timer kTimerTelnetRig (OnTelnetRigStep).
  int OnTelnetLineClick(int connection, const std::string& line);
  // The next rig step of the waiting take (a telnet line, a list row or a band-map spot).
  void OnTelnetRigStep();
  // A frequency-list row or band-map spot taken: the rig tuned (its steps on timer
  // kTimerTelnetRig, as a clicked telnet line), then the station into the entry form. A take
  // replaces one still waiting.
  void TakeSpot(const SpotTake& take);
  // WM_FREQLIST_ROW_CALL's entry: its call into the Call box when [RIGCTL] AUTOCALL is 1; timer
  // 16 clears it again once the rig leaves the spot's frequency.
  void TakeRowCall(const SpotTake& take);
  // Timer 16.
  void CheckCopiedCallTuned();
  const AutoCopiedCall& CopiedCall() const { return copiedCall_; }
  // The entity prefix of a call ("JA" for a Japanese station; empty when unknown), for the
  // automatic call copy's AUTOCALL_NOJA.
  void SetEntityPrefixLookup(std::function<std::string(const std::string&)> f) { entityPrefix_ = std::move(f); }
  bool EntityPrefixLookupSet() const { return static_cast<bool>(entityPrefix_); }

 private:
  void StartTakeSteps(PendingSpotTake t);
  void TakeCallSteps(const PendingSpotTake& t);
  void TelnetCallSteps(const PendingSpotTake& t);
  void ListCallSteps(const PendingSpotTake& t);
  void RefocusByEntryBox();

  EntryServices& s_;
  const EntryViewSettings& settings_;
  EntryState& state_;
  IEntryForm& form_;
  RigMoveTracker& moves_;
  StationTakeLinks links_;

  PendingSpotTake take_;
  // The move of the take waiting for its rig steps or its read-back (0: none).
  int takeMove_ = 0;
  AutoCopiedCall copiedCall_;
  std::function<std::string(const std::string&)> entityPrefix_;
};

}  // namespace qbx
