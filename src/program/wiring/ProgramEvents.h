// What a wiring built earlier tells the wirings built after it, without knowing them: each
// event is a list of handlers, and a later wiring adds its own when it is built. The few
// places where a lower subsystem reaches a higher one (the rig the keying paths and the band
// maps; the rig settings the S-meter's page; the view's first update and the contest's score
// redraw the rate graph; the view's timers the timer windows; the windows' font and colour pop-ups the
// appearance; the frequency list and the colours the band maps; the log files' reads and writes
// the CW settings; the view's start-up and shut-down the log files, the entry view, the dupe
// check and the keying; the dupe check's partial files and grid locators the log files and the
// entry view; the user contests the entry view) go through here, so no wiring needs one built
// after it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace qbx {

class GridLocatorStore;
class IRigSettingsWindows;
struct FileCommandEnv;

template <class... Args>
class ProgramEvent {
 public:
  // owner: the wiring the handler belongs to, so that it can leave before the event goes.
  void Subscribe(std::function<void(Args...)> handler, const void* owner = nullptr) {
    handlers_.push_back({owner, std::move(handler)});
  }
  // The owner's handlers leave (a wiring that goes before the program does).
  void Leave(const void* owner) {
    std::erase_if(handlers_, [owner](const Handler& h) { return h.owner == owner; });
  }
  bool Empty() const { return handlers_.empty(); }
  void operator()(Args... args) const {
    for (const auto& h : handlers_) h.run(args...);
  }

 private:
  struct Handler {
    const void* owner;
    std::function<void(Args...)> run;
  };
  std::vector<Handler> handlers_;
};

// A question a later wiring answers for an earlier one: the answer's handler is set once the
// later one is built (and cleared when it goes); until then the question has its default answer.
template <class Signature>
class ProgramHook;
template <class R, class... Args>
class ProgramHook<R(Args...)> {
 public:
  void Answer(std::function<R(Args...)> handler) { handler_ = std::move(handler); }
  R operator()(Args... args) const { return handler_ ? handler_(args...) : R{}; }

 private:
  std::function<R(Args...)> handler_;
};

struct ProgramEvents {
  // The rig that keys CW changed on the rig-select lines.
  ProgramEvent<> cwRigChanged;
  // The active rig was switched.
  ProgramEvent<> rigSwitched;
  // The rig-select output's key line changed.
  ProgramEvent<> rigOutKeyLineChanged;
  // Band map n (-1: every one) is to be drawn again: its frequencies changed in the rig
  // settings, or the frequency list or a spot changed what it shows.
  ProgramEvent<int> bandMapsChanged;
  // The band maps' ranges are to be read again; the rig's frequency moved; the colours changed.
  ProgramEvent<> bandMapRangesReload;
  ProgramEvent<double> rigFrequencyMoved;
  ProgramEvent<> bandMapColoursChanged;
  // Band map n's range (false: no such map, or none built yet).
  ProgramHook<bool(int n, double& low, double& high)> bandMapRange;
  // The rig settings dialog's OK was applied.
  ProgramEvent<> rigSettingsApplied;
  // The S-meter page of the rig settings dialog (none: the plain S-meter dialog).
  ProgramEvent<IRigSettingsWindows*, QWidget*> smeterSettingsPage;
  // The view's first update ran (start, a new or loaded log, the sort by time).
  ProgramEvent<> initialUpdate;
  // The contest's score windows were redrawn (a contest chosen or its settings changed).
  ProgramEvent<> scoresRedrawn;
  // The view asks for the 10-minute window's and the end-of-contest window's repaint.
  ProgramEvent<> tenMinuteWindowRepaint;
  ProgramEvent<> endTimerWindowRepaint;
  // A window's pop-up asks for a font command or the colour dialog; the start-up for the entry
  // form's fonts and colours.
  ProgramEvent<int> fontCommand;
  ProgramEvent<> colourSettings;
  ProgramEvent<> entryFonts;
  // The log files' reads, writes and dialogs (none before the log I/O is built).
  ProgramHook<const FileCommandEnv*()> fileCommandEnv;
  // The start-up's requests: the view's initial update run again (the log merged or
  // replaced), the shut-down (the frame closes), the operator combo filled again, the keying
  // ports opened again (the CW settings' OK).
  ProgramEvent<> runInitialUpdate;
  ProgramEvent<> shutDown;
  ProgramEvent<> fillOperatorCombo;
  ProgramEvent<> reopenKeyingPorts;
  // The dupe check's partial files (an additional file; the file-load command) and its
  // grid-locator store (null before the dupe check is built or while it has no store).
  ProgramEvent<> addPartialFile;
  ProgramEvent<> openPartialFile;
  ProgramHook<GridLocatorStore*()> gridStore;
  // The user contests: a user contest loaded (the message's wParam), the file dialog.
  ProgramEvent<std::int64_t> loadUserContest;
  ProgramEvent<> chooseUserContest;
};

}  // namespace qbx
