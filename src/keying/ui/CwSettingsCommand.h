// "CWﾊﾟﾗﾒｰﾀ設定": the CW settings dialog with what its buttons reach; OK stores the settings,
// hands them to the keyer and reopens the keying ports when the path or a port changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "keying/CwSettingsEdit.h"
#include "settings/catalogue/ViewSettings.h"

class QWidget;

namespace qbx {

class CDlgCw;
class CwKeyer;
class CwSideTone;
class IMessageBox;
class IniStore;
struct FileCommandEnv;

// Runs the dialog (tests answer it); true on OK.
using CwDialogRunner = std::function<bool(CDlgCw&)>;
// A sub-dialog that edits the settings in place; true on OK.
using CwSettingsSubDialog = std::function<bool(QWidget*, ViewSettings&)>;

struct CwSettingsLinks {
  IniStore* ini = nullptr;
  IMessageBox* box = nullptr;
  std::string programFolder;
  ViewSettings* settings = nullptr;  // the program's live copy
  CwKeyer* keyer = nullptr;
  CwSideTone* sideTone = nullptr;
  const FileCommandEnv* files = nullptr;  // the CW message file's reads and writes
  std::vector<int> comPorts;              // the system's serial port numbers
  int contest = 0;                        // the view's contest
  std::function<bool()> cwMode;           // the view is in CW now
  // The serial lines' and the USB interface's dialogs.
  CwSettingsSubDialog serialSet, usbSet;
  // The view's CQ repeat pause, and its copies of the S&P Enter keys.
  std::function<void(int tenths)> setCqPause;
  std::function<void(int call, int myRst)> setViewSpKeys;
  // The keying ports: what is open now, and all of them closed and opened again.
  std::function<void(KeyingPortsState&)> openPorts;
  std::function<void()> reopenPorts;
  // The keying paths' copy of the view's state taken again.
  std::function<void()> refreshKeyingState;
  // After OK: the frame title and the view's speed shown again.
  std::function<void()> refreshView;
  QWidget* parent = nullptr;
};

// The paddle and rig 2's break mark as the settings file has them. The view's settings load
// leaves both off at every load (they would wait for the CW settings' OK, leaving a paddle dead
// after every start); the file holds what the CW settings stored last.
void TakeSerialKeyingFlags(const IniStore& ini, ViewSettings& settings);

// The dialog is run by `run`; null runs it modally.
void RunCwSettingsCommand(const CwSettingsLinks& links, const CwDialogRunner& run = {});

}  // namespace qbx
