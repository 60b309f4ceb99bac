// Quelbrix: contest logging program. Start-up decides the instance and the settings file,
// then the log document, the main frame and the link for companion programs are wired and
// the event loop runs; the instance lock goes with the process.
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppStartup.h"
#include "app/AppStartupOs.h"
#include "app/InstanceLock.h"
#include "app/QuelbrixDoc.h"
#include "app/ui/DlgSelinifile.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"
#include "view/ui/MainFrame.h"
#include "view/ui/MainFrameFileDialog.h"
#include "view/ui/MainFrameLookupServer.h"
#include "view/ui/MainFramePlaceholderView.h"

int main(int argc, char** argv) {
  using namespace qbx;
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
  auto* view = new MainFramePlaceholderView(ini);  // owned by the frame
  auto doc = std::make_unique<CQuelbrixDoc>(*view, ini, box, fileDialog, clock, folder);
  CMainFrame frame(ini, *doc, *view, *view, box, fileDialog, view);
  box.SetParent(&frame);
  fileDialog.SetParent(&frame);

  // A log that can't be read has been reported by the document; a new log starts instead.
  if (commandLine.empty() || !doc->OnOpenDocument(commandLine)) doc->OnNewDocument();
  frame.OnUpdateFrameTitle();

  const std::string socketName = decision.names.programName +
                                 (decision.outcome == StartupOutcome::kSecondInstance ? "1" : "") +
                                 ".sock";
  FrameLookupServer lookup(*view);
  if (!lookup.Listen(JoinPath(folder, socketName))) {
    std::fprintf(stderr, "quelbrix: the link for companion programs is not available (%s)\n",
                 socketName.c_str());
  }

  frame.show();
  if (currentOs == 1) RunUsbKeyerProbe(ini, box);

  // For tests of the whole program: close the main window after the given time.
  if (const char* quitAfter = std::getenv("QUELBRIX_QUIT_AFTER_MS")) {
    QTimer::singleShot(std::atoi(quitAfter), &frame, [&frame] {
      if (frame.isVisible()) std::printf("quelbrix: main window shown\n");
      std::fflush(stdout);
      frame.close();
    });
  }

  const int result = app.exec();
  lookup.Close();
  doc.reset();
  lock.Release();
  return result;
}
