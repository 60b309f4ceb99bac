// The RTTY and modem windows' own keys: [RTTY], [MMVARI] and their places under [Settings].
#include "settings/catalogue/SettingsRows.h"

namespace qbx::settings_rows {

// Keys of the RTTY windows, read and written by the windows themselves: the terminal's
// options and place, the 4-button window's and the Now-Call list's places and captions, and
// the switch of the hidden windows (the Now-Call list among them).
void AddRttyWindowSettings(Builder& b) {
  b.Section("RTTY");
  b.Int("TimeStamp", 1, nullptr);
  b.Int("RttyLog", 1, nullptr);
  b.Int("CopyNotepad", 0, nullptr);
  b.Int("CallFontSize", 15, nullptr);
  b.Int("TxFontReduce", 0, nullptr);
  b.Int("HOMEBAND", 6, nullptr);
  b.Text("NQTC", "SRI NO QTC $$", nullptr).Max(255);
  b.Int("RttyBtTransp", 190, nullptr);
  b.Int("RYbtTooltip", 1, nullptr);
  for (const auto& [key, def] : {std::pair{"RYbtBTname1", "DE"}, {"RYbtBTname2", "UR"}, {"RYbtBTname3", "AGN"},
                                 {"RYbtBTname4", "RUNQ"}})
    b.Text(key, def, nullptr).Max(31);
  // The engine behind the RTTY window's MMTTY button: 0 the engine link, 1 fldigi over its
  // XML-RPC port (started from FldigiPath with FldigiArgs when a path is given), its modem
  // name and audio carrier (0 leaves fldigi's).
  b.Int("Fldigi", 0, nullptr).Range(0, 1);
  b.Text("FldigiHost", "127.0.0.1", nullptr).Max(255).EmptyIsDefault();
  b.Int("FldigiPort", 7362, nullptr).Range(1, 65535);
  b.Text("FldigiPath", "", nullptr);
  b.Text("FldigiArgs", "", nullptr);
  b.Text("FldigiMode", "RTTY", nullptr).Max(31);
  b.Int("FldigiCarrier", 0, nullptr).Range(0, 4000);
  b.Section("Settings");
  for (const auto& [key, def] :
       {std::pair{"mmttyleft", 0}, {"mmttytop", 0}, {"mmttyright", 474}, {"mmttybottom", 411}, {"MMTTYwsizex", 474},
        {"MMTTYwsizey", 411}, {"RYbtleft", 10}, {"RYbttop", 10}, {"RYbtright", 75}, {"RYbtbottom", 154},
        {"RYbtsizex", 50}, {"RYbtsizey", 110}, {"RYCallleft", 10}, {"RYCalltop", 10}, {"RYCallright", 151},
        {"RYCallbottom", 139}, {"RYCallsizex", 126}, {"RYCallsizey", 90}})
    b.Int(key, def, nullptr);
}

// The RTTY QTC windows' phrases, button captions and send options ([RTTY]; NQTC stands with
// the RTTY window's keys above). Read by the windows when they need them, written by the QTC
// settings dialog.
void AddRttyQtcSettings(Builder& b) {
  b.Section("RTTY");
  for (const auto& [key, def] :
       {std::pair{"RQTC_QRV", "I AM QRV PSE SEND QTC$$"}, {"RQTC_QRV_BT", "QRV"}, {"RQTC_SENDA", "AGN QTC ALL ALL$$"},
        {"RQTC_SEND", "AGN QTC $q $q $q $$"}, {"RQTC_RDY", "R R R $$"}, {"RQTC_RDY_BT", "R"}, {"RQTC_73", "TNX 73$$"},
        {"RQTC_73_BT", "73"}, {"RQTC_SENDGRP", "GRP NR GRP NR AGN $$"}, {"SQTC_QRV", "CAN YOU RECEIVE MY QTC?$$"},
        {"SQTC_QRV_BT", "U RCV?"}, {"SQTC_QSL", "QSL? $$"}, {"SQTC_QSL_BT", "QSL?"},
        {"SQTC_TNX", "TNX RECEIVED MY QTC 73 $$"}, {"SQTC_TNX_BT", "TNX"},
        {"SQTC_YES", "YES I HAVE QTC. ARE YOU READY TO RECEIVE MY QTC? $$"}, {"SQTC_YES_BT", "YES"}})
    b.Text(key, def, nullptr).Max(255);
  b.Int("SEPA_CHAR", 0, nullptr);
  b.Int("QTC_DSEND", 1, nullptr);
  b.Int("QTC_DSEND_GRP", 1, nullptr);
}

// The multi-mode modem's host window and its settings dialog ([MMVARI]; AFDISP, CALLDISP,
// PTTCW and PTTKenwood stand with the station's keys above), and the window's place. Read
// and written by the window and the dialog themselves.
void AddMmvariSettings(Builder& b) {
  b.Section("MMVARI");
  for (const auto& [key, def] :
       {std::pair{"MODE", 0}, {"AFC", 1}, {"NET", 1}, {"BPF", 0}, {"FFT", 0}, {"FFTWIDTH", 3}, {"CarFreq", 1750},
        {"BASE_CAR", 2210}, {"FDISP", 2}, {"HPF", 0}, {"AFCW", 50}, {"AFCL", 12}, {"RTTY_IIR", 0},
        {"RTTY_FFTtype", 1}, {"DOUT", 16384}, {"ATCT", 25000}, {"ATCL", 15}, {"PTTLOCK", 0}, {"COMFSK", 0},
        {"COMFSKINV", 0}, {"PTTRTS", 1}, {"PTTDTR", 1}, {"SOUNDIN_SEL", -1}, {"SOUNDOUT_SEL", -1}, {"SOUNDIN_CH", 0},
        {"SCANENABLE0", 1}, {"SCANENABLE1", 1}, {"SCANENABLE2", 1}})
    b.Int(key, def, nullptr);
  for (const auto& [key, def] : {std::pair{"RXCLKADJ", "11025"}, {"TXCLKADJ", "0"}})
    b.Text(key, def, nullptr).Max(31);
  for (const auto& [key, def] :
       {std::pair{"COM", "NONE"}, {"MODE_RTTY_NAME", "RTTY"}, {"MODE_PSK31_NAME", "PSK31"}, {"MODE_PSK63_NAME", "PSK63"},
        {"MODE_PSK125_NAME", "PSK125"}, {"MODE_RTTY75_NAME", "RTTY75"}, {"MODE_QPSK63_NAME", "QPSK63"},
        {"MODE_RTTY", "rtty-L"}, {"MODE_PSK31", "bpsk"}, {"MODE_PSK63", "bpsk"}, {"MODE_PSK125", "bpsk"},
        {"MODE_RTTY75", "rtty-L"}, {"MODE_QPSK63", "qpsk-L"}, {"SPEED_RTTY", "45.45"}, {"SPEED_PSK31", "31.25"},
        {"SPEED_PSK63", "62.5"}, {"SPEED_PSK125", "125.0"}, {"SPEED_RTTY75", "75"}, {"SPEED_QPSK63", "62.5"},
        {"SCANSTART", "14.075"}, {"SCANEND", "14.110"}, {"SCANSTEP", "2.5"}, {"SCANPERIOD", "1.5"},
        {"SCANSTART1", "21.075"}, {"SCANEND1", "21.110"}, {"SCANSTEP1", "2.5"}, {"SCANSTART2", "28.075"},
        {"SCANEND2", "28.110"}, {"SCANSTEP2", "2.5"}})
    b.Text(key, def, nullptr).Max(63);
  b.Section("Settings");
  for (const auto& [key, def] : {std::pair{"mmvarileft", 0}, {"mmvaritop", 0}, {"mmvariright", 830}, {"mmvaribottom", 205}})
    b.Int(key, def, nullptr);
}

// The modem's decoder windows ([MMVARI]; read and written by the windows themselves; the scan's
// ranges and period stand with the host's keys above): the rows' height, the multi-mode rows'
// switches and modes, and the two windows' places.
void AddMmvariMultiSettings(Builder& b) {
  b.Section("MMVARI");
  b.Int("LINE_HEIGHT", 18, nullptr);
  b.Int("LINE_HEIGHT_MM", 18, nullptr);
  for (int i = 0; i < 6; ++i) b.Int("MM_ENABLE" + std::to_string(i), 1, nullptr);
  for (int i = 0; i < 6; ++i) b.Int("MM_VARIMODE" + std::to_string(i), -1, nullptr);
  b.Section("Settings");
  for (const auto& [key, def] :
       {std::pair{"mmvarimleft", 0}, {"mmvarimtop", 0}, {"mmvarimright", 830}, {"mmvarimbottom", 205},
        {"mmvarimmleft", 0}, {"mmvarimmtop", 0}, {"mmvarimmright", 602}, {"mmvarimmbottom", 188}})
    b.Int(key, def, nullptr);
}

}  // namespace qbx::settings_rows
