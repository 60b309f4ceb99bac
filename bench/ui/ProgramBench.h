// The whole program as main() builds it, in a program folder of its own, for the benchmarks of
// what an operator waits for: a log of n QSOs on disk, the shipped entity table, the start-up,
// keys sent to the focused widget.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>
#include <string>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/ScriptedChoosers.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/AudioDevices.h"
#include "platform/AudioFilePlayer.h"
#include "platform/AudioInput.h"
#include "platform/AudioOutput.h"
#include "platform/AudioStream.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "program/ProgramWiring.h"

namespace qbx::bench {

// A contest log of n QSOs (CQ WW-like: calls of many prefixes, zones as the exchange).
inline QsoList ContestLog(int n) {
  static const char* const kPrefixes[] = {"JA", "K", "DL", "UA", "G", "F", "I", "VK", "PY", "LU", "ZS", "BY"};
  QsoList log;
  for (int i = 0; i < n; ++i) {
    CQsoData q;
    const std::string call = std::string(kPrefixes[i % 12]) + std::to_string(i % 10) + static_cast<char>('A' + i / 10 % 26) +
                             static_cast<char>('A' + i / 260 % 26) + static_cast<char>('A' + i / 6760 % 26);
    q.SetCall(call.c_str());
    q.SetTime(1764417600 + i);
    q.SetSent("59925");
    q.SetRcvd(("599" + std::to_string(i % 40 + 1)).c_str());
    q.SetMode(i % 3 == 0 ? kModeSSB : kModeCW);
    q.SetBand(static_cast<BandCode>(3 + i % 6));
    q.SetOperator("JA1ZZZ");
    log.push_back(q);
  }
  return log;
}

class BenchProgram {
 public:
  // The program folder: the settings, the shipped entity table and band plans, the log.
  bool Prepare(const std::string& settings, int qsos) {
    const std::string res = QBX_RES_DIR;
    if (!WriteFileAtomic(folder.File("quelbrix.ini"), settings)) return false;
    if (!CopyFileTo(res + "/DXCC.md", folder.File("dxcc.md"), false)) return false;
    for (const char* plan : {"bandmap_JA.bmf", "bandmap_DX.bmf"})
      if (!CopyFileTo(res + "/" + plan, folder.File(plan), false)) return false;
    log = folder.File("contest.lg8");
    LogHeader header;
    header.entry.contest = kContestCqWwDx;
    header.entry.band = 5;
    const std::optional<std::string> bytes = BuildLogFile(ContestLog(qsos), header, '8');
    return bytes && WriteFileAtomic(log, *bytes);
  }
  // The start-up benchmarks' folder: a 20,000-QSO log and the settings they start with (also
  // the start-up order's, scripts/startup-order.sh).
  bool PrepareStartup() { return Prepare("[CurrentData]\r\nQSOdata24h=0\r\n", 20000); }
  // Builds the program on the log (the work before the first window), then shows it.
  void Build() {
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    ProgramPlace place;
    place.folder = folder.path();
    place.commandLine = log;
    place.audio = &noAudio;
    place.voice = VoiceDevices{&noInput, &noStream, &noVoicePlayer, &noRecordingPlayer, &noDevices,
                               [](const std::string&) { return std::int64_t{1} << 40; }};
    place.fontChooser = &fonts;
    place.colourChooser = &colours;
    place.sockets = sockets;
    program = std::make_unique<QuelbrixProgram>(place, *ini, box, dialog, clock);
  }
  void Show() {
    program->Show();
    QApplication::processEvents();
  }
  void Stop() {
    program.reset();
    ini.reset();
    QApplication::processEvents();
  }

  // A key pressed and released on the focused widget, as the keyboard sends it.
  static void Key(int key, const QString& text = {}) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
  }
  static void Type(const QString& text) {
    for (QChar c : text) Key(c == ' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
    QApplication::processEvents();
  }

  TempFolder folder;
  std::string log;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  test::ScriptedFontChooser fonts;
  test::ScriptedColourChooser colours;
  NullAudioOutput noAudio;
  NullAudioInput noInput;
  NullAudioStreamOutput noStream;
  NullAudioFilePlayer noVoicePlayer, noRecordingPlayer;
  NullAudioDevices noDevices;
  RealClock clock;
  // The telnet sessions' TCP clients (null: Qt Network's).
  ITcpClientFactory* sockets = nullptr;
  std::unique_ptr<IniStore> ini;
  std::unique_ptr<QuelbrixProgram> program;
};

}  // namespace qbx::bench
