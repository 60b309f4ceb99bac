/*
 * Builds the chain behind the contest button: the selection host over the view, the setup
 * environment, the dialogs, the selection flow over these three, and the button logic on top. A
 * click first copies the current settings into the environment and then runs the flow. The view's
 * two events lead to the same flow for user-defined contests. After a selection, both paths run
 * the pending recounts, store the serial kind and renew the frame title.
 */
#include "program/wiring/ContestWiring.h"
#include "view/MainFrameLogic.h"

#include <QPushButton>
#include <QTimer>

#include "contest/ContestSelectFlow.h"
#include "contest/ContestSetupState.h"
#include "contest/ContestSetupTable.h"
#include "contest/UserContestLoad.h"
#include "contest/ui/QtContestDialogs.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "scoring/ui/DlgUserFile.h"
#include "view/EntryView.h"
#include "view/EntryViewSelectionHost.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramMultiWindows.h"
#include "program/ProgramScoreWindows.h"
#include "program/wiring/BandPlanWiring.h"
#include "program/wiring/KeyingWiring.h"
#include "program/wiring/ProgramParts.h"
#include "program/wiring/ScoringWiring.h"
#include "windows/ui/CommonDialogsQt.h"
#include "view/ViewMessages.h"
#include "contest/ContestCatalogue.h"
#include "scoring/ScoringComponent.h"
#include "program/wiring/DigitalWiring.h"

