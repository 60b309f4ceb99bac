// The two timer windows and the end-time dialog on their own: what the 10-minute window paints
// and what its pop-up switches, the end timer's two lines, colours and repaints on its own
// timers, and the fields the dialog stores for local and UTC entries.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QMenu>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>

#include "fakes/ScriptedChoosers.h"
#include "keying/CqRepeatState.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/ScopedZone.h"
#include "support/TempFolder.h"
#include "tools/EndTimer.h"
#include "tools/ui/Dlg10mTimer.h"
#include "tools/ui/DlgDateTime.h"
#include "tools/ui/DlgEndTimer.h"

namespace qbx {
namespace {

// Builds an instant in seconds from UTC fields, so the expected times do not depend on the process
// time zone that the tests override.
std::int64_t Utc(int y, int mo, int d, int h, int mi, int s = 0) {
  TimeFields f;
  f.year = y; f.month = mo; f.day = d; f.hour = h; f.minute = mi; f.second = s;
  return UtcFieldsToInstant(f);
}

// Texts come in menu order, so an index checked here is also the index used with actions() to
// trigger the item.
std::vector<std::string> ItemTexts(QMenu* menu) {
  std::vector<std::string> texts;
  for (QAction* a : menu->actions()) texts.push_back(a->text().toStdString());
  return texts;
}

// ---- the 10-minute window ----

class TenMinuteWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    TenMinuteWindowLinks l;
    l.ini = &ini;
    // The band is cleared after the reading is taken, so a stopped countdown changes the fixture's
    // own state during a paint, and the test can see it there.
    l.reading = [this] {
      const TenMinuteReading r = TenMinuteTimerText(minutes, seconds, band);
      if (!r.running) band.clear();
      return r;
    };
    // Rule and warn are handed out as references, so a pop-up command writes straight into the
    // fixture's integers.
    l.rule = [this]() -> int& { return rule; };
    l.warn = [this]() -> int& { return warn; };
    l.clear = [this] {
      minutes = seconds = 0;
      band.clear();
      ++clears;
    };
    l.fontCommand = [this] { ++fontCommands; };
    window = std::make_unique<CDlg10mTimer>(nullptr, std::move(l));
    window->resize(200, 80);
  }
  // grab() renders the widget into a pixmap without showing it, which runs the paint code that the
  // Painted... getters report on.
  void Paint() { (void)window->grab(); }

  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  int minutes = 0, seconds = 0, rule = 0, warn = 1, clears = 0, fontCommands = 0;
  std::string band;
  // Declared last so that it is destroyed first, while the store and the counters its links point
  // to still exist.
  std::unique_ptr<CDlg10mTimer> window;
};

TEST_F(TenMinuteWindow, RedWhileRunningBlueWithoutBandWhenStopped) {
  minutes = 9, seconds = 59, band = "7MHz";
  Paint();
  // The minutes are padded to two places, so 9 minutes 59 seconds starts with a space, and the
  // band follows the time after another one.
  EXPECT_EQ(window->PaintedText().toStdString(), " 9:59 7MHz");
  EXPECT_EQ(window->PaintedColour(), QColor(255, 0, 0));
  minutes = 0, seconds = 0;
  Paint();
  EXPECT_EQ(window->PaintedText().toStdString(), " 0:00 ");
  EXPECT_EQ(window->PaintedColour(), QColor(0, 0, 255));
  EXPECT_EQ(band, "");  // the stopped countdown let go of its band
}

TEST_F(TenMinuteWindow, PopupSwitchesInMemoryAndWritesTheWarningFlagAsItOpens) {
  minutes = 4, band = "14MHz";
  std::unique_ptr<QMenu> menu(window->BuildPopup());
  EXPECT_EQ(ItemTexts(menu.get()), (std::vector<std::string>{"起点をバンド切替後の初回QSOにする(JARL規定)", "警告をやめる",
                                                             "タイマークリア", "ﾌｫﾝﾄ変更"}));
  // The default of -1 tells a missing key from a stored 0. Building the menu has already written
  // warn, which starts at 1.
  EXPECT_EQ(ini.GetInt("CurrentData", "Timer10mWarn", -1), 1);

  window->OnPopupCommand(kCmdTenMinuteRule);
  window->OnPopupCommand(kCmdTenMinuteWarn);
  EXPECT_EQ(rule, 1);
  EXPECT_EQ(warn, 0);
  // The rule is never written; the flag waits for the next pop-up.
  EXPECT_EQ(ini.GetInt("CurrentData", "Timer10mMode", -1), -1);
  EXPECT_EQ(ini.GetInt("CurrentData", "Timer10mWarn", -1), 1);
  // Building the second menu is what stores the flag switched above. The item texts now offer the
  // opposite of the current state.
  menu.reset(window->BuildPopup());
  EXPECT_EQ(ItemTexts(menu.get())[0], "起点をバンド切替前の最終QSOにする");
  EXPECT_EQ(ItemTexts(menu.get())[1], "警告する");
  EXPECT_EQ(ini.GetInt("CurrentData", "Timer10mWarn", -1), 0);

  // "タイマークリア" through the menu's own item.
  menu->actions()[2]->trigger();
  EXPECT_EQ(clears, 1);
  Paint();
  EXPECT_EQ(window->PaintedText().toStdString(), " 0:00 ");
  menu->actions()[3]->trigger();
  EXPECT_EQ(fontCommands, 1);
}

