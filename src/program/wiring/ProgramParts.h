// What every subsystem of the program works with: the settings file and the common services,
// the view's settings, the message queue and timers, the log document with its backup, dupe
// check and sent numbers; and the view and its windows as they are built (null before). The
// subsystems are not here: a wiring takes the ones built before it by reference and reaches
// the ones built after it through the events.
#pragma once

#include <string>

#include "app/FileDialog.h"
#include "keeper/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtChoosers.h"
#include "platform/ui/QtMessageQueue.h"
#include "platform/ui/QtTimerService.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/DocumentLog.h"
#include "view/EntryViewHosts.h"
#include "view/LogDupeCheck.h"
#include "view/SentNumberContestService.h"
#include "view/ViewTimers.h"
#include "windows/ProgressWindow.h"
#include "windows/ui/ProgressFileDialog.h"
#include "program/wiring/CommandTable.h"
#include "program/wiring/ProgramEvents.h"

class QWidget;

namespace qbx {

struct ProgramPlace;
class CEntryView;
class CEntryForm;
class CMainFrame;
class ChildWindows;
class QtChildWindowFactory;
class QtEntryPickers;
class QtCommonDialogs;

struct ProgramParts {
  ProgramParts(const ProgramPlace& place, IniStore& ini, IMessageBox& box, IFileDialog& dialog, const IClock& clock);
  ProgramParts(const ProgramParts&) = delete;
  ProgramParts& operator=(const ProgramParts&) = delete;

  // The dupe settings the worked-before line reads now.
  DupeSettings CurrentDupeSettings() const;
  // The main frame as the parent of dialogs (null before it is built and after it is gone).
  QWidget* FrameWidget() const;

  IniStore& ini;
  IMessageBox& box;
  IFileDialog& dialog;
  const IClock& clock;
  std::string folder;
  bool logOnCommandLine = false;
  ViewSettings settings;
  QtMessageQueue queue;
  // The one file-progress window of the program.
  QtProgressWindowFactory progressFactory;
  ProgressWindowHolder progress{&progressFactory};
  QtTimerService timers;
  // The font and colour choosers: the place's (tests script them), else Qt's dialogs.
  QtFontChooser qtFontChooser{[this] { return FrameWidget(); }};
  QtColourChooser qtColourChooser{[this] { return FrameWidget(); }};
  IFontChooser& fontChooser;
  IColourChooser& colourChooser;
  EntryLogHost logHost;
  CQuelbrixDoc doc;
  LogBackup backup;
  DocumentLog documentLog;
  LogDupeCheck dupe;
  SentNumberContestService contest;
  ViewTimerState timerState;
  // What the wirings built first tell those built after them.
  ProgramEvents events;
  // The frame's menu and toolbar commands: each wiring adds its own when it is built.
  CommandTable commands;

  // The view and its windows, each set once it is built (the frame and the form are cleared
  // when the frame goes).
  CEntryView* view = nullptr;
  EntryFrameView* frameView = nullptr;
  CEntryForm* form = nullptr;
  CMainFrame* frame = nullptr;
  ChildWindows* windows = nullptr;
  QtChildWindowFactory* childFactory = nullptr;
  QtEntryPickers* pickers = nullptr;
  QtCommonDialogs* commonDialogs = nullptr;
};

}  // namespace qbx
