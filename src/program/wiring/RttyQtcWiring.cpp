/*
 * Connects the RTTY QTC send and receive windows to the child-window factory, the digital
 * component and the command table. Opening goes through the window manager, whose creators store
 * the new window in a QPointer, and the open methods then start work on that pointer. Picked lines
 * reach the receive window through a posted capture, gated by a flag the two windows' code shares
 * with nobody else. The hooks placed in the digital wiring capture this object, so Detach has to
 * run while that wiring still exists.
 */
#include "program/wiring/RttyQtcWiring.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "app/ContestIds.h"
#include "digital/DigitalComponent.h"
#include "digital/RttyWindowActions.h"
#include "digital/ui/QtRttyWindows.h"
#include "dupe/EntityLookup.h"
#include "platform/IniStore.h"
#include "ports/EntityInfo.h"
#include "settings/catalogue/SettingsLoad.h"
#include "tools/QtcTraffic.h"
#include "tools/RttyQtcOperations.h"
#include "tools/RttyQtcSettingsForm.h"
#include "tools/ui/DlgQtcReceive.h"
#include "tools/ui/DlgQtcSend.h"
#include "tools/ui/DlgSetQtcRtty.h"
#include "view/EntryControls.h"
#include "view/EntryText.h"
#include "view/EntryView.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/QtcWiring.h"
#include "program/wiring/ScoringWiring.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

RttyQtcWiring::RttyQtcWiring(ProgramParts& p, QtcWiring& qtc, ScoringWiring& scoring, DigitalWiring& digital)
    : p_(p), scoring_(scoring), digital_(digital), qtc_(qtc) {
  p_.commands.AddAll(Commands(), "rtty qtc", [this](int c) { return OnCommand(c); });
  WireWindows();
}

RttyQtcWiring::~RttyQtcWiring() {
  // The hooks go first, so no button or pick can call back while the windows are being deleted.
  Detach();
  // The windows outlive nothing of the program.
  if (send_) delete send_.data();
  // This window holds a callback that writes capturing_, so it is deleted here, while the members
  // still exist. The QPointer is null if the window has already been destroyed, which prevents a
  // second delete.
  if (receive_) delete receive_.data();
}

CDlgQTCSend* RttyQtcWiring::SendWindow() const { return send_.data(); }
CDlgQTCReceive* RttyQtcWiring::ReceiveWindow() const { return receive_.data(); }
// Needs the flag and a living window: a destroyed window nulls the QPointer, so a flag left true
// does not count.
bool RttyQtcWiring::Capturing() const { return capturing_ && receive_; }

bool RttyQtcWiring::InQtcContest() const { return p_.view && p_.view->State().contest == kContestWaeDxRtty; }

RttyQtcLinks RttyQtcWiring::Links() {
  // The lambdas below capture the ProgramParts object itself through p, so they stay usable after
  // this method returns.
  ProgramParts& p = p_;
  RttyQtcLinks l;
  l.traffic = &qtc_.Traffic();
  l.ini = &p.ini;
  l.box = &p.box;
  l.sendText = [this](const std::string& text) { return digital_.Component().SendRttyText(text); };
  l.expandMacros = [this](const std::string& text, int withNumber, int number) {
    return digital_.Component().ExpandRttyMacros(text, withNumber, number);
  };
  l.stopTx = [this] { digital_.Component().StopRttyTx(); };
  l.beginQtcOnlyEntry = [&p] {
    if (!p.view) return;
    CEntryView& v = *p.view;
    // An empty call box beside a worked-before text takes the call of the last dupe found. This
    // must precede the registration, and the worked-before text is cleared last because this test
    // reads it.
    if (v.BoxText(kCtlCallBox).empty() && !v.WorkedBeforeText().empty())
      v.SetBoxText(kCtlCallBox, p.dupe.LastFound().qso.GetCall());
    v.Registration().RegisterFlaggedQso(1, 0);
    v.Lines().ShowStationStatus("", true);
    v.ClearWorkedBefore();
  };
  l.sameContinent = [this, &p](const std::string& call) {
    EntityInfo info;
    // A call without an entity, or an own continent left blank, counts as a different continent.
    // With own "EU", a call resolved to "EU" gives true and one resolved to "NA" gives false.
    if (scoring_.Entities().LookupEntity(call, 0, info) == -1) return false;
    const std::string& own = p.settings.entry.myLoc.CONTINENT;
    return !own.empty() && info.continent == own;
  };
  l.isInvalidCall = [](std::string_view call) { return IsInvalidCall(call); };
  l.focusEntry = [&p] {
    if (p.view) p.view->FocusCallBox();
  };
  l.repaintScore = [this] { scoring_.ScoreWindows().RefreshWindows(); };
  // Read from the settings file at each call, so a changed mode applies to windows already open.
  l.backupEveryLine = [&p] { return ReadIntSetting(p.ini, "CurrentData", "FSMode") == 1; };
  l.startBackupWorker = [&p] { p.backup.QsoLogged(); };
  return l;
}

