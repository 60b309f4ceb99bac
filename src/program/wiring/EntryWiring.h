// The entry view and its windows: the view with the services of the other subsystems, the
// main frame with the entry form, the child windows, the entry form's pickers and dialogs, the
// view's messages, the other menus' commands and the frame's command routing.
#pragma once

#include <memory>

#include "platform/Desktop.h"
#include "platform/ui/QtDesktopOpener.h"
#include "program/wiring/CommandTable.h"

namespace qbx {

struct ProgramParts;
class KeyingWiring;
class LogIoWiring;
class VoiceWiring;
class NetWiring;
class QtcWiring;
class RigWiring;
class ScoringWiring;
class DigitalComponent;
class CEntryView;
class CEntryForm;
class CMainFrame;
class EntryFrameView;
class EntryChildWindowHost;
class QtChildWindowFactory;
class IChildWindowFactory;
class ChildWindows;
class QtCommonDialogs;
class QtEntryPickers;
class QtQsoEditDialog;
class QtOfflineEntryDialog;
class ProgramOtherCommands;
class PrintWiring;

class EntryWiring {
 public:
  // The wirings built before it whose services the view reaches.
  struct Uses {
    PrintWiring& print;
    VoiceWiring& voice;
    NetWiring& net;
    QtcWiring& qtc;
    KeyingWiring& keying;
    LogIoWiring& logio;
    RigWiring& rig;
    ScoringWiring& scoring;
    DigitalComponent& digital;
  };
  // The entry view on the services built so far.
  EntryWiring(ProgramParts& parts, const Uses& uses);
  ~EntryWiring();
  EntryWiring(const EntryWiring&) = delete;
  EntryWiring& operator=(const EntryWiring&) = delete;

  // The log host on the view, the frame's view of it, the entry form in the main frame and the
  // child windows.
  void BuildWindows();
  // The other menus' commands, the desktop and the companion lookup program.
  void WireOtherCommands();
  // The entry form's pickers and its edit, offline-entry and common dialogs.
  void WireDialogs();
  // The messages posted to the view and what they reach (the user contests, the partial
  // files and the start-up's update through the program's events).
  void WireViewMessages();
  // The frame's shut-down, the CW message file and the menu commands.
  void WireCommands();
  // The child windows and then the frame (it deletes the form) go.
  void DestroyWindows();

  CEntryView& View() { return *view_; }
  EntryFrameView& FrameView() { return *frameView_; }
  CMainFrame& Frame() { return *frame_; }
  CEntryForm& Form() { return *form_; }
  EntryChildWindowHost& ChildHost() { return *childHost_; }
  ChildWindows& Windows() { return *windows_; }
  ProgramOtherCommands& Other() { return *other_; }

 private:
  // The entry window's own menu commands and the fallback, in the program's one table.
  void RegisterCommands();

  ProgramParts& p_;
  Uses u_;
  std::unique_ptr<CEntryView> view_;
  std::unique_ptr<EntryFrameView> frameView_;
  std::unique_ptr<EntryChildWindowHost> childHost_;
  std::unique_ptr<QtChildWindowFactory> childFactory_;
  std::unique_ptr<IChildWindowFactory> multiFactory_;
  std::unique_ptr<ChildWindows> windows_;
  // The folder picker and the other common dialogs (made with the entry form).
  std::unique_ptr<QtCommonDialogs> commonDialogs_;
  std::unique_ptr<QtEntryPickers> pickers_;
  std::unique_ptr<QtQsoEditDialog> editDialog_;
  std::unique_ptr<QtOfflineEntryDialog> offlineDialog_;
  std::unique_ptr<CMainFrame> frame_;
  CEntryForm* form_ = nullptr;  // owned by the frame
  QtDesktopOpener opener_;
  PosixProcessStarter starter_;
  std::unique_ptr<ProgramOtherCommands> other_;
};

}  // namespace qbx
