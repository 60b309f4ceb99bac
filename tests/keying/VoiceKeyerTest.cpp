// The voice keyer with a scripted file player and recorded keying paths: which file a key
// plays, PTT around it, the ways a message ends and the CQ repeat; the per-operator list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeAudio.h"
#include "keying/KeyPath.h"
#include "keying/VoiceKeyer.h"
#include "keying/VoiceOperatorList.h"
#include "keying/VoicePtt.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using Log = std::vector<std::string>;

// Answers the keyer's questions from plain fields that a test sets, and writes each action it is
// told to do as text into the caller's log. That log is held by reference and is the one the PTT
// lambdas write to, so one vector shows PTT and view steps in their true order. The log must
// outlive this object.
struct View : IVoiceKeyerView {
  Log& log;
  explicit View(Log& l) : log(l) {}
  bool IsPhoneMode() const override { return phone; }
  std::string CurrentOperator() const override { return op; }
  bool CqRepeatOn() const override { return repeat; }
  // Clears the flag as well as logging, so a later CqRepeatOn answers false as it would once the
  // repeat is really off.
  void StopCqRepeat() override {
    repeat = false;
    log.push_back("repeat off");
  }
  void RearmCqRepeat() override { log.push_back("timer 5"); }
  void SwitchHeadphoneForTx(int on) override { log.push_back("headphone " + std::to_string(on)); }
  void NotifySo2rWindow() override { log.push_back("so2r"); }
  void FocusAfterCq() override { log.push_back("focus after cq"); }
  void OnVoiceEnded() override { log.push_back("ended"); }
  bool phone = true;
  bool repeat = false;
  std::string op = J("個人局");
};

// Wires a real VoiceKeyer and VoicePtt to scripted ends. Members are built in the order they are
// declared, and each one is used by those below it: ini needs dir, view needs log, and keyer needs
// nearly all. Moving a member up can hand on something not yet built.
struct Rig {
  TempFolder dir;
  IniStore ini{dir.File("q.ini")};
  Log log;
  int cwPort = kCwPortSerial;
  // The port is passed as a lambda and not as a number, so a test can change cwPort while a
  // message is playing.
  VoicePtt ptt{VoicePttPaths{[this] { return cwPort; },
                             [this](bool on) { log.push_back(std::string("serial ptt ") + (on ? "on" : "off")); },
                             [this](bool on) { log.push_back(std::string("usb ptt ") + (on ? "on" : "off")); },
                             [this](bool on) { log.push_back(on ? "wk 18 01" : "wk 18 00"); }}};
  test::ScriptedFilePlayer player;
  ScriptedMessageBox box;
  View view{log};
  VoiceKeyer keyer{{player, ptt, box, ini, view, dir.path()}};

  Rig() {
    // The switch has to be in the ini before ReadSettings runs. The keyer itself was already
    // constructed before this body started.
    ini.WriteInt("WAV", "PlayEnable", 1);
    keyer.ReadSettings();
  }
  std::string File(const std::string& name) {
    // Four bytes are enough because the scripted player decodes nothing; the file only has to
    // exist. dir.File alone builds the path without writing anything.
    dir.Write(name, "RIFF");
    return dir.File(name);
  }
  // The log with the player's calls merged in order is not needed: PTT and view steps.
  Log Take() {
    // Swapping with an empty local clears the log in the same step, so each Take shows only what
    // happened since the one before.
    Log l;
    l.swap(log);
    return l;
  }
};

TEST(VoiceKeyer, PlaysTheFileWithPttAroundIt) {
  Rig r;
  // Written after the constructor's ReadSettings and still expected to play: the file name is
  // looked up when the key is pressed, not kept with the settings.
  r.ini.WriteString("WAV", "F6", r.File("ur.wav"));
  r.keyer.PlayVoiceMessage(6);
  EXPECT_TRUE(r.keyer.IsPlaying());
  EXPECT_TRUE(r.player.playing);
  EXPECT_EQ(r.player.openedPath, r.dir.File("ur.wav"));
  EXPECT_EQ(r.Take(), (Log{"serial ptt on"}));
  // End plays the part of the player's end-of-file notice. PTT must be off before the view hears
  // "ended".
  r.player.End();
  EXPECT_FALSE(r.keyer.IsPlaying());
  EXPECT_EQ(r.Take(), (Log{"serial ptt off", "ended"}));
  EXPECT_EQ(r.player.log, (Log{"open " + r.dir.File("ur.wav"), "play", "stop", "close"}));
  // A late second notice changes nothing.
  r.player.End();
  EXPECT_TRUE(r.Take().empty());
}

