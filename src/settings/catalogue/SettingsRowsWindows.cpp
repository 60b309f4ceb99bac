// Keys the windows read and write themselves: their places and sizes under [Settings], their
// fonts and colours, the voice and recording files ([SOUND], [WAV]) and the end timer ([EndTimer]).
#include "settings/catalogue/SettingsRows.h"

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"

namespace qbx::settings_rows {

namespace {

std::string RecordingFolderDefault() { return Utf8ToCp932(JoinPath(ProgramFolder(), "WaveFile")); }

}  // namespace

// Keys the multiplier check-list windows read when they are created: their font and the
// colours of plain, worked and information cells.
void AddMultiWindowSettings(Builder& b) {
  b.Section("Font");
  b.Text("FontMulti", "ＭＳ ゴシック", nullptr).Max(30);
  b.Int("SizeMulti", 13, nullptr);
  b.Int("ItalicMulti", 0, nullptr);
  b.Int("WeightMulti", 400, nullptr);
  b.Section("TextColor");
  b.Colour("MultiNor", kSystemWindowTextColour, nullptr);
  b.Colour("MultiQSO", MakeColorRef(180, 180, 180), nullptr);
  b.Colour("MultiInfo", MakeColorRef(0, 0, 255), nullptr);
}

// Keys of the offline continuous entry: its dialog's place and its entry font.
void AddOfflineEntrySettings(Builder& b) {
  b.Section("Settings");
  b.Int("offlineinputleft", 106, nullptr);
  b.Int("offlineinputtop", 73, nullptr);
  b.Int("offlineinputright", 0, nullptr);
  b.Int("offlineinputbottom", 0, nullptr);
  b.Section("Font");
  b.Text("FontOffine", "ＭＳ ゴシック", nullptr).Max(30);
  b.Int("SizeOffine", 16, nullptr);
  b.Int("ItalicOffine", 0, nullptr);
  b.Int("WeightOffine", 400, nullptr);
}

// Keys the score window reads when it is made (its colours) and the target score it shows.
void AddScoreWindowSettings(Builder& b) {
  b.Section("TextColor");
  b.Colour("PointNor", kSystemWindowTextColour, nullptr);
  b.Colour("PointPoint", MakeColorRef(0, 0, 255), nullptr);
  b.Section("CurrentData");
  b.Int("TargetPoint", 0, nullptr);
}

// Keys of the partial-check window and the sub-band dupe window, read and written by the
// windows themselves.
void AddDupeWindowSettings(Builder& b) {
  b.Section("Settings");
  for (const auto& [key, def] : {std::pair{"partleft", 8}, {"parttop", 44}, {"partright", 125}, {"partbottom", 331},
                                 {"subdupeleft", 0}, {"subdupetop", 0}, {"subduperight", 248},
                                 {"subdupebottom", 135}, {"SubDupewsizex", 248}, {"SubDupewsizey", 115}})
    b.Int(key, def, nullptr);
  b.Section("PColumn");
  for (const auto& [key, def] : {std::pair{"Dupe", 20}, {"Call", 90}, {"Number", 40}, {"Freq", 60}, {"Mode", 60},
                                 {"Time", 90}, {"Rem", 90}})
    b.Int(key, def, nullptr);
  // The frequency-list window's column widths ("Index" is written but not read).
  b.Section("QColumn");
  for (const auto& [key, def] : {std::pair{"Dupe", 20}, {"Freq", 150}, {"Call", 80}, {"Mode", 80}, {"Rig", 60},
                                 {"Index", 1}, {"Time", 60}, {"MyCnum", 60}, {"Multi", 60}, {"Rem", 100}})
    b.Int(key, def, nullptr);
  b.Section("Font");
  b.Text("FontPart", "Century", nullptr).Max(30);
  b.Int("SizePart", 15, nullptr);
  b.Int("ItalicPart", 0, nullptr);
  b.Int("WeightPart", 400, nullptr);
  b.Text("FontDisp", "Century", nullptr).Max(30);
  b.Int("SizeDisp", 20, nullptr);
  b.Int("ItalicDisp", 0, nullptr);
  b.Int("WeightDisp", 400, nullptr);
  b.Text("FontDupe", "ＭＳ ゴシック", nullptr).Max(30);
  b.Int("SizeDupe", 16, nullptr);
  b.Int("ItalicDupe", 0, nullptr);
  b.Int("WeightDupe", 400, nullptr);
  b.Section("PartColor");
  b.Colour("Char", MakeColorRef(255, 0, 0), nullptr);
  b.Colour("Back", MakeColorRef(255, 255, 0), nullptr);
  b.Colour("CharOBand", kSystemWindowTextColour, nullptr);
  b.Colour("BackOBand", 0xB3FFB3, nullptr);
  b.Colour("CharSimilar", 0xFA0000, nullptr);
  b.Colour("PckBack", 0xFF9933, nullptr);
  b.Section("Partial");
  b.Int("Headder", 1, nullptr);
  b.Section("RIGOUT");
  b.Text("RTSstatus", "RTS ON", nullptr).Max(63);
  b.Section("Fpath");
  b.Text("ctydat", "", nullptr).Max(259);
  b.Text("partoutcty", "", nullptr).Max(259);
}

// The QSO recorder, the voice memo and the voice keyer's files.
void AddVoiceAndRecordingSettings(Builder& b) {
  b.Section("SOUND");
  b.Int("RecOnOff", 0, nullptr);
  b.Int("RecTime", 20, nullptr).Range(1, 120);
  b.Int("SamplingFreq", 3, nullptr);
  b.Text("RecPath", "", nullptr).DefaultFn(RecordingFolderDefault).Max(259);
  b.Int("ErrorStation", 300, nullptr).Range(0, 2000);
  b.Int("CtrlF2_Time", 2, nullptr);
  b.Section("WAV");
  for (const char* key : {"F0", "F6", "F7", "F8", "F9", "F10", "F11", "F12"}) b.Text(key, "", nullptr).Max(1024);
}

// The keyboard CW window, the CW monitor and the function-key bar.
void AddCwWindowSettings(Builder& b) {
  b.Section("Settings");
  b.Int("cwkeyEnter", 0, nullptr);
  b.Int("CWmonwsizex", 500, nullptr);
  b.Int("CWmonwsizey", 80, nullptr);
  b.Section("Font");
  b.Text("FontCWmon", "Century", nullptr).Max(30);
  b.Int("ItalicCWmon", 0, nullptr);
  b.Int("WeightCWmon", 400, nullptr);
  b.Text("FontFkey", "ＭＳ Ｐゴシック", nullptr).Max(30);
  b.Int("SizeFkey", 11, nullptr);
  b.Int("ItalicFkey", 0, nullptr);
  b.Int("WeightFkey", 400, nullptr);
  b.Section("TextColor");
  b.Colour("Fkey1", MakeColorRef(10, 10, 200), nullptr);
  b.Colour("Fkey2", MakeColorRef(10, 200, 10), nullptr);
  b.Section("CW");
  b.Int("CW_BTN_WIDTH", 30, nullptr).Range(15, 60);
  b.Int("VSCROLL_OFF", 0, nullptr).Range(0, 599);
  b.Section("FKEY");
  static const char* const kPlain[12] = {"記録", "録音", "消去", "CQボタン", "CQ", "UR", "DE", "B4", "NR?", "TU", "MSG1", "MSG2"};
  static const char* const kPlainKeys[12] = {"NOR1", "NOR2", "NOR3", "NOR4", "NOR5", "NOR6",
                                             "NOR7", "NOR8", "NOR9", "NOR10", "NOR11", "NOR12"};
  for (int i = 0; i < 12; ++i) b.Text(kPlainKeys[i], kPlain[i], nullptr).Max(63);
  for (const auto& [key, def] : {std::pair{"CTR2", "再生"}, {"CTR4", "CQ連続"}, {"CTR5", "CQ連続"}, {"CTR6", ""},
                                 {"CTR7", ""}, {"CTR8", ""}, {"CTR9", "リグ設定"}, {"CTR10", ""}, {"CTR11", "MSG3"},
                                 {"CTR12", "MSG4"}})
    b.Text(key, def, nullptr).Max(63);
  b.Text("OTHERS", "Ctrl+C：CW設定、Ctrl+D：速遅切替、Ctrl+H：速く、Ctrl+Y：遅く", nullptr).Max(63);
}

// The SO2R console's client size ([Settings]), in pixels.
void AddSo2rConsoleSettings(Builder& b) {
  b.Section("Settings");
  b.Int("SO2Rwsizex", 440, nullptr);
  b.Int("SO2Rwsizey", 248, nullptr);
}

// The end of the contest ([EndTimer]), local time of the PC; the end timer reads and corrects
// the fields itself (a year before 1990 is taken as 2026, other fields outside their range take
// the default).
void AddEndTimerSettings(Builder& b) {
  b.Section("EndTimer");
  b.Int("year", 1990, nullptr).Range(1990, 9999);
  b.Int("month", 1, nullptr).Range(1, 12);
  b.Int("day", 1, nullptr).Range(1, 31);
  b.Int("hour", 0, nullptr).Range(0, 23);
  b.Int("min", 0, nullptr).Range(0, 59);
  b.Int("sec", 0, nullptr).Range(0, 59);
}

// The CW/phone QTC window's last client size ([Settings]), in pixels.
void AddQtcWindowSettings(Builder& b) {
  b.Section("Settings");
  b.Int("QTCwsizex", 256, nullptr);
  b.Int("QTCwsizey", 300, nullptr);
}

}  // namespace qbx::settings_rows
