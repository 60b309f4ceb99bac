// The view's start-up and shut-down with their links to the other subsystems, and the view's
// timers.
#pragma once

#include <memory>

namespace qbx {

struct ProgramParts;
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
  StartupWiring(ProgramParts& parts, const ProgramPlace& place);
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
  std::unique_ptr<IViewStartupLinks> ownLinks_;
  IViewStartupLinks* links_ = nullptr;
  std::unique_ptr<StartupForm> startupForm_;
  std::unique_ptr<ViewStartup> startup_;
  std::unique_ptr<ViewTimers> viewTimers_;
};

}  // namespace qbx
