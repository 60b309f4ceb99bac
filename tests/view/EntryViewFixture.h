// An entry view on recording components, a log in memory, a manual clock, scripted message
// boxes and a settings file in a fresh folder.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "fakes/MemoryLogDocument.h"
#include "fakes/RecordingEntryServices.h"
#include "fakes/RecordingEntryWindow.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"
#include "view/LogDupeCheck.h"

namespace qbx {

class EntryViewTest : public ::testing::Test {
 protected:
  // Builds the view with the settings (call again after changing them).
  void Make() {
    view.reset();
    dupe = std::make_unique<LogDupeCheck>(doc, clock, box, [this] { return dupeSettings; }, settings.qsoCache);
    ini.SetPath(folder.File("quelbrix.ini"));
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.dupe = dupe.get();
    rec.Fill(s);
    s.station = station;
    s.activeRig = activeRig;
    if (scoring) s.scoring = scoring;
    if (keyer) s.keyer = keyer;
    if (digital) s.digital = digital;
    if (cluster) s.cluster = cluster;
    if (tools) s.tools = tools;
    if (logio) s.logio = logio;
    rec.contest.contest = settings.contest;
    view = std::make_unique<CEntryView>(s, settings);
    view->AttachWindow(&win);
  }
  void SetContest(int n) {
    view->State().contest = n;
    rec.contest.contest = n;
  }
  // Types a text into a box as the operator would.
  void Type(int ctl, const std::string& text) {
    view->OnBoxFocused(ctl);
    view->OnBoxTextChanged(ctl, text);
  }
  CQsoData Qso(const char* call, BandCode band, ModeCode mode, std::int64_t t) {
    CQsoData q;
    q.SetCall(call);
    q.SetBand(band);
    q.SetMode(mode);
    q.SetTime(t);
    q.SetRcvd("599");
    q.SetSent("599");
    return q;
  }

  TempFolder folder;
  IniStore ini;
  ManualClock clock{1700000000};
  ScriptedMessageBox box;
  MemoryLogDocument doc;
  RecordingEntryServices rec;
  RecordingEntryWindow win;
  EntryViewSettings settings;
  DupeSettings dupeSettings;  // what the dupe search reads
  IScoring* scoring = nullptr;  // set: the view scores with it instead of the recording fake
  IKeyer* keyer = nullptr;      // set: the view keys with it instead of the recording fake
  IDigital* digital = nullptr;  // set: the digital link instead of the recording fake
  ICluster* cluster = nullptr;  // set: the frequency list instead of the recording fake
  IContestTools* tools = nullptr;  // set: the QTC traffic instead of the null one
  ILogIO* logio = nullptr;         // set: the log formats' answers instead of the null ones
  std::unique_ptr<LogDupeCheck> dupe;
  std::unique_ptr<CEntryView> view;
  IStation* station = nullptr;           // none: the null station
  const ActiveRig* activeRig = nullptr;  // none: no rig
};

}  // namespace qbx