// ---- the end timer ----

class EndTimerWindow : public ::testing::Test {
 protected:
  void Open() {
    EndTimerWindowLinks l;
    l.ini = &ini;
    l.clock = &clock;
    l.cqRepeat = [this]() -> const CqRepeatState* { return &cq; };
    l.voiceExtraTenths = [] { return 0; };
    l.setEndTime = [this] { ++setEndTimes; };
    l.colours = &colours;
    // The window takes ownership of the timer service. The raw pointer is kept beforehand so that
    // the tests can drive it, and it must not be used once the window is gone.
    auto owned = std::make_unique<ManualTimerService>(clock);
    timers = owned.get();
    window = std::make_unique<CDlgEndTimer>(nullptr, std::move(l), std::move(owned));
    window->resize(300, 150);
  }
  void Paint() { (void)window->grab(); }
  // Paints before reading, because the text is what the last paint drew and not a live value.
  std::string Line1() {
    Paint();
    return window->PaintedLine1().toStdString();
  }

  // End times are stored as local fields, so the zone has to be fixed. Tokyo is UTC+9 without
  // summer time.
  ScopedZone zone{"Asia/Tokyo"};
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  // Midnight UTC is 09:00 in Tokyo, so an end stored as 10:00 on this day lies one hour ahead.
  ManualClock clock{Utc(2026, 6, 14, 0, 0)};
  ManualTimerService* timers = nullptr;
  CqRepeatState cq;
  test::ScriptedColourChooser colours;
  int setEndTimes = 0;
  std::unique_ptr<CDlgEndTimer> window;
};

TEST_F(EndTimerWindow, CountsDownThenEndsInBlueAndStopsRepainting) {
  // No keys: the end lies in 1990.
  Open();
  EXPECT_EQ(Line1(), "Ended");
  timers->Advance(1000);
  Paint();
  EXPECT_EQ(window->PaintedColour(), QColor(0, 0, 255));

  // 100 hours ahead (local 2026-06-18 13:00 is 04:00 UTC).
  WriteEndTime(ini, {2026, 6, 18, 13, 0, 0});
  // The first half left the window in its ended state, which has to be dropped before a countdown
  // to the new end can be seen.
  window->ClearEnded();
  // Advancing the timers by 1000 ms also moves this clock by a second. Starting one second early
  // makes the tick land on 00:00 UTC, four days and four hours before the end, hence 100:00:00.
  clock.SetUtc(Utc(2026, 6, 14, 0, 0) - 1);
  timers->Advance(1000);  // the next tick, at 00:00 UTC
  EXPECT_FALSE(window->Ended());
  EXPECT_EQ(Line1(), "100:00:00  ");
  EXPECT_EQ(window->PaintedColour(), QColor(0, 255, 0));  // [TextColor] EndTimer's default

  // Qt ignores update() on a hidden widget, so the window has to be visible, with its events
  // processed, for the repaints it requests itself to be counted.
  window->show();
  QApplication::processEvents();
  clock.SetUtc(Utc(2026, 6, 18, 4, 0) - 1);
  timers->Advance(1000);  // the end itself
  QApplication::processEvents();
  EXPECT_TRUE(window->Ended());
  const int paints = window->PaintCount();
  // Read without Paint(), since a forced grab would draw the text itself and hide whether the tick
  // had asked for a repaint.
  EXPECT_EQ(window->PaintedLine1().toStdString(), "Ended");
  EXPECT_EQ(window->PaintedColour(), QColor(0, 0, 255));
  // Three more seconds pass after the end. An unchanged count shows that the ticks cause no
  // further painting.
  timers->Advance(3000);
  QApplication::processEvents();
  EXPECT_EQ(window->PaintCount(), paints);
}

TEST_F(EndTimerWindow, SecondLineCountsToTheNextCq) {
  Open();
  cq.on = 1;
  cq.repeatsLeft = 2;
  cq.pause = 50;
  // At the next step 500 ms have passed since arming. The pause is 50 tenths, or 5.0 s, so 4.5 s
  // remain, and two repeats left are shown as CQ3.
  cq.armedAtMs = clock.NowMs() + 100 - 500;  // armed 0.5 s before the next 100-ms step
  timers->Advance(100);
  Paint();
  EXPECT_EQ(window->PaintedLine2().toStdString(), "CQ3  4.5s ");
  cq.on = 0;
  timers->Advance(100);
  Paint();
  EXPECT_EQ(window->PaintedLine2().toStdString(), "");
}

