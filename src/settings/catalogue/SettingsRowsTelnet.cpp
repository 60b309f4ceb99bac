// The cluster's sections: [TelnetSetting] with the antenna servers and the skimmer scan,
// [TelnetSendBtnName], [TelnetSendBtn], [FreqModeTelnet], [BandMap], [ADIFin], [UDPout], [SubOP].
#include "settings/catalogue/SettingsRows.h"

#include "settings/catalogue/SpotRangeDefaults.h"
#include "settings/catalogue/TelnetButtonDefaults.h"

namespace qbx::settings_rows {

void AddClusterSettings(Builder& b) {
#define S cluster.telnetSetting
  b.Section("TelnetSetting");
  INT(CO_JAONLY, 0);
  INT(CO_JAAREA1, 1);
  INT(CO_JAAREA2, 1);
  INT(CO_JAAREA3, 1);
  INT(CO_JAAREA4, 1);
  INT(CO_JAAREA5, 1);
  INT(CO_JAAREA6, 1);
  INT(CO_JAAREA7, 1);
  INT(CO_JAAREA8, 1);
  INT(CO_JAAREA9, 1);
  INT(CO_JAAREA0, 1);
  INT(CO_NOMYCALL, 0);
  INT(NoDupeONLY, 0);
  INT(CO_AF, 1);
  INT(CO_AS, 1);
  INT(CO_OC, 1);
  INT(CO_NA, 1);
  INT(CO_SA, 1);
  INT(CO_EU, 1);
  INT(CO_NOJA, 1);
  INT(NORIGSET, 0);
  INT(FLIST, 0);
  for (int n = 0; n < 10; ++n) {
    b.Number("Freqoff" + std::to_string(n), "0",
             [](ViewSettings& v, int i) -> double& { return v.cluster.telnetSetting.Freqoff[i]; },
             n);
  }
  INT(CW_WPMSET, 1);
  INT(REMSET, 1);
  INT(Reporter, 1);
  INT(BANDFIL_ENABLE, 0);
  TEXT(BANDFILBTN, "3450000000000000");
#undef S
  // The node each session connects to (its name in the node list), and each session's
  // skimmer scan mode as the window's Scan button reads it.
  b.Text("Host", "", nullptr).Max(127);
  for (int n = 1; n < 10; ++n) b.Text("Host" + std::to_string(n), "", nullptr).Max(127);
  for (int n = 0; n < 10; ++n) b.Int("SKimmerScanMode" + std::to_string(n), 0, nullptr);
  // The telnet windows' client size, shared by all ten.
  b.Section("Settings");
  b.Int("Telnetwsizex", 208, nullptr);
  b.Int("Telnetwsizey", 382, nullptr);

  b.Section("TelnetSendBtnName");
  for (int k = 1; k <= kTelnetMacroButtons; ++k) {
    b.Text(std::to_string(k), DefaultTelnetButtonLabelUtf8(k),
           [](ViewSettings& v, int i) -> std::string& { return v.cluster.telnetButtons.Name[i]; }, k - 1)
        .Max(128);
  }
  b.Section("TelnetSendBtn");
  for (int k = 1; k <= kTelnetMacroButtons; ++k) {
    b.Text(std::to_string(k), DefaultTelnetButtonCommandText(k),
           [](ViewSettings& v, int i) -> std::string& { return v.cluster.telnetButtons.Command[i]; }, k - 1)
        .Max(1024);
  }

  b.Section("FreqModeTelnet");
  for (int mode = 0; mode < kSettingsModeCount; ++mode) {
    b.Int(ModeName(mode), DefaultTelnetModeEnabled(mode),
          [](ViewSettings& v, int i) -> int& { return v.cluster.freqModeTelnet.Mode[i]; }, mode);
  }
  for (int band = 0; band < kSettingsBandCount; ++band) {
    b.Int(BandKey(band), DefaultTelnetBandEnabled(band),
          [](ViewSettings& v, int i) -> int& { return v.cluster.freqModeTelnet.Band[i]; }, band);
  }

  using RangeDefault = void (*)(int, std::string&, std::string&);
  struct RangeSection {
    const char* section;
    RangeDefault defaults;
    double& (*start)(ViewSettings&, int);
    double& (*end)(ViewSettings&, int);
  };
  const RangeSection ranges[] = {
      {"RTTYModeTelnet", DefaultRttySpotRange,
       [](ViewSettings& v, int i) -> double& { return v.cluster.RTTYModeTelnet[i].start; },
       [](ViewSettings& v, int i) -> double& { return v.cluster.RTTYModeTelnet[i].end; }},
      {"CWModeTelnet", DefaultCwSpotRange,
       [](ViewSettings& v, int i) -> double& { return v.cluster.CWModeTelnet[i].start; },
       [](ViewSettings& v, int i) -> double& { return v.cluster.CWModeTelnet[i].end; }},
      {"FMModeTelnet", DefaultFmSpotRange,
       [](ViewSettings& v, int i) -> double& { return v.cluster.FMModeTelnet[i].start; },
       [](ViewSettings& v, int i) -> double& { return v.cluster.FMModeTelnet[i].end; }},
  };
  for (const RangeSection& r : ranges) {
    b.Section(r.section);
    for (int band = 0; band < kSettingsBandCount; ++band) {
      std::string low, high;
      r.defaults(band, low, high);
      b.Number(std::string(BandKey(band)) + "S", low, r.start, band).EmptyIsDefault();
      b.Number(std::string(BandKey(band)) + "E", high, r.end, band).EmptyIsDefault();
    }
  }

#define S cluster.bandMap
  b.Section("BandMap");
  INT(BoldCallMode, 0);
  for (int n = 0; n < 16; ++n) {
    b.Text("BoldCall" + std::to_string(n), "",
           [](ViewSettings& v, int i) -> std::string& { return v.cluster.bandMap.BoldCall[i]; },
           n)
        .Max(19);
  }
  INT(CopyCallKey, 0);
  INT(Freshness, 1);
  INT(FreshnessTime, 10);
#undef S

#define S cluster.adifIn
  b.Section("ADIFin");
  INT(WSJTX_datain_auto, 0);
  INT(WSJTX_datain_autosel, 0);
  INT(WSJTX_datain_time, 30).Replace(10, 240, 30);
  INT(WSJTX_datain_hour, 24);
  INT(WSJTX_datain_port, 2333);
  TEXT(WSJTX_datain_ip, "127.0.0.1");
  INT(WSJTX_RST_sel, 1);
  INT(WSJTX_fdigit, 0);
  INT(WSJTX_OPin, 0);
  // The ADIF import's exchange sources and its two checks, read and written by the import.
  b.Int("Mynum", 0, nullptr);
  b.Int("Urnum", 0, nullptr);
  b.Int("DelPWR", 0, nullptr);
  b.Int("Delcom", 0, nullptr);
  // The WSJT-X import's manual choice, read and written by its command.
  b.Int("WSJTX_datain_sel", 3, nullptr);
#undef S

  // The UDP contact output, read by the output itself and written by its settings dialog.
  b.Section("UDPout");
  b.Int("Enable", 0, nullptr);
  b.Int("Port", 12060, nullptr);
  b.Text("Adr", "127.0.0.1", nullptr).Max(64);
  // The Sub OP link, read by the link module as it starts; the role windows write them.
  b.Section("SubOP");
  b.Int("ServerPort", 50001, nullptr);
  b.Int("ClientPort", 50001, nullptr);
  b.Text("ClientIP", "localhost", nullptr).Max(35);
  b.Int("CallRSTBtTransp", 200, nullptr).Range(120, 255);
  // The main operator's server: the local address it listens on (empty: every interface) and
  // the peer addresses it lets in (empty: any), as its window edits them.
  b.Text("ServerAddress", "", nullptr).Max(64);
  b.Text("ServerAllow", "", nullptr).Max(512);
  // The main operator's call bar: its client size.
  b.Section("Settings");
  b.Int("SubOPcallRSTsizex", 480, nullptr);
  b.Int("SubOPcallRSTsizey", 44, nullptr);
}

// The antenna-switch servers of the ten telnet sessions ([TelnetSetting], %d the session
// index 0-9): host name or address, held whole, and TCP port.
void AddAntennaServerSettings(Builder& b) {
  b.Section("TelnetSetting");
  for (int n = 0; n < 10; ++n) {
    const std::string i = std::to_string(n);
    b.Text("SKimmerScanNetIP" + i, "localhost", nullptr);
    b.Int("SKimmerScanNetport" + i, 50000, nullptr);
  }
}

// The skimmer scan of the ten telnet sessions ([TelnetSetting], the last digit the session
// index 0-9, bb a band code 00-22): interval, step, skip, scanned bands, antenna switching
// (port 0 none, 1-30 COMn, 31 the antenna-switch server), line logic, one-band rotation and
// the antenna line pattern of each row. The mode rows sit with the telnet settings.
void AddSkimmerScanSettings(Builder& b) {
  b.Section("TelnetSetting");
  auto bb = [](int band, int n) {
    return std::string(1, static_cast<char>('0' + band / 10)) + static_cast<char>('0' + band % 10) +
           std::to_string(n);
  };
  for (int n = 0; n < 10; ++n) {
    const std::string i = std::to_string(n);
    b.Int("SKimmerScanTpitch" + i, 30, nullptr);
    b.Int("SKimmerScanFpitch" + i, 3, nullptr);
    b.Int("SKimmerScanSkip" + i, 0, nullptr);
    for (int band = 0; band < 23; ++band) b.Int("SKimmerScanBand" + bb(band, n), 0, nullptr);
    b.Int("SKimmerScanANT" + i, 0, nullptr);
    b.Int("SKimmerScanComP" + i, 0, nullptr);
    b.Int("SKimmerScanLogicH" + i, 1, nullptr);
    b.Int("SKimmerScanOneBand" + i, 0, nullptr);
    b.Int("SKimmerScanOneBandCNT" + i, 8, nullptr);
    b.Int("SKimmerScanSameBandTXDout" + i, 0, nullptr);
    for (int band = 0; band < 23; ++band) {
      b.Int("SKimmerScanRTS" + bb(band, n), 0, nullptr);
      b.Int("SKimmerScanDTR" + bb(band, n), 0, nullptr);
      b.Int("SKimmerScanTXD" + bb(band, n), 0, nullptr);
    }
  }
  // The flag that offers the extra switching options (the skimmer's antenna switching).
  b.Section("CurrentData");
  b.Int("mqzr@pw81tx@", 0, nullptr);
}

}  // namespace qbx::settings_rows