namespace qbx {

namespace {

// The open dialog for a user-defined contest file (*.md).
FileDialogRequest UserContestFileRequest() {
  FileDialogRequest request;
  request.save = false;
  request.title = J("読み込むユーザ定義ファイルを指定してください");
  request.filter = "LOG Files(*.md)|*.md|All Files(*.*)|*.*||";
  request.defaultExt = "md";
  return request;
}

}  // namespace

ContestWiring::ContestWiring(ProgramParts& p, BandPlanWiring& bandPlans, KeyingWiring& keying, ScoringWiring& scoring,
                             DigitalWiring& digital)
    : p_(p), scoring_(scoring), digital_(digital) {
  // The command is added before the objects it needs are made. The handler reaches them through
  // this when the command runs, so no command may be run until the constructor has ended.
  p_.commands.Add(frame_cmd::kContestButton, "contest", CommandTable::Always([this] { OnContestButton(); }));
  selectionHost_ = std::make_unique<EntryViewSelectionHost>(*p_.view, &p_.contest, &scoring_.Scoring());
  // The loader keeps a reference to keying, which is not held as a member here, so keying has to
  // outlive the selection host.
  selectionHost_->SetCwMessageFileLoader([&keying] { return keying.LoadCwMessageFile(); });
  selectionHost_->SetMultiWindowReopener([this] { scoring_.MultiWindows().ReopenMultiWindows(); });
  selectionHost_->SetOtherBandSetup([this] { scoring_.ScoreWindows().SetupOtherBandMultiWindow(); });
  selectionHost_->SetMultiCaptionWriter([this](BandCode band) { scoring_.MultiWindows().MultiCaptionDispatch(band); });
  selectionHost_->SetScoreRedraw([this] {
    scoring_.ScoreWindows().RefreshWindows();
    p_.events.scoresRedrawn();
  });
  bandPlans.WireSelectionHost(*selectionHost_);
  selectionHost_->SetRttyQtcButtons([this](int contest) { digital_.EnableRttyQtcButtons(contest); });
  setupEnv_ = std::make_unique<ContestSetupEnv>(ContestSetupEnv{
      p_.ini, p_.box, [this](int) -> std::optional<std::string> {
        const std::optional<std::string> chosen = p_.dialog.Ask(UserContestFileRequest());
        // A cancelled dialog and an empty path both come back as no file. A chosen path is turned
        // from UTF-8 into CP932 for the flow.
        if (!chosen || chosen->empty()) return std::nullopt;
        return Utf8ToCp932(*chosen);
      }});
  // The entity is read through a lambda at each call, while the month colour and the auto-fit
  // value are read once, here.
  ContestDialogServices services{p_.clock,
                                 p_.ini,
                                 p_.box,
                                 [this] { return p_.ini.GetString("MYLOC", "ENTITY", "JA"); },
                                 static_cast<std::uint32_t>(p_.ini.GetInt("MainColor", "thisMonth", 13114910)),
                                 p_.ini.GetInt("Settings", "WindowAutoFit", 1),
                                 {}};
  contestDialogs_ = std::make_unique<QtContestDialogs>(
      services, p_.form, [this](const std::string& startFolder) { ShowUserContestFileChooser(startFolder); });
  // The flow is given the dialogs, the host and the environment by reference. They are made before
  // it and, by the order of the members in the class, destroyed after it.
  selectFlow_ = std::make_unique<ContestSelectFlow>(*contestDialogs_, *selectionHost_, *setupEnv_, p_.folder + "/");
  // The callback does the same three steps as the end of OnLoadUserContest. A step added to one
  // belongs in the other as well.
  contestButton_ = std::make_unique<EntryContestButton>(*p_.view, p_.settings, *selectFlow_,
                                                        [this](const ContestSetupState& state) {
                                                          selectionHost_->RunPendingRecounts();
                                                          p_.contest.SetStoredSerialKind(state.serialKind);
                                                          p_.frame->OnUpdateFrameTitle();
                                                        });
  // Its right click is the view's (the user-contest file chooser).
  if (auto* button = qobject_cast<QPushButton*>(p_.form->Control(kCtlContestName)))
    QObject::connect(button, &QPushButton::clicked, button, [this] { OnContestButton(); });
  // The view's messages: a user contest loaded, the user contest file dialog.
  p_.events.loadUserContest.Subscribe([this](std::int64_t wParam) { OnLoadUserContest(wParam); }, this);
  p_.events.chooseUserContest.Subscribe([this] { ShowUserContestFileDialog(); }, this);
}

// Leaves with the same key, this, that the constructor subscribed with, so the events no longer
// call into a destroyed object.
ContestWiring::~ContestWiring() {
  p_.events.loadUserContest.Leave(this);
  p_.events.chooseUserContest.Leave(this);
}

// The environment is filled anew at each click, because the constructor gave it just the ini, the
// message box and the file dialog. The values have to be in place before the button logic starts
// the flow.
void ContestWiring::OnContestButton() {
  const EntrySettings::CurrentData& cd = p_.settings.entry.currentData;
  setupEnv_->show18 = cd.k1R8MHz == 1;
  setupEnv_->autoTimeSel = cd.AutoTimeSel;
  setupEnv_->cwMsgContest = p_.settings.station.cw.CWMSGCONTEST;
  setupEnv_->qsoWindowMulFlag = cd.QsoWindowMulFlag;
  contestButton_->OnContestButton();
}

void ContestWiring::ShowUserContestFileChooser(const std::string& startFolder) {
  // The chooser runs after the contest button's handler has finished, as its message would.
  QTimer::singleShot(0, p_.form, [this, startFolder] {
    CDlgUserFile chooser(p_.ini, p_.queue, *p_.commonDialogs, startFolder, Utf8ToCp932(p_.folder) + "/", p_.form);
    chooser.exec();
  });
}

void ContestWiring::OnLoadUserContest(std::int64_t wParam) {
  // A value other than 1 leaves the contest as it is.
  if (wParam != 1) return;
  // The flow works on a local copy of the contest state. It must be applied to the view before the
  // recounts and the title, or these would still see the old contest.
  ContestSetupState state = ContestStateOfView(*p_.view, p_.settings);
  selectFlow_->OnLoadUserContest(state, 1);
  ApplyContestStateToView(state, *p_.view, p_.settings);
  selectionHost_->RunPendingRecounts();
  p_.contest.SetStoredSerialKind(state.serialKind);
  p_.frame->OnUpdateFrameTitle();
}

void ContestWiring::ShowUserContestFileDialog() { selectFlow_->ShowUserContestFileDialog(); }

}  // namespace qbx
