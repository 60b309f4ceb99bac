#include "view/ui/ProgramWiring.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/AppStartup.h"
#include "app/AppStartupOs.h"
#include "app/InstanceLock.h"
#include "app/ui/DlgSelinifile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "view/ui/MainFrameFileDialog.h"
#include "view/ui/MainFrameLookupServer.h"

namespace qbx {

namespace {

ViewSettings LoadedSettings(const IniStore& ini) {
  ViewSettings v = DefaultViewSettings();
  LoadSettings(ini, v, true);
  return v;
}

}  // namespace

QuelbrixProgram::QuelbrixProgram(const ProgramPlace& place, IniStore& ini, IMessageBox& box,
                                 IFileDialog& dialog, const IClock& clock)
    : ini_(ini),
      box_(box),
      clock_(clock),
      settings_(LoadedSettings(ini)),
      logHost_([] { QApplication::beep(); }),
      doc_(logHost_, ini, box, dialog, clock, place.folder),
      backup_(doc_, clock, queue_, place.folder),
      documentLog_(doc_, &backup_),
      dupe_(documentLog_, clock, box, [this] { return CurrentDupeSettings(); },
            settings_.entry.currentData.QSOcache),
      contest_([this] { return view_ ? view_->State().contest : settings_.entry.currentData.Multi; }) {
  // The document adds appended QSOs to the cache through the log host.
  dupe_.SetCacheFedByDocument(true);

  EntryServices services;
  services.doc = &documentLog_;
  services.box = &box;
  services.clock = &clock;
  services.ini = &ini;
  services.contest = &contest_;
  services.dupe = &dupe_;
  view_ = std::make_unique<CEntryView>(services, EntryViewSettingsFrom(settings_, ini));
  logHost_.Bind(*view_, dupe_.Cache());
  frameView_ = std::make_unique<EntryFrameView>(*view_);

  form_ = new CEntryForm(*view_);
  const EntrySettings::Column& c = settings_.entry.column;
  form_->SetColumnWidths({c.Line, c.Date, c.Time, c.Call, c.Freq, c.Mode, c.My, c.Ur, c.OpName, c.Dupe, c.Rem});
  frame_ = std::make_unique<CMainFrame>(ini, doc_, *frameView_, *frameView_, box, dialog, form_);

  // A log that can't be read has been reported by the document; a new log starts instead.
  if (place.commandLine.empty() || !doc_.OnOpenDocument(place.commandLine)) doc_.OnNewDocument();
  frame_->OnUpdateFrameTitle();
}

QuelbrixProgram::~QuelbrixProgram() {
  // The frame deletes the form, which detaches itself from the view.
  frame_.reset();
}

void QuelbrixProgram::Show() {
  frame_->show();
  frame_->activateWindow();
  view_->FocusCallBox();
}

DupeSettings QuelbrixProgram::CurrentDupeSettings() const {
  const EntrySettings::CurrentData& cd = settings_.entry.currentData;
  DupeSettings d;
  d.dupeModeOnce = cd.DupeModeOnce;
  d.dupeOnlySameday = cd.DupeOnlySameday;
  d.dupeUtc = cd.DupeUTC;
  d.band18MHz = view_ ? view_->Settings().band18MHz : cd.k1R8MHz;
  return d;
}

int RunQuelbrix(int argc, char** argv) {
  const std::string programPath = argc > 0 && argv[0] ? argv[0] : "quelbrix";
  QApplication app(argc, argv);
  QtMessageBox box;

  if (!EnsureProgramFolder()) {
    box.Show(J("プログラムフォルダを作成できません: ") + Utf8ToCp932(ProgramFolder()), kAppCaption,
             MB_OK | MB_ICONERROR);
    return EXIT_FAILURE;
  }
  const std::string folder = ProgramFolder();

  // The log named on the command line: the whole command-line text.
  std::string commandLine;
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += args[i].toStdString();
  }

  InstanceLock lock(folder);
  AppStartup startup(box, lock, QtIniChoiceDialogRunner(box));
  const StartupDecision decision = startup.Decide({folder, programPath, commandLine, {}});
  if (decision.outcome == StartupOutcome::kRefused) return EXIT_FAILURE;

  IniStore ini(decision.settingsPath);
  const int currentOs = DetectWindowsVersion(ini, CurrentOsVersion());

  RealClock clock;
  QtFileDialog fileDialog;
  int result = EXIT_SUCCESS;
  {
    QuelbrixProgram program({folder, commandLine}, ini, box, fileDialog, clock);
    CMainFrame& frame = program.Frame();
    box.SetParent(&frame);
    fileDialog.SetParent(&frame);

    const std::string socketName =
        decision.names.programName +
        (decision.outcome == StartupOutcome::kSecondInstance ? "1" : "") + ".sock";
    FrameLookupServer lookup(program.FrameView());
    if (!lookup.Listen(JoinPath(folder, socketName))) {
      std::fprintf(stderr, "quelbrix: the link for companion programs is not available (%s)\n",
                   socketName.c_str());
    }

    program.Show();
    if (currentOs == 1) RunUsbKeyerProbe(ini, box);

    // For tests of the whole program: close the main window after the given time.
    if (const char* quitAfter = std::getenv("QUELBRIX_QUIT_AFTER_MS")) {
      QTimer::singleShot(std::atoi(quitAfter), &frame, [&frame] {
        if (frame.isVisible()) std::printf("quelbrix: main window shown\n");
        std::fflush(stdout);
        frame.close();
      });
    }

    result = app.exec();
    lookup.Close();
    box.SetParent(nullptr);
    fileDialog.SetParent(nullptr);
  }
  lock.Release();
  return result;
}

}  // namespace qbx
