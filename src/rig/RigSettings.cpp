/*
 * Gathers the values the rig settings dialog opens with into one RigSettings, without writing to
 * the file or the view. LoadRigSettings takes part of them from the view already in memory and the
 * rest from the settings file by section and key. The Dialog functions bring stored numbers into
 * the dialog's limits, and two of them are used again when the dialog's values are stored.
 */
#include "rig/RigSettings.h"

#include <cstdlib>

#include "rig/RigSettingsChecks.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

// A value outside the range goes to 2 and not to the nearer limit: 500 stays, but 501 and 1 both
// become 2.
int DialogDelTime(int stored) { return stored < 2 || stored > 500 ? 2 : stored; }
// Only the top is limited: 6000 becomes 5000, while zero and negative values pass unchanged.
int DialogFreqSame(int stored) { return stored > 5000 ? 5000 : stored; }
// Limits at both ends, 0 to 1 and 900 to 600, so a poll period is never zero or negative.
int DialogPollPeriod(int stored) { return stored < 1 ? 1 : stored > 600 ? 600 : stored; }

RigSettings LoadRigSettings(const IniStore& ini, const ViewSettings& view) {
  const StationSettings::RigCtl& c = view.station.rigctl;
  RigSettings s;
  // The file numbers the rigs from 1 and the array from 0: the second pass reads "RIG2" into
  // rigs[1].
  for (int n = 1; n <= 2; ++n) {
    RigSettings::Rig& r = s.rigs[static_cast<std::size_t>(n - 1)];
    const std::string section = "RIG" + std::to_string(n);
    r.model = ReadIntSetting(ini, section, "TX");
    r.com = ReadIntSetting(ini, section, "COM");
    r.baud = ReadIntSetting(ini, section, "Baud");
    // atof gives 0 for empty text or text that does not start with a number, so such an entry
    // means no offset and raises no error.
    r.trv = std::atof(ReadTextSetting(ini, section, "TRV").c_str());
    r.trvBand = ReadIntSetting(ini, section, "TRVBAND");
    r.trvOn = ReadIntSetting(ini, section, "TRVON");
    // The address sits in the shared RIGCTL section under a key for each rig, not in the rig's own
    // section.
    r.icomAddress = ReadIntSetting(ini, "RIGCTL", "ICOMAdrRig" + std::to_string(n));
  }
  s.rigs[0].dtrOn = c.RIG_DTR_ON1;
  s.rigs[1].dtrOn = c.RIG_DTR_ON2;
  s.rigs[0].ctsTx = c.RIG_CTS_TX1;
  s.rigs[1].ctsTx = c.RIG_CTS_TX2;
  s.rigs[0].enableName = c.EnableNameRig1;
  s.rigs[1].enableName = c.EnableNameRig2;
  s.rigs[0].name = c.NameRig1;
  s.rigs[1].name = c.NameRig2;
  s.rigs[0].chkVir = ReadIntSetting(ini, "RIGCTL", "ChkVirRig1");
  s.rigs[1].chkVir = ReadIntSetting(ini, "RIGCTL", "ChkVirRig2");
  s.rigs[0].freqVir = ReadIntSetting(ini, "RIGCTL", "FreqVirRig1");
  s.rigs[1].freqVir = ReadIntSetting(ini, "RIGCTL", "FreqVirRig2");
  s.chkVirNo = ReadIntSetting(ini, "RIGCTL", "ChkVirRigNo");
  s.freqVirNo = ReadIntSetting(ini, "RIGCTL", "FreqVirRigNo");

  s.rigOutCom = ReadIntSetting(ini, "RIGOUT", "COM");
  s.rigOutRts = ReadIntSetting(ini, "RIGOUT", "RTS");
  s.rigOutHigh = ReadIntSetting(ini, "RIGOUT", "HIGH");
  s.nonTxRig1 = ReadIntSetting(ini, "RIGOUT", "NONTXRIG1");
  s.rtsKey = ReadIntSetting(ini, "RIGOUT", "RTSKEY");
  s.headphoneCom = ReadIntSetting(ini, "HEADPHONE", "COM");
  s.logicRev = ReadIntSetting(ini, "HEADPHONE", "LOGIC_REV");

  s.onOff = c.ONOFF;
  s.autoSelect = c.AUTO;
  s.modeChange = c.MODECHANGE;
  s.digRtty = c.DIGRTTY;
  s.ignoreVfoB = ReadIntSetting(ini, "RIGCTL", "IgnoreVFOB_Kenwood");
  s.flowControl = ReadIntSetting(ini, "RIGCTL", "FlowControl");
  s.rigCwr = c.RIG_CWR;
  s.icomFil = c.ICOMfil;
  s.errorDisp = c.RIG_ERRORDISP;
  s.ritClr = c.RIG_RITclr;
  s.keyerSpeed = c.KeyerSpeed;
  s.tx3 = c.TX3enable;
  s.tx4 = c.TX4enable;
  s.skipNonTx = ReadIntSetting(ini, "RIGCTL", "SkipNONTX");
  // The file holds mode codes and the dialog works with combo rows. The order RTTY, PSK, DIGI,
  // JT65 must match the key list in the apply step, which turns rows back into codes by position.
  s.rigModeRows = {RigModeCodeToIndex(ReadIntSetting(ini, "RIGCTL", "RigRTTY")),
                   RigModeCodeToIndex(ReadIntSetting(ini, "RIGCTL", "RigPSK")),
                   RigModeCodeToIndex(ReadIntSetting(ini, "RIGCTL", "RigDIGI")),
                   RigModeCodeToIndex(ReadIntSetting(ini, "RIGCTL", "RigJT65"))};

  s.yaesuGet = ReadIntSetting(ini, "RIGCTL", "YaesuGet");
  s.icomGet = ReadIntSetting(ini, "RIGCTL", "IcomGet");
  s.tentecGet = ReadIntSetting(ini, "RIGCTL", "TentecGet");
  s.kenwoodGet = ReadIntSetting(ini, "RIGCTL", "KenwoodGet");
  // The periods are limited while the switches above are taken as stored, so a stored period of 0
  // shows as 1.
  s.yaesuTime = DialogPollPeriod(ReadIntSetting(ini, "RIGCTL", "YaesuTime"));
  s.icomTime = DialogPollPeriod(ReadIntSetting(ini, "RIGCTL", "IcomTime"));
  s.tentecTime = DialogPollPeriod(ReadIntSetting(ini, "RIGCTL", "TentecTime"));
  s.kenwoodTime = DialogPollPeriod(ReadIntSetting(ini, "RIGCTL", "KenwoodTime"));
  s.readWait = ReadIntSetting(ini, "RIGCTL", "ReadWait");  // the catalogue's rule: 1-500, else 200
  // While rig control is on the dialog shows the stored switch, unchecked when absent.
  s.freadwait = ini.HasKey("RIGCTL", "Freadwait") ? ReadIntSetting(ini, "RIGCTL", "Freadwait") : 0;

  s.remFreq = c.REMFREQ;
  s.freqDigit = c.FreqDigit;
  s.freqRound = c.FREQROUND;
  s.freqSame = DialogFreqSame(ReadIntSetting(ini, "RIGCTL", "FreqSame"));
  s.flistKhz = c.FLISTKHZ;
  s.delTime = DialogDelTime(ReadIntSetting(ini, "RIGCTL", "DelTime"));
  s.autoSort = ReadIntSetting(ini, "RIGCTL", "AutoSort");
  s.autoCall = ReadIntSetting(ini, "RIGCTL", "AUTOCALL");
  s.autoCallNoJa = ReadIntSetting(ini, "RIGCTL", "AUTOCALL_NOJA");
  s.enableCqFreq = c.EnableCQfreq;
  s.qsoWindowMulFlag = ReadIntSetting(ini, "CurrentData", "QsoWindowMulFlag");
  // The freshness pair belongs to the band maps, so it comes from the cluster settings of the view
  // and is stored back under the BandMap section.
  s.freshness = view.cluster.bandMap.Freshness;
  s.freshnessTime = view.cluster.bandMap.FreshnessTime;
  s.rigctldHost = ReadTextSetting(ini, "RIGCTL", "RigctldHost");
  s.rigctldPort = ReadIntSetting(ini, "RIGCTL", "RigctldPort");
  return s;
}

}  // namespace qbx