TEST_F(EndTimerWindow, PopupSetsTheEndAndChoosesTheTextColour) {
  Open();
  std::unique_ptr<QMenu> menu(window->BuildPopup());
  EXPECT_EQ(ItemTexts(menu.get()), (std::vector<std::string>{"終了時刻設定", "FONT変更", "色変更"}));
  menu->actions()[0]->trigger();
  EXPECT_EQ(setEndTimes, 1);

  // The chooser hands out its answers in the order queued, one for each colour command below.
  colours.answers.push_back(std::nullopt);  // cancelled: nothing changes
  colours.answers.push_back(0x0000FFu);     // red
  window->OnPopupCommand(kCmdEndTimerColour);
  EXPECT_EQ(ini.GetInt("TextColor", "EndTimer", -1), -1);
  window->OnPopupCommand(kCmdEndTimerColour);
  ASSERT_EQ(colours.shown.size(), 2u);
  // The cancelled choice must leave the initial colour at the default: 65280 is 0x00FF00, green.
  EXPECT_EQ(colours.shown[0].initial, 65280u);
  for (std::uint32_t c : colours.shown[0].custom) EXPECT_EQ(c, 0xFFFFFFu);
  EXPECT_EQ(ini.GetInt("TextColor", "EndTimer", -1), 0x0000FF);
  WriteEndTime(ini, {2026, 6, 14, 10, 0, 0});
  EXPECT_EQ(Line1(), " 1:00:00  ");
  // The stored 0x0000FF paints as pure red, so the low byte of the setting is the red part.
  EXPECT_EQ(window->PaintedColour(), QColor(255, 0, 0));
}

// ---- the end-time dialog ----

TEST(DlgDateTime, StartsAtTodayAndTheStoredTimeAndStoresLocalFields) {
  struct Case {
    const char* zone;
    int y, mo, d, h, mi;
    bool utc;
    // The fields expected in the store, in the local time of the case's zone even when the entry
    // was made in UTC.
    EndTimeFields stored;
  };
  // 20:00 UTC is 05:00 the next day in Tokyo, so the date must move with the hour. The Berlin case
  // needs the offset of the chosen date: July gives +2 and 14:00, while the clock's December would
  // give 13:00.
  const Case cases[] = {
      {"Asia/Tokyo", 2026, 3, 7, 12, 0, false, {2026, 3, 7, 12, 0, 0}},
      {"Asia/Tokyo", 2026, 3, 7, 12, 0, true, {2026, 3, 7, 21, 0, 0}},
      {"Asia/Tokyo", 2026, 3, 7, 20, 0, true, {2026, 3, 8, 5, 0, 0}},
      {"Europe/Berlin", 2026, 7, 1, 12, 0, true, {2026, 7, 1, 14, 0, 0}},
  };
  for (const Case& c : cases) {
    // The zone must be in force before the dialog opens and stay so until the stored fields are
    // read back.
    ScopedZone zone(c.zone);
    TempFolder dir;
    IniStore ini(dir.File("quelbrix.ini"));
    ini.WriteInt("EndTimer", "hour", 25);  // out of range: the spin starts at 0
    ini.WriteInt("EndTimer", "min", 45);
    const ManualClock clock(Utc(2026, 12, 31, 20, 0));  // 1 January 2027 in Tokyo
    // The callback takes the place of a user at the dialog. Its return value decides whether the
    // entry is stored, and RunSetEndTime passes the outcome on.
    const bool ok = RunSetEndTime(ini, clock, nullptr, [&](CDlgDateTime& dialog) {
      if (std::string(c.zone) == "Asia/Tokyo") EXPECT_EQ(dialog.DatePicker()->date(), QDate(2027, 1, 1));
      // The picker's text must begin with the full four-digit year, whatever short date format the
      // locale would give.
      EXPECT_EQ(dialog.DatePicker()->text().toStdString().substr(0, 4), dialog.DatePicker()->date().toString("yyyy").toStdString());
      EXPECT_EQ(dialog.HourSpin()->value(), 0);
      EXPECT_EQ(dialog.MinuteSpin()->value(), 45);
      dialog.DatePicker()->setDate(QDate(c.y, c.mo, c.d));
      dialog.HourSpin()->setValue(c.h);
      dialog.MinuteSpin()->setValue(c.mi);
      dialog.UtcBox()->setChecked(c.utc);
      dialog.accept();
      return dialog.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadEndTime(ini), c.stored) << c.zone << " " << c.h;
  }
}

TEST(DlgDateTime, CancelStoresNothing) {
  TempFolder dir;
  IniStore ini(dir.File("quelbrix.ini"));
  const ManualClock clock;
  EXPECT_FALSE(RunSetEndTime(ini, clock, nullptr, [](CDlgDateTime& dialog) {
    dialog.HourSpin()->setValue(12);
    dialog.reject();
    return dialog.result() == QDialog::Accepted;
  }));
  // Neither key exists afterwards, so the hour changed in the dialog before the cancel has not
  // leaked into the store.
  EXPECT_EQ(ini.GetInt("EndTimer", "hour", -1), -1);
  EXPECT_EQ(ini.GetInt("EndTimer", "year", -1), -1);
}

}  // namespace
}  // namespace qbx