TEST(VoiceKeyer, NothingWithoutThePlaySwitchOrOutsidePhone) {
  Rig r;
  r.ini.WriteString("WAV", "F6", r.File("ur.wav"));
  // The first setting is the play switch. Each half of the test leaves just one condition unmet:
  // here the switch is off in phone mode, then the switch is on outside it.
  r.keyer.SetSettings({0, 0, -1, 0});
  r.keyer.PlayVoiceMessage(6);
  r.keyer.SetSettings({1, 0, -1, 0});
  r.view.phone = false;
  r.keyer.PlayVoiceMessage(6);
  EXPECT_TRUE(r.player.log.empty());
  EXPECT_TRUE(r.log.empty());
}

TEST(VoiceKeyer, AnotherKeyStopsCqAndItsRepeat) {
  Rig r;
  r.ini.WriteString("WAV", "F0", r.File("cq.wav"));
  r.ini.WriteString("WAV", "F6", r.File("ur.wav"));
  r.view.repeat = true;
  r.keyer.PlayVoiceMessage(0);
  // Key 0 is the CQ: it moves the headphones and tells SO2R before the transmitter is keyed. Key 6
  // does neither.
  EXPECT_EQ(r.Take(), (Log{"headphone 1", "so2r", "serial ptt on"}));
  r.keyer.PlayVoiceMessage(6);
  // The running CQ is unwound first, with PTT off and headphones back, then the repeat is stopped,
  // and only then is PTT keyed for the new file. The cut-off CQ reports no "ended"; that comes
  // once, for the message that plays out.
  EXPECT_EQ(r.Take(), (Log{"serial ptt off", "headphone 0", "repeat off", "serial ptt on"}));
  EXPECT_EQ(r.player.openedPath, r.dir.File("ur.wav"));
  EXPECT_TRUE(r.player.playing);
  r.player.End();
  EXPECT_EQ(r.Take(), (Log{"serial ptt off", "ended"}));
}

TEST(VoiceKeyer, CqDuringRepeatArmsTheRepeatAfterTheFile) {
  Rig r;
  r.ini.WriteString("WAV", "F0", r.File("cq.wav"));
  r.ini.WriteInt("CurrentData", "FocusAfterCQ", 1);
  // The constructor has already read the settings, so a changed FocusAfterCQ takes effect only
  // after another ReadSettings.
  r.keyer.ReadSettings();
  r.view.repeat = true;
  r.keyer.PlayVoiceMessage(0);
  r.Take();
  r.player.End();
  // The repeat timer is armed after PTT and headphones are back, and "ended" comes last. The timer
  // line appears because repeat is still true when the file ends.
  EXPECT_EQ(r.Take(), (Log{"serial ptt off", "headphone 0", "focus after cq", "timer 5", "ended"}));
  EXPECT_TRUE(r.view.repeat);
}

TEST(VoiceKeyer, AMissingFileIsToldAndPttReleasedAtOnce) {
  Rig r;
  r.ini.WriteString("WAV", "F7", r.dir.File("gone.wav"));
  r.keyer.PlayVoiceMessage(7);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_EQ(r.box.shown()[0].text.rfind("Sound Open error ", 0), 0u);
  EXPECT_NE(r.box.shown()[0].text.find(r.dir.File("gone.wav")), std::string::npos);
  // PTT is keyed before the open is tried, so a failed open has to release it again; otherwise the
  // transmitter would stay on with nothing playing.
  EXPECT_EQ(r.Take(), (Log{"serial ptt on", "serial ptt off", "ended"}));
  EXPECT_FALSE(r.keyer.IsPlaying());

  // A play that fails: told, released at once.
  r.box.Clear();
  r.ini.WriteString("WAV", "F7", r.File("my.wav"));
  // Here the open succeeds and the play fails, so the player has to be closed as well as PTT
  // released. IsOpen below checks that.
  r.player.playError = "busy";
  r.keyer.PlayVoiceMessage(7);
  ASSERT_EQ(r.box.shown().size(), 1u);
  EXPECT_EQ(r.box.shown()[0].text, "MCI_PLAY MCI_NOTIFY error busy");
  EXPECT_EQ(r.Take(), (Log{"serial ptt on", "serial ptt off", "ended"}));
  EXPECT_FALSE(r.player.IsOpen());
}

