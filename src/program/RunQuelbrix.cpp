// main()'s whole program: the program folder, the start-up decision (instance, settings
// file), the program, the link for companion programs and the event loop.
#include <QApplication>
#include <QTimer>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AppStartup.h"
#include "app/AppStartupOs.h"
#include "app/InstanceLock.h"
#include "app/ui/DlgSelinifile.h"
#include "keying/Usbif4cw.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/QtMessageBox.h"
#include "program/ModuleReport.h"
#include "program/ProgramTestSwitches.h"
#include "program/ProgramWiring.h"
#include "view/EntryViewHosts.h"
#include "view/ViewMessages.h"
#include "view/ui/MainFrame.h"
#include "view/ui/MainFrameFileDialog.h"
#include "view/ui/MainFrameLookupServer.h"

namespace qbx {

int RunQuelbrix(int argc, char** argv) {
  const std::string programPath = argc > 0 && argv[0] ? argv[0] : "quelbrix";
  QApplication app(argc, argv);
  QtMessageBox box;

  // A folder that exists but can't be filled (read-only) is used as it is; the start-up says so.
  if (!EnsureProgramFolder() && !IsDirectory(ProgramFolder())) {
    box.Show(J("プログラムフォルダを作成できません: ") + PathForMessage(ProgramFolder()), kAppCaption,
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
#if QBX_TEST_SWITCHES
  AnswerTestMessagesAsAsked(&app);
#endif
  {
    ProgramPlace place{folder, commandLine};
#if QBX_TEST_SWITCHES
    place.prepareKeeper = [](LogBackup& backup) { PrepareKeeperForTests(backup); };
#endif
    QuelbrixProgram program(place, ini, box, fileDialog, clock);
    CMainFrame& frame = program.Frame();
    box.SetParent(&frame);
    fileDialog.SetParent(&frame);

    const std::string socketName =
        decision.names.programName +
        (decision.outcome == StartupOutcome::kSecondInstance ? "1" : "") + ".sock";
    FrameLookupServer lookup(program.FrameView());
    if (std::string why; !lookup.Listen(JoinPath(folder, socketName), &why)) {
      std::fprintf(stderr, "quelbrix: the link for companion programs is not available (%s: %s)\n",
                   socketName.c_str(), why.c_str());
    }

    // The start-up's reading (log, tables, settings) is done: what the allocator keeps of the
    // buffers freed since goes back to the system before the window comes up.
    ::malloc_trim(0);
    program.Show();
    if (ModuleReportAsked()) PrintModuleReport();
    if (currentOs == 1) RunUsbKeyerProbe(ini, box);
#if QBX_TEST_SWITCHES
    TypeTestKeysAsAsked(program);
#endif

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
