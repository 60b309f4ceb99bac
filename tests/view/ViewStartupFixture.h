// The view's start-up and shut-down over a real settings file, log document and backups in a
// scratch program folder, with recording stand-ins for the form, the other subsystems and the
// child windows.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keeper/LogBackup.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "windows/ChildWindows.h"
#include "view/QsoListModel.h"
#include "view/ViewShutdown.h"
#include "view/ViewStartup.h"
#include "view/ViewStartupServices.h"

namespace qbx::test {

// Counts every operation by name; keeps the texts written to each control.
class RecordingStartupForm : public IViewStartupForm {
 public:
  // Also counts operations that have no override here, such as SaveSentExchangeForBand: the base
  // class passes their names to Note.
  std::map<std::string, int> calls;
  // Holds the last text for each control; a later write replaces the earlier one.
  std::map<int, std::string> texts;
  std::vector<int> columns;
  std::vector<BandCode> recounted;  // the bands of RecalcBandPoints, in order
  int keyerSpeed = 25;

  void SetControlText(int ctl, const std::string& text) override { texts[ctl] = text; }
  // The reference to an array of 11 keeps the length in the type, which std::end needs. An
  // override replaces the base's version, so it has to call Note itself to be counted.
  void SetQsoListColumns(const int (&widths)[11]) override {
    columns.assign(std::begin(widths), std::end(widths));
    Note("SetQsoListColumns");
  }
  int KeyerBaseSpeed() const override { return keyerSpeed; }
  void RecalcBandPoints(BandCode band) override {
    recounted.push_back(band);
    Note("RecalcBandPoints");
  }
  // Uses find so that asking adds no entry. An unknown name gives 0, so a misspelt one looks like
  // an operation that was not called.
  int Count(const std::string& name) const {
    auto it = calls.find(name);
    return it == calls.end() ? 0 : it->second;
  }

 protected:
  void Note(const char* operation) override { ++calls[operation]; }
};

// Plays the ports, keyers, country file and network of a station where everything works. A test
// changes a field before the call that asks for it to get a failure. The presence checks and
// SetStationLocator do not go through Note, so Count gives 0 for them.
class RecordingStartupLinks : public IViewStartupLinks {
 public:
  std::map<std::string, int> calls;
  std::vector<std::string> openedPorts;
  bool comPresent = true;
  bool portsOpen = true;
  int usbHandle = 1;
  bool countryFile = true;
  bool ethernet = true;
  std::vector<std::string> locators;

  bool IsComPortPresent(const std::string&) override { return comPresent; }
  bool OpenCwPort(int rig, const std::string& port) override {
    Note("OpenCwPort");
    // Recorded even when portsOpen makes the call fail; rig 1 on "COM3" is kept as "1:COM3".
    openedPorts.push_back(std::to_string(rig) + ":" + port);
    return portsOpen;
  }
  int Usbif4cwOpen(int) override {
    Note("Usbif4cwOpen");
    return usbHandle;
  }
  bool OpenWinKeyerPort(const std::string&) override {
    Note("OpenWinKeyerPort");
    return portsOpen;
  }
  bool OpenCountryFile() override {
    Note("OpenCountryFile");
    return countryFile;
  }
  bool IsEthernetConnected() override { return ethernet; }
  void SetStationLocator(const std::string& gl) override { locators.push_back(gl); }
  int Count(const std::string& name) const {
    auto it = calls.find(name);
    return it == calls.end() ? 0 : it->second;
  }

 protected:
  void Note(const char* operation) override { ++calls[operation]; }
};

// Windows that only record their life.
class FakeChildWindowFactory : public IChildWindowFactory {
 public:
  struct Made {
    // The request is copied but its slot is a pointer, so the slot must still exist when Created
    // reads its id.
    ChildWindowRequest request;
    bool destroyed = false;
  };
  class Window : public IChildWindow {
   public:
    // Keeps an index and not a reference to the entry, because made may move its elements when it
    // grows.
    Window(FakeChildWindowFactory& f, std::size_t index) : f_(f), index_(index) {}
    // Marks the entry and leaves it in made, so a window opened again gets a second entry.
    // Deleting the object without this call leaves it counted as live.
    void DestroyWindow() override { f_.made[index_].destroyed = true; }

   private:
    FakeChildWindowFactory& f_;
    std::size_t index_;
  };

  std::unique_ptr<IChildWindow> CreateChildWindow(const ChildWindowRequest& request) override {
    made.push_back({request, false});
    // The entry is added first, so the new window's index is size() - 1: 0 for the first window.
    return std::make_unique<Window>(*this, made.size() - 1);
  }
  // Counts creations, including windows destroyed since; Live counts those not yet destroyed.
  int Created(ChildWindowId id, int number = 0) const {
    int n = 0;
    for (const Made& m : made)
      if (m.request.slot->id == id && m.request.number == number) ++n;
    return n;
  }
  int Live() const {
    int n = 0;
    for (const Made& m : made) n += m.destroyed ? 0 : 1;
    return n;
  }