TEST(VoiceKeyer, EscStopsAndNoLateNoticeIsWaitedFor) {
  Rig r;
  r.ini.WriteString("WAV", "F8", r.File("b4.wav"));
  r.keyer.PlayVoiceMessage(8);
  r.Take();
  r.keyer.StopVoiceMessage();
  EXPECT_EQ(r.Take(), (Log{"serial ptt off", "ended"}));
  EXPECT_FALSE(r.player.playing);
  r.player.End();  // the stopped playback's notice
  EXPECT_TRUE(r.Take().empty());
  // A stop with nothing playing does nothing at all, not even a second "ended".
  r.keyer.StopVoiceMessage();
  EXPECT_TRUE(r.Take().empty());
}

TEST(VoiceKeyer, KeyingPaths) {
  // The PTT log wanted for each port. With kCwPortNone both lists are empty, yet the message still
  // plays and ends.
  struct Case { int port; Log on, off; };
  const Case cases[] = {
      {kCwPortNone, {}, {}},
      {kCwPortSerial, {"serial ptt on"}, {"serial ptt off"}},
      {kCwPortUsb, {"usb ptt on"}, {"usb ptt off"}},
      {kCwPortWinKeyer, {"wk 18 01"}, {"wk 18 00"}},
  };
  for (const Case& c : cases) {
    Rig r;
    r.cwPort = c.port;
    r.ini.WriteString("WAV", "F9", r.File("nr.wav"));
    r.keyer.PlayVoiceMessage(9);
    EXPECT_EQ(r.Take(), c.on) << c.port;
    r.cwPort = kCwPortNone;  // a path changed during the message: the keyed one is released
    r.player.End();
    Log want = c.off;
    want.push_back("ended");
    EXPECT_EQ(r.Take(), want) << c.port;
  }
}

TEST(VoiceKeyer, WhichFileAKeyPlays) {
  Rig r;
  // F0 absent: CQ.WAV in the program folder.
  EXPECT_EQ(r.keyer.ChooseFile(0), JoinPath(r.dir.path(), "CQ.WAV"));
  // Four characters or fewer: nothing.
  r.ini.WriteString("WAV", "F10", "a.wa");
  EXPECT_EQ(r.keyer.ChooseFile(10), "");
  EXPECT_EQ(r.keyer.ChooseFile(11), "");
  // F0 set to empty: CQ switches the headphones and tells SO2R, plays nothing, no switch back.
  r.ini.WriteString("WAV", "F0", "");
  r.keyer.PlayVoiceMessage(0);
  EXPECT_EQ(r.Take(), (Log{"headphone 1", "so2r"}));
  EXPECT_TRUE(r.player.log.empty());

  // Per-operator files: 1 with "個人局" takes the common ones, an operator the list.
  r.ini.WriteString("WAV", "F6", r.File("common.wav"));
  // The second setting chooses per-operator files: 0 never showed the list in the tests above, 1
  // uses it only for a named operator, 2 uses it even for the common one.
  r.keyer.SetSettings({1, 1, -1, 0});
  EXPECT_EQ(r.keyer.ChooseFile(6), r.dir.File("common.wav"));
  r.view.op = "ABC DEF";
  // Key 0 is stored under F05, and the blank in the operator's name becomes an underscore. The F06
  // record belongs to XYZ, so a lookup for ABC DEF must not take it.
  r.dir.Write("opwav.txt", "F05_ABC_DEF\t" + r.dir.File("my cq.wav") + "\r\nF06_XYZ\t/x/other.wav\r\n");
  EXPECT_EQ(r.keyer.ChooseFile(0), r.dir.File("my cq.wav"));
  EXPECT_EQ(r.keyer.ChooseFile(6), "");  // no record for the key
  r.keyer.SetSettings({1, 2, -1, 0});
  r.view.op = J("個人局");
  // F6 still has its common file in the ini, but the list has no record for this operator and
  // there is no falling back.
  EXPECT_EQ(r.keyer.ChooseFile(6), "");  // any other value: the list always
}

