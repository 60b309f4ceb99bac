// The colour sections ([QSOWinColor], [PartColor], [MainColor], [TextColor], [RTTYColor],
// [SO2RColor], [GraphColor]) and the windows' own [Font] keys.
#include "settings/catalogue/SettingsRows.h"

namespace qbx::settings_rows {

void AddColourSettings(Builder& b) {
  // In reading order, which interleaves the sections.
#define S colours.qsoWinColor
  b.Section("QSOWinColor");
  COLOUR(Dialog, kSystemWindowColour);
  INT(System, 1);
#undef S
#define S colours.partColor
  b.Section("PartColor");
  INT(User, 0);
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  INT(FocusColorON, 0);
#undef S
#define S colours.textColor
  b.Section("TextColor");
  COLOUR(QSO, MakeColorRef(230, 230, 230));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(Dupe, MakeColorRef(255, 0, 0));
  COLOUR(Freq, MakeColorRef(20, 20, 255));
  COLOUR(Clock, MakeColorRef(0, 64, 0));
#undef S
#define S colours.rttyColor
  b.Section("RTTYColor");
  COLOUR(Char, kSystemWindowTextColour);
  COLOUR(MyCall, MakeColorRef(0, 0, 250));
  COLOUR(Partial, MakeColorRef(250, 0, 0));
  COLOUR(OtherBand, MakeColorRef(0, 250, 0));
  COLOUR(Call, MakeColorRef(66, 0, 183));
  COLOUR(Dupe, MakeColorRef(150, 150, 150));
#undef S
#define S colours.qsoWinColor
  b.Section("QSOWinColor");
  COLOUR(NewMulti, MakeColorRef(0, 255, 255));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(WPM, MakeColorRef(128, 128, 64));
#undef S
#define S colours.textColor
  b.Section("TextColor");
  COLOUR(DIRECTION, MakeColorRef(255, 0, 0));
  COLOUR(DIRECTIONRight, MakeColorRef(0, 0, 250));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(FindPartial, MakeColorRef(150, 255, 150));
  COLOUR(FocusEditBox, MakeColorRef(211, 237, 251));
#undef S
#define S colours.so2rColor
  b.Section("SO2RColor");
  COLOUR(Rig1, MakeColorRef(0, 0, 250));
  COLOUR(Rig2, MakeColorRef(0, 250, 0));
  COLOUR(Stereo, MakeColorRef(0, 128, 128));
#undef S
#define S colours.qsoWinColor
  b.Section("QSOWinColor");
  COLOUR(BoldCall, MakeColorRef(243, 152, 0));
#undef S
#define S colours.mainColor
  b.Section("MainColor");
  COLOUR(BtnSel, MakeColorRef(150, 255, 150));
  COLOUR(SmeterV, MakeColorRef(255, 16, 16));
  COLOUR(thisMonth, MakeColorRef(30, 30, 200));
#undef S
}

// The colour keys the windows read themselves (the rate graph, the band maps and frequency
// list, the QTC windows, the end timer); the colour dialog writes all but the last two.
void AddWindowColourSettings(Builder& b) {
  b.Section("GraphColor");
  b.Colour("Nor", kSystemWindowTextColour, nullptr);
  b.Colour("Time", MakeColorRef(10, 250, 10), nullptr);
  b.Colour("Total", MakeColorRef(10, 10, 250), nullptr);
  b.Colour("Ref", MakeColorRef(100, 100, 100), nullptr);
  b.Section("QSOWinColor");
  b.Colour("QTC", MakeColorRef(60, 240, 120), nullptr);
  b.Colour("Dupe", MakeColorRef(160, 160, 160), nullptr);
  b.Colour("Call", MakeColorRef(255, 255, 0), nullptr);
  b.Colour("VFO", MakeColorRef(0, 0, 255), nullptr);
  b.Colour("MyFreq", MakeColorRef(0, 255, 0), nullptr);
  b.Colour("Ruler", MakeColorRef(150, 250, 10), nullptr);
  b.Colour("MyInput", MakeColorRef(124, 96, 53), nullptr);
  b.Colour("Freshness", MakeColorRef(90, 90, 90), nullptr);
  b.Section("RTTYColor");
  b.Colour("QTCErr", MakeColorRef(244, 250, 37), nullptr);
  b.Section("TextColor");
  b.Colour("EndTimer", MakeColorRef(0, 255, 0), nullptr);
}

// The font families of the windows that read their own [Font] keys (the others are with
// their windows above): face, size in pixels at 96 dots per inch, italic, weight.
void AddWindowFontSettings(Builder& b) {
  b.Section("Font");
  struct Family {
    const char* name;
    const char* face;
    int size;  // 0: the family has no size key
  };
  for (const Family& f : {Family{"Timer", "Century", 48}, {"EndTimer", "Century", 48}, {"BandMap", "Century", 12},
                          {"BandMapSub", "Century", 12}, {"QsoWindow", "Century", 15}, {"Telnet", "Century", 15},
                          {"TelnetButton", "ＭＳ Ｐゴシック", 15}, {"ANTsw", "ＭＳ Ｐゴシック", 0},
                          {"CWButton", "Century", -11}, {"AnalysysBand", "Century", 16},
                          {"Button", "ＭＳ Ｐゴシック", 15}, {"Freq", "Century", 24}, {"List", "Century", 16},
                          {"MMTTY", "Century", 15}, {"MMVARI", "Century", 15}, {"QTC", "Courier New", 11},
                          {"RY4Button", "ＭＳ ゴシック", 12}, {"RYCall", "Arial", 0}, {"SmeterA", "Arial", 16},
                          {"SubOPclient", "ＭＳ Ｐゴシック", 12}, {"SubOPclientCall", "Arial", 0},
                          {"SubOPserver", "ＭＳ Ｐゴシック", 12}, {"SubOPserverCall", "Arial", 0}}) {
    const std::string k = f.name;
    b.Text("Font" + k, f.face, nullptr).Max(30);
    if (f.size != 0) b.Int("Size" + k, f.size, nullptr);
    b.Int("Italic" + k, 0, nullptr);
    b.Int("Weight" + k, 400, nullptr);
  }
  b.Text("FontSubOPcallRST", "Arial", nullptr).Max(30);  // face only
}

// The CW monitor's font size in points from its font command (0: the text follows the
// height of the monitor's box).
void AddCwMonitorFontSettings(Builder& b) {
  b.Section("Font");
  b.Int("SizeCWmon", 0, nullptr);
}

}  // namespace qbx::settings_rows