  std::vector<Made> made;
};

class FakeChildWindowHost : public IChildWindowHost {
 public:
  bool rigOn = false;
  int focus = 0;
  int freqListFills = 0;
  int otherBandSetups = 0;
  int autoCall = 0;
  double scaleX = 1.0;
  double scaleY = 1.0;
  bool RigControlOn() const override { return rigOn; }
  double ScreenScaleX() const override { return scaleX; }
  double ScreenScaleY() const override { return scaleY; }
  // Band 2 and mode 0 are also what Qso below gives a contact by default.
  BandCode CurrentBand() const override { return 2; }
  ModeCode CurrentMode() const override { return 0; }
  void FocusCallBox() override { ++focus; }
  void RebuildFreqList() override { ++freqListFills; }
  void SetupOtherBandMultiWindow() override { ++otherBandSetups; }
  void SetAutoCallOn() override { ++autoCall; }
  // Slots whose opening at start and after a reset the view takes over; what it was asked.
  std::vector<ChildWindowId> throughView;
  std::vector<ChildWindowId> openedThroughView;
  // Returning false leaves the opening to the caller. With throughView empty, as it is at first,
  // that is the answer for each id.
  bool OpenThroughView(ChildWindowId id, int) override {
    if (std::find(throughView.begin(), throughView.end(), id) == throughView.end()) return false;
    openedThroughView.push_back(id);
    return true;
  }
};

// One process of the program: settings, log, backups, list, windows and the view's parts.
class ViewStartupFixture : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, not of this list: folder comes first
  // because ini, doc and backup take its path, and clock comes before timers.
  ViewStartupFixture()
      : ini(JoinPath(folder.path(), "quelbrix.ini")),
        clock(1720000000),  // 2024-07-03 18:46:40 JST
        timers(clock),
        doc(logHost, ini, box, dialog, clock, folder.path()),
        backup(doc, clock, queue, folder.path()),
        windows(ini, factory, windowHost) {
    // Gives the log a new document before StartView, so tests can also add QSOs without a start.
    doc.OnNewDocument();
  }

  // Start-up and shut-down get the same objects, state included, which is how the exit knows what
  // the start opened. The fields are filled by position, so their order must follow the struct's.
  ViewStartupContext Context(bool logOnCommandLine = false) {
    return ViewStartupContext{ini,   settings, doc,   backup, list, windows, timers, box, dialog,
                              clock, form,     links, state,  folder.path(), logOnCommandLine};
  }

  // The framework's first update.
  void StartView(bool logOnCommandLine = false) {
    startup = std::make_unique<ViewStartup>(Context(logOnCommandLine));
    startup->OnInitialUpdate();
  }
  // Makes a new ViewShutdown for each call, so what a second call knows of the first has to come
  // from the fixture's members.
  void ShutDownView() { ViewShutdown(Context()).OnDestroy(); }

  static CQsoData Qso(const std::string& call, std::int64_t time, BandCode band = 2) {
    CQsoData q;
    q.SetCall(call);
    q.SetTime(time);
    q.SetBand(band);
    q.SetMode(0);
    q.SetSent("599 13");
    q.SetRcvd("599 10");
    return q;
  }
  // Calls end in successive letters and times are 60 s apart: n = 2 gives JA1AAA at start and
  // JA1AAB at start + 60. Keep n to 26, since the next character after 'Z' is no letter. A second
  // call with the same start repeats the same QSOs.
  void AddQsos(int n, std::int64_t start = 1720000000) {
    for (int i = 0; i < n; ++i) doc.AppendQso(Qso("JA1AA" + std::string(1, static_cast<char>('A' + i)), start + i * 60));
  }

  TempFolder folder;
  IniStore ini;
  ManualClock clock;
  ManualTimerService timers;
  TestMessageQueue queue;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  FakeLogHost logHost;
  CQuelbrixDoc doc;
  LogBackup backup;
  QsoListModel list;
  // Declared before windows, as is windowHost, so that both outlive it: members are destroyed in
  // reverse order, and a window writes to the factory when it is destroyed.
  FakeChildWindowFactory factory;
  FakeChildWindowHost windowHost;
  ChildWindows windows;
  RecordingStartupForm form;
  RecordingStartupLinks links;
  ViewSettings settings;
  ViewStartupState state;
  // Empty until StartView; a second StartView replaces the object but keeps the other members as
  // they are.
  std::unique_ptr<ViewStartup> startup;
};

}  // namespace qbx::test