TEST(VoiceKeyer, OnlyExactWavExtensionsGoToTheChosenDevice) {
  struct Case { const char* name; int device; };
  // Only the all-lower and all-upper spellings count. "c.Wav" goes to -1 although 3 was chosen, so
  // a comparison that ignores case would break this.
  const Case cases[] = {{"a.wav", 3}, {"b.WAV", 3}, {"c.Wav", -1}, {"d.mp3", -1}};
  for (const Case& c : cases) {
    Rig r;
    r.keyer.SetSettings({1, 0, 3, 0});
    r.ini.WriteString("WAV", "F11", r.File(c.name));
    r.keyer.PlayVoiceMessage(11);
    EXPECT_EQ(r.player.openedDevice, c.device) << c.name;
  }
}

TEST(OperatorVoiceList, Keys) {
  EXPECT_EQ(MakeOperatorVoiceKey(5, "ABC DEF"), "F05_ABC_DEF");
  EXPECT_EQ(MakeOperatorVoiceKey(12, "JA1ZZZ"), "F12_JA1ZZZ");
  // Four characters for "F05_" and the name cut to 255: 300 letters give a key of 259.
  EXPECT_EQ(MakeOperatorVoiceKey(5, std::string(300, 'A')).size(), 4u + 255u);
}

TEST(OperatorVoiceList, LinesReadWithBlanksInPathsAndAnyLineEnd) {
  // The lines differ on purpose: a tab with CR LF, a doubled CR, a blank as separator followed by
  // an empty line, and a last line with no end. Only the first blank or tab separates, so "my
  // files" stays whole, and the empty line adds no record.
  const auto r = ParseOperatorVoiceList("F05_A\tC:\\my files\\cq.wav\r\nF06_A\t/b.wav\r\r\nF07_A /c.wav\n\nF08_A\t/d.wav");
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].key, "F05_A");
  EXPECT_EQ(r[0].path, "C:\\my files\\cq.wav");
  EXPECT_EQ(r[1].path, "/b.wav");
  EXPECT_EQ(r[2].path, "/c.wav");
  EXPECT_EQ(r[3].path, "/d.wav");
}

TEST(OperatorVoiceList, RegisterKeepsTheOthersAndSurvivesBlanks) {
  TempFolder dir;
  ScriptedMessageBox box;
  // Slots count from F05: slot 0 is written as F05, slot 1 as F06 and slot 3 as F08. Empty slots
  // write no line.
  std::array<std::string, kVoiceKeyCount> a{};
  a[0] = "/sound/my cq.wav";
  a[3] = "/sound/b4 me.wav";
  // First registration of all: told, then made.
  ASSERT_TRUE(RegisterOperatorVoiceFiles(dir.path(), "ABC DEF", a, box));
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("ファイルopwav.txtが開けませんでした"));
  EXPECT_EQ(*ReadWholeFile(dir.File("opwav.txt")), "F05_ABC_DEF\t/sound/my cq.wav\r\nF08_ABC_DEF\t/sound/b4 me.wav\r\n");

  std::array<std::string, kVoiceKeyCount> x{};
  x[1] = "/x/ur x.wav";
  ASSERT_TRUE(RegisterOperatorVoiceFiles(dir.path(), "XYZ", x, box));
  // A again with other files: only the new set, at the end; XYZ's line byte for byte.
  a[0] = "/sound/new cq.wav";
  a[3] = "";
  ASSERT_TRUE(RegisterOperatorVoiceFiles(dir.path(), "ABC DEF", a, box));
  EXPECT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(*ReadWholeFile(dir.File("opwav.txt")), "F06_XYZ\t/x/ur x.wav\r\nF05_ABC_DEF\t/sound/new cq.wav\r\n");

  EXPECT_EQ(FindOperatorVoiceFile(dir.path(), 0, "ABC DEF"), "/sound/new cq.wav");
  // The lookup takes the key number, not the slot: 8 means F08, which went away when slot 3 was
  // registered empty. LoadOperatorVoiceFiles below works by slot and gives an empty string where
  // there is no record.
  EXPECT_EQ(FindOperatorVoiceFile(dir.path(), 8, "ABC DEF"), std::nullopt);
  EXPECT_EQ(FindOperatorVoiceFile(dir.path(), 6, "XYZ"), "/x/ur x.wav");
  const auto loaded = LoadOperatorVoiceFiles(dir.path(), "ABC DEF");
  EXPECT_EQ(loaded[0], "/sound/new cq.wav");
  EXPECT_EQ(loaded[1], "");
}

}  // namespace
}  // namespace qbx