void RttyQtcWiring::WireWindows() {
  const auto links = [this](const ChildWindowRequest& request) {
    RttyQtcWindowLinks l;
    l.windows = p_.windows;
    l.qtc = Links();
    l.scaleX = request.scaleX;
    l.scaleY = request.scaleY;
    return l;
  };
  p_.childFactory->SetCreator(ChildWindowId::kQtcSend, [this, links](const ChildWindowRequest& request) -> QWidget* {
    auto* window = new CDlgQTCSend(links(request));
    send_ = window;
    return window;
  });
  p_.childFactory->SetCreator(ChildWindowId::kQtcReceive, [this, links](const ChildWindowRequest& request) -> QWidget* {
    RttyQtcWindowLinks l = links(request);
    l.closed = [this] { capturing_ = false; };
    auto* window = new CDlgQTCReceive(std::move(l));
    receive_ = window;
    return window;
  });
  RttyWindowActions& a = digital_.Windows().Actions();
  a.openQtcSend = [this] { OpenQtcSendWindow(); };
  a.openQtcReceive = [this] { OpenQtcReceiveWindow(); };
  digital_.Component().SetQtcCapture([this] { return PostQtcCapture() == 1; });
  digital_.SetSettingsDialogHooks([this](QDialog& d) { AddSettingsButton(d); }, [this] { RefreshQtcWindowTexts(); });
}

void RttyQtcWiring::Detach() {
  RttyWindowActions& a = digital_.Windows().Actions();
  a.openQtcSend = nullptr;
  a.openQtcReceive = nullptr;
  digital_.Component().SetQtcCapture(nullptr);
  digital_.SetSettingsDialogHooks(nullptr, nullptr);
}

void RttyQtcWiring::OpenQtcSendWindow() {
  if (!p_.windows) return;
  // Closing comes before the contest test, so outside the WAE RTTY contest the button still closes
  // an open window and opens none.
  p_.windows->Close(ChildWindowId::kQtcSend);
  if (!InQtcContest()) return;
  p_.windows->Open(ChildWindowId::kQtcSend);
  if (send_) send_->OpenGroup();
}

void RttyQtcWiring::OpenQtcReceiveWindow() {
  if (!p_.windows) return;
  p_.windows->Close(ChildWindowId::kQtcReceive);
  capturing_ = false;
  if (!InQtcContest()) return;
  p_.windows->Open(ChildWindowId::kQtcReceive);
  if (!receive_) return;
  // Set after Open has filled receive_ and before Start, so picks are accepted from the moment the
  // window starts working.
  capturing_ = true;
  receive_->Start();
}

int RttyQtcWiring::PostQtcCapture() {
  if (!Capturing()) return 0;
  // The window reads the picked line when the capture arrives, after the pick's own message.
  QTimer::singleShot(0, receive_.data(), [this] {
    // Runs from the event loop, so PickedLine is read then and not when the capture was requested.
    // The window is the timer's context object: destroying it first cancels the call, which also
    // covers this object, whose destructor deletes the window.
    if (receive_) receive_->OnQtcCapture(digital_.Component().PickedLine());
  });
  return 1;
}

void RttyQtcWiring::RefreshQtcWindowTexts() {
  if (receive_) receive_->ReloadTexts();
  if (send_) send_->ReloadTexts();
}

void RttyQtcWiring::OnResetQtcWindowPositions() {
  if (!p_.windows) return;
  const std::pair<ChildWindowId, void (RttyQtcWiring::*)()> windows[] = {
      {ChildWindowId::kQtcReceive, &RttyQtcWiring::OpenQtcReceiveWindow},
      {ChildWindowId::kQtcSend, &RttyQtcWiring::OpenQtcSendWindow}};
  for (const auto& [id, open] : windows) {
    // A window that is not open keeps its stored position: with receive open and send closed, just
    // the receive window is reset. The default rectangle is stored before the reopening, and
    // outside the WAE RTTY contest the window stays closed, since the open methods test the
    // contest.
    if (!p_.windows->HasWindow(id)) continue;
    p_.windows->Close(id);
    const ChildWindowSlot& slot = ChildWindowSlotOf(id);
    WriteChildWindowRect(p_.ini, ChildWindowPositionKeys(slot, 0), ChildWindowResetRect(slot), false);
    (this->*open)();
  }
}

std::span<const int> RttyQtcWiring::Commands() {
  static constexpr int kCommands[] = {kCmdResetRttyQtcWindows};
  return kCommands;
}

bool RttyQtcWiring::OnCommand(int command) {
  if (command != kCmdResetRttyQtcWindows) return false;
  OnResetQtcWindowPositions();
  return true;
}

bool RttyQtcWiring::RunQtcSettingsDialog(QWidget* parent) {
  RttyQtcSettingsForm form = LoadRttyQtcSettingsForm(p_.ini);
  // Cancel leaves here before the save, so the settings file stays as it was.
  if (!RunRttyQtcSettingsDialog(form, parent)) return false;
  SaveRttyQtcSettingsForm(p_.ini, form);
  return true;
}

void RttyQtcWiring::AddSettingsButton(QDialog& rttySettings) {
  auto* buttons = rttySettings.findChild<QDialogButtonBox*>();
  if (!buttons) return;
  // ActionRole neither accepts nor rejects the dialog, so the RTTY settings stay open behind the
  // QTC dialog.
  QPushButton* qtc = buttons->addButton(QString::fromUtf8("QTC設定"), QDialogButtonBox::ActionRole);
  qtc->setObjectName("RttyQtcSettings");
  QObject::connect(qtc, &QPushButton::clicked, &rttySettings,
                   [this, dialog = &rttySettings] { RunQtcSettingsDialog(dialog); });
}

}  // namespace qbx
