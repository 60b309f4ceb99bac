// The keyboard CW window's input (character and line modes, prosigns, the line's limit, stop)
// keyed through the keyer's ring on a virtual clock; the CW monitor's line; the side tone.
#include <gtest/gtest.h>

#include "fakes/RecordingAudioOutput.h"
#include "keying/CwMonitorLine.h"
#include "keying/CwSideTone.h"
#include "keying/KeyboardCwInput.h"
#include "keying/KeyerRig.h"
#include "platform/Cp932.h"
#include "platform/WaveFile.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// ---------------- the ring ----------------

TEST(KeyboardRing, HoldsTheElementCodesOfWhatIsTyped) {
  struct Case {
    // 1 is a dot, 3 a dash and 4 the end of a letter, so C is 31314 and Q is 33134. In the prosign
    // only one 4 appears, at the very end: A (13) and R (131) run together as 131314.
    const char* typed;
    const char* ring;
  } cases[] = {{"CQ", "3131433134"}, {"cq", "3131433134"}, {"^AR", "131314"}, {"^ar", "131314"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    KeyerRig rig;
    KeyboardCwInput input(*rig.keyer);
    // The window is not keying: the ring keeps what is typed.
    for (const char* p = c.typed; *p; ++p) input.TypeChar(static_cast<unsigned char>(*p));
    EXPECT_EQ(rig.keyer->KeyboardRing(), c.ring);
    // In character mode typing goes straight to the ring and leaves the line empty.
    EXPECT_EQ(input.Line(), "");
  }
}

TEST(KeyboardRing, AFullRingTakesNoPartOfACharacter) {
  KeyerRig rig;
  for (int i = 0; i < 200; ++i) rig.keyer->QueueKeyboardCwChar('E');  // "14" each
  const std::string ring = rig.keyer->KeyboardRing();
  // 200 letters need 400 codes. The length must stay below the ring's size and even, since an odd
  // one would mean an E stored without its letter end.
  EXPECT_LT(ring.size(), static_cast<std::size_t>(kKeyboardRingSize));
  EXPECT_EQ(ring.size() % 2, 0u);
}

// C then Q at the keyer's speed (dot 50, dash 152, gap 50, letter end 3 dots), then the PTT
// tail of 10 × 20 ms, however fast they were typed.
constexpr const char* kCqTrace =
    "K+0 P+0 K-152 K+202 K-252 K+302 K-454 K+504 K-554 K+754 K-906 K+956 K-1108 K+1158 K-1208 K+1258 K-1410 P-1810";

TEST(KeyboardCharacterMode, KeysTypedCharactersAtTheKeyerSpeed) {
  KeyerRig rig;
  KeyboardCwInput input(*rig.keyer);
  input.Open();
  input.TypeChar('C');
  // The C's first dash lasts until 152, so Q arrives while it is still being keyed and has to wait
  // in the ring.
  rig.Run(10);
  input.TypeChar('Q');
  rig.Run(5000);
  // Q starts at 754, 200 ms after the key-up at 554: a gap of 50 and a letter end of 150. The same
  // 200 follow the last key-up at 1410, then the tail of 200, so PTT drops at 1810.
  EXPECT_EQ(rig.path.Trace(), kCqTrace);
}

TEST(KeyboardCharacterMode, StopEmptiesTheRing) {
  KeyerRig rig;
  KeyboardCwInput input(*rig.keyer);
  input.Open();
  for (char c : std::string("CQ CQ")) input.TypeChar(static_cast<unsigned char>(c));
  rig.Run(100);
  input.Stop();
  rig.Run(5000);
  // Stop lifts the key in the middle of the first dash, which would have run to 152. PTT still
  // keeps its tail of 200 ms, and nothing of the rest is keyed.
  EXPECT_EQ(rig.path.Trace(), "K+0 P+0 K-100 P-300");
  EXPECT_EQ(rig.keyer->KeyboardRing(), "");
}

TEST(KeyboardCharacterMode, TheWinKeyerIsHandedEachCharacter) {
  CwKeyerSettings s = PlainKeyerSettings();
  s.cwPort = kCwPortWinKeyer;
  KeyerRig rig(s);
  KeyboardCwInput input(*rig.keyer);
  input.Open();
  for (char c : std::string("c^AR")) input.TypeChar(static_cast<unsigned char>(c));
  // The letter is handed over in upper case. The prosign is held back until its second letter and
  // then goes out in one call, as a merge macro.
  EXPECT_EQ(rig.path.calls, (std::vector<std::string>{"WinKeyerSendText(C,0)", "WinKeyerSendText($jAR,0)"}));
}

// ---------------- line mode ----------------

std::string DirectTrace(const std::string& text) {
  // Sends the text on a rig of its own, without the keyboard input, to give the trace that line
  // mode has to match.
  KeyerRig rig;
  rig.keyer->StartCwSend(text, 0);
  rig.Run(10000);
  return rig.path.Trace();
}

TEST(KeyboardLineMode, EnterSendsTheEditedLine) {
  KeyerRig rig;
  KeyboardCwInput input(*rig.keyer);
  input.Open();
  input.SetLineMode(true);
  for (char c : std::string("TEST")) input.TypeChar(static_cast<unsigned char>(c));
  input.Backspace();
  rig.Run(1000);
  EXPECT_EQ(rig.path.Trace(), "");  // nothing goes out before Enter
  // Restarting the trace makes its times count from Enter, as they count from the send in
  // DirectTrace; otherwise the second already run would shift every event.
  rig.path.Start();
  input.Enter();
  EXPECT_EQ(input.Line(), "");
  rig.Run(10000);
  EXPECT_EQ(rig.path.Trace(), DirectTrace("TES"));
}

TEST(KeyboardLineMode, AProsignGoesIntoTheLineAsAMergeMacro) {
  KeyerRig rig;
  KeyboardCwInput input(*rig.keyer);
  input.SetLineMode(true);
  for (char c : std::string("E^AR")) input.TypeChar(static_cast<unsigned char>(c));
  // The window was not opened here: the line collects text without it.
  EXPECT_EQ(input.Line(), "E$jAR");
}

TEST(KeyboardLineMode, EnterWhileTheKeyerIsBusyKeepsTheLine) {
  KeyerRig rig;
  KeyboardCwInput input(*rig.keyer);
  input.Open();
  input.SetLineMode(true);
  // This message keeps the keyer busy, so the first Enter must neither send nor clear the line.
  rig.keyer->StartCwSend("EEE", 1);
  for (char c : std::string("TEST")) input.TypeChar(static_cast<unsigned char>(c));
  input.Enter();
  EXPECT_EQ(input.Line(), "TEST");
  // Time enough for the first message and its tail to end, so that the second Enter finds the
  // keyer free.
  rig.Run(3000);
  rig.path.Start();
  input.Enter();
  EXPECT_EQ(input.Line(), "");
  rig.Run(10000);
  EXPECT_EQ(rig.path.Trace(), DirectTrace("TEST"));
}

TEST(KeyboardLineMode, ALineOfTheLongestLengthTakesTheNextCharacterInPlaceOfItsLast) {
  KeyerRig rig;
  KeyboardCwInput input(*rig.keyer);
  input.SetLineMode(true);
  // Fills the line to its limit. B then replaces the last A and C replaces B, so the length holds
  // and the character before C is still an A.
  for (std::size_t i = 0; i < KeyboardCwInput::kMaxLine; ++i) input.TypeChar('A');
  input.TypeChar('B');
  input.TypeChar('C');
  EXPECT_EQ(input.Line().size(), KeyboardCwInput::kMaxLine);
  EXPECT_EQ(input.Line().back(), 'C');
  EXPECT_EQ(input.Line()[KeyboardCwInput::kMaxLine - 2], 'A');
}

// ---------------- the CW monitor ----------------

struct MonitorRig {
  explicit MonitorRig(int boxWidth, bool winKeyer = false) {
    // Every byte measures 10 pixels, so a test can work out what fits by counting. The second
    // callback keeps the text last shown.
    line.Attach({[](const std::string& t) { return static_cast<int>(t.size()) * 10; },
                 [this](const std::string& t) { shown = t; }});
    line.SetBoxWidth(boxWidth);
    line.SetWinKeyerPath([winKeyer] { return winKeyer; });
  }
  void Echo(const std::string& text) {
    for (char c : text) line.AppendCwMonitorChar(c);
  }
  CwMonitorLine line;
  std::string shown;
};

TEST(CwMonitor, BracketsEachMessage) {
  struct Case {
    const char* name;
    bool winKeyer;
    // The software keyer's echo ends in ^, which turns into the closing bracket. The WinKeyer case
    // has no such mark, so the bracket is added when the next message is marked.
    const char* first;  // the echo of the first message
  } cases[] = {{"software keyer: the end mark closes", false, "CQ^"},
               {"WinKeyer: the next message closes", true, "CQ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonitorRig m(1000, c.winKeyer);
    m.line.MarkCwMonitorMessage("*");
    m.Echo(c.first);
    m.line.MarkCwMonitorMessage("*");
    m.Echo("T`E_");
    // The backquote and the underscore in the echo are both shown as blanks.
    EXPECT_EQ(m.shown, "[CQ] [T E ");
  }
  MonitorRig m(1000, true);
  // An end mark closes the line on the WinKeyer path too, even with no bracket open.
  m.Echo("AB^");
  EXPECT_EQ(m.shown, "AB]");
  // An empty text clears the line instead of opening a message.
  m.line.MarkCwMonitorMessage("");
  EXPECT_EQ(m.shown, "");
}

TEST(CwMonitor, DropsCharactersFromTheLeftToFitTheBox) {
  MonitorRig wide(100);  // 10 pixels a character: under 90 pixels, at most 8 characters
  // Twelve characters measure 120 pixels; four go from the left to leave 80.
  wide.Echo("ABCDEFGHIJKL");
  EXPECT_EQ(wide.shown, "EFGHIJKL");
  // Not even one character fits, so the line must end up empty.
  MonitorRig narrow(9);
  narrow.Echo("AB");
  EXPECT_EQ(narrow.shown, "");
}

TEST(CwMonitor, NothingIsCollectedWithoutAWindow) {
  CwMonitorLine line;
  // No window was attached, so both calls must leave the line untouched.
  line.MarkCwMonitorMessage("*");
  line.AppendCwMonitorChar('A');
  EXPECT_FALSE(line.IsCwMonitorOpen());
  EXPECT_EQ(line.Line(), "");
}

// Passes the keyer's two monitor calls to a real monitor line and leaves the rest to the recording
// view. It keeps a reference, so the line must outlive it.
class MonitorKeyerView : public RecordingKeyerView {
 public:
  explicit MonitorKeyerView(CwMonitorLine& line) : line_(line) {}
  void MarkCwMonitorMessage(const std::string& text) override { line_.MarkCwMonitorMessage(text); }
  void AppendCwMonitorChar(char c) override { line_.AppendCwMonitorChar(c); }

 private:
  CwMonitorLine& line_;
};

TEST(CwMonitor, ShowsWhatTheKeyerSends) {
  KeyerRig rig;
  MonitorRig m(1000);
  MonitorKeyerView view(m.line);
  rig.keyer->SetView(&view);
  rig.keyer->StartCwSend("CQ TEST", 1);
  rig.Run(10000);
  // The test sends no end mark itself: the closing bracket shows that the keyer does.
  EXPECT_EQ(m.shown, "[CQ TEST]");
}

// ---------------- the side tone ----------------

std::string Le32(std::uint32_t v) {
  // Writes the low byte first, as wave files need: 22050 is 0x5622 and becomes 22 56 00 00.
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

std::string WaveBytes(const std::string& samples) {
  // The lengths of 4 are needed because these literals contain zero bytes, at which a plain
  // conversion would stop. The four parts make the 16 bytes announced for the fmt chunk: PCM, one
  // channel, 22050 samples and bytes a second, one byte a frame, 8 bits.
  const std::string fmt = std::string("\x01\x00\x01\x00", 4) + Le32(22050) + Le32(22050) + std::string("\x01\x00\x08\x00", 4);
  const std::string body = "WAVE" + std::string("fmt ") + Le32(16) + fmt + "data" + Le32(static_cast<std::uint32_t>(samples.size())) + samples;
  // The RIFF size counts what follows it, from "WAVE" to the last sample.
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(WaveFile, ReadsFormatAndSamplesAndRefusesBrokenFiles) {
  const std::string good = WaveBytes("\x80\x90\xA0");
  auto wave = ParseWaveFile(good);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->format, (AudioFormat{22050, 1, 8}));
  // Three samples make an odd data chunk with no pad byte behind it, which must be accepted.
  EXPECT_EQ(wave->samples.size(), 3u);
  // In turn: one sample byte short of the stated size, a tag alone, nothing at all, and a wrong
  // tag.
  for (const std::string& bad : {good.substr(0, good.size() - 1), std::string("RIFF"), std::string(),
                                 "RIFX" + good.substr(4)}) {
    EXPECT_FALSE(ParseWaveFile(bad));
  }
}

TEST(SideTone, SoundsFromKeyDownToKeyUpAndRewinds) {
  KeyerRig rig;
  TempFolder folder;
  folder.Write("cw_tone.wav", WaveBytes(std::string(100, '\x80')));
  RecordingAudioOutput output(rig.clock);
  CwSideTone tone(output, rig.box);
  ASSERT_EQ(tone.InitCwToneMonitor(folder.path()), 1);
  CwKeyerSettings s = PlainKeyerSettings();
  s.beep = 1;
  // The tone is handed over when a keyer is built, so this test makes its own on the rig's clock
  // and services, with beep on.
  CwKeyer keyer(CwKeyerServices{rig.timers, rig.viewTimers, rig.queue, rig.box, rig.path, &tone}, s);
  // Moves the clock to 1000 so that the times in the notes are distinct from zero; the notes made
  // so far are then cleared.
  rig.timers.Advance(1000);
  output.notes.clear();
  keyer.StartKeyboardCw();
  keyer.QueueKeyboardCwChar('E');
  rig.timers.Advance(5000);
  // E is a single dot of 50 ms. The rewind comes with the stop, so the next tone begins at the
  // start of the samples.
  EXPECT_EQ(output.notes, "loop@1000 stop@1050 rewind@1050");
  EXPECT_TRUE(rig.box.shown().empty());
}

TEST(SideTone, AMissingFileWarnsOnceAndPlaysNothing) {
  KeyerRig rig;
  TempFolder folder;
  RecordingAudioOutput output(rig.clock);
  CwSideTone tone(output, rig.box);
  EXPECT_EQ(tone.InitCwToneMonitor(folder.path()), 0);
  ASSERT_EQ(rig.box.shown().size(), 1u);
  EXPECT_EQ(rig.box.shown()[0].text, J("CWのモニタ音(CW_TONE.WAV)が開けません"));
  // After the failed load both calls must do nothing, not even touch the output.
  tone.Start();
  tone.StopAndRewind();
  EXPECT_EQ(output.notes, "");
}

}  // namespace
}  // namespace qbx
