// The view's start-up and shut-down with their links to the other subsystems, and the view's
// timers.
#pragma once

#include <memory>

namespace qbx {

struct ProgramParts;
class RigWiring;
class KeyingWiring;
class ScoringWiring;
class EntryWiring;
class DupeWiring;
class BandPlanWiring;
class VoiceWiring;
class TelnetWiring;
class NetWiring;
struct ProgramPlace;
struct ViewStartupContext;
class IViewStartupLinks;
class IViewTimerTarget;
class EntryViewStartupForm;
class ViewStartup;
class ViewTimers;

class StartupWiring {
 public:
  // The links (the place's, or the program's own over the subsystems), the view's side of the
  // start-up on the entry form and the main frame, and the start-up.
  // The wirings built before it that the start-up and the shut-down reach.
  struct Uses {
    RigWiring& rig;
    KeyingWiring& keying;
    ScoringWiring& scoring;
    EntryWiring& entry;
    DupeWiring& dupe;
    BandPlanWiring& bandPlans;
    VoiceWiring& voice;
    TelnetWiring& telnet;
    NetWiring& net;
  };
  StartupWiring(ProgramParts& parts, const ProgramPlace& place, const Uses& uses);
  ~StartupWiring();
  StartupWiring(const StartupWiring&) = delete;
  StartupWiring& operator=(const StartupWiring&) = delete;

  // The view's timers, answering through target.
  void WireViewTimers(IViewTimerTarget& target);
  // The view's initial update (start, new or loaded log, sort by time).
  void OnInitialUpdate();
  void ShutDown();

  ViewStartup& Startup() { return *startup_; }
  EntryViewStartupForm& Form();
  IViewStartupLinks& Links() { return *links_; }
  ViewTimers& Timers() { return *viewTimers_; }

 private:
  class StartupForm;
  ViewStartupContext Context();

  ProgramParts& p_;
  Uses u_;
  std::unique_ptr<IViewStartupLinks> ownLinks_;
  IViewStartupLinks* links_ = nullptr;
  std::unique_ptr<StartupForm> startupForm_;
  std::unique_ptr<ViewStartup> startup_;
  std::unique_ptr<ViewTimers> viewTimers_;
};

}  // namespace qbx
