/*
 * Carries the values accepted in the dialog into the in-memory settings, the settings file, the
 * open ports and the windows. One Apply object serves one call: it stores the dialog's own values,
 * then the part common to on and off, then switches rig control on or off, and refreshes the
 * windows last. Switching on compares the old values with the new to leave unchanged ports open,
 * so the old values must describe what is running now. Failures to open a port are reported to the
 * user and not returned to the caller.
 */
#include "rig/RigSettingsApply.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Cp932.h"
#include "rig/RigEncodings.h"
#include "rig/RigSettingsChecks.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

// Any number other than 2 gives "RIG1".
std::string RigSection(int rig) { return rig == 2 ? "RIG2" : "RIG1"; }

// Only these three fields call for a port to be reopened. A new name, transverter offset or DTR
// switch alone leaves the port open.
bool Changed(const RigSettings::Rig& a, const RigSettings::Rig& b) {
  return a.model != b.model || a.com != b.com || a.baud != b.baud;
}

// Row 0 means no model and is not looked up. The TX3 and TX4 switches count as well, so OmniRig
// can be needed when neither rig uses its family.
bool UsesOmniRig(const RigSettings& v, const RigModelTable& models) {
  for (const RigSettings::Rig& r : v.rigs) {
    const RigModel* m = r.model > 0 ? models.Model(r.model) : nullptr;
    if (m != nullptr && m->family == RigFamily::kOmniRig) return true;
  }
  return v.tx3 == 1 || v.tx4 == 1;
}

// Holds references only, so both settings and the services must outlive it. c_ refers to the
// view's own rig control settings: assigning to it changes the running program at once, while the
// file needs a separate write.
class Apply {
 public:
  Apply(const RigSettings& old, const RigSettings& now, RigSettingsApplyServices& s)
      : old_(old), now_(now), s_(s), c_(s.view.station.rigctl) {}

  // The order matters: Common reads back from the file the poll periods that StoreDialogValues has
  // just written.
  void Run() {
    StoreDialogValues();
    Common();
    if (now_.onOff == 1) {
      SwitchOn();
    } else {
      SwitchOff();
    }
    Ending();
  }

 private:
  // Writes the file only; a value that is also kept in memory has to be assigned separately.
  void Int(const char* section, const std::string& key, int value) { WriteIntSetting(s_.ini, section, key, value); }

  // What the dialog's own OK stores.
  void StoreDialogValues() {
    c_.DelTime = now_.delTime;
    Int("RIGCTL", "DelTime", now_.delTime);
    Int("RIGCTL", "YaesuTime", DialogPollPeriod(now_.yaesuTime));
    Int("RIGCTL", "TentecTime", DialogPollPeriod(now_.tentecTime));
    Int("RIGCTL", "KenwoodTime", DialogPollPeriod(now_.kenwoodTime));
    Int("RIGCTL", "IcomTime", DialogPollPeriod(now_.icomTime));
    Int("RIGCTL", "FreqSame", DialogFreqSame(now_.freqSame));
    c_.FreqDigit = now_.freqDigit;
    Int("RIGCTL", "FreqDigit", now_.freqDigit);
    s_.view.cluster.bandMap.FreshnessTime = now_.freshnessTime;
    Int("BandMap", "FreshnessTime", now_.freshnessTime);
    // Out of range means the default and not the nearest limit: 0 and 600 both become 200. Memory
    // and file get the same result.
    c_.ReadWait = now_.readWait < 1 || now_.readWait > 500 ? 200 : now_.readWait;
    Int("RIGCTL", "ReadWait", c_.ReadWait);
    WriteTextSetting(s_.ini, "RIGCTL", "RigctldHost", CutCp932(now_.rigctldHost, 255));
    Int("RIGCTL", "RigctldPort", now_.rigctldPort);
    for (int rig = 1; rig <= 2; ++rig) Int(RigSection(rig).c_str(), "TRVBAND", now_.rigs[rig - 1].trvBand);
  }

  // Runs whether rig control goes on or off, so what is stored here is kept even when the rest of
  // the dialog's choices are dropped. Reading the periods back gives memory the limited value: a
  // dialog entry of 0 was written as 1 and is loaded as 1.
  void Common() {
    for (int rig = 1; rig <= 2; ++rig) {
      WriteTextSetting(s_.ini, RigSection(rig), "TRV", TransverterText(now_.rigs[rig - 1].trv));
    }
    c_.ONOFF = now_.onOff;
    Int("RIGCTL", "ONOFF", now_.onOff);
    // The poll switches were stored by the dialog at once; the periods at its OK.
    c_.YaesuTime = ReadIntSetting(s_.ini, "RIGCTL", "YaesuTime");
    c_.YaesuGet = ReadIntSetting(s_.ini, "RIGCTL", "YaesuGet");
    c_.IcomTime = ReadIntSetting(s_.ini, "RIGCTL", "IcomTime");
    c_.IcomGet = ReadIntSetting(s_.ini, "RIGCTL", "IcomGet");
    c_.TentecTime = ReadIntSetting(s_.ini, "RIGCTL", "TentecTime");
    c_.TentecGet = ReadIntSetting(s_.ini, "RIGCTL", "TentecGet");
    c_.KenwoodTime = ReadIntSetting(s_.ini, "RIGCTL", "KenwoodTime");
    c_.KenwoodGet = ReadIntSetting(s_.ini, "RIGCTL", "KenwoodGet");
    // Comes after the new switches and periods are in memory, so timers set again here can use
    // them.
    if (s_.resetPollTimers) s_.resetPollTimers();
    c_.RIG_CTS_TX1 = now_.rigs[0].ctsTx;
    c_.RIG_CTS_TX2 = now_.rigs[1].ctsTx;
    c_.REMFREQ = now_.remFreq;
    Int("RIGCTL", "RIG_CTS_TX1", c_.RIG_CTS_TX1);
    Int("RIGCTL", "RIG_CTS_TX2", c_.RIG_CTS_TX2);
    Int("RIGCTL", "REMFREQ", c_.REMFREQ);
    const char* modeKeys[4] = {"RigRTTY", "RigPSK", "RigDIGI", "RigJT65"};
    // Turns combo rows back into mode codes, the reverse of the conversion done on loading. All
    // four go to the file; RTTY and PSK are also updated in memory below.
    for (int i = 0; i < 4; ++i) Int("RIGCTL", modeKeys[i], DigitalModeIndexToCode(now_.rigModeRows[i]));
    c_.RigRTTY = DigitalModeIndexToCode(now_.rigModeRows[0]);
    c_.RigPSK = DigitalModeIndexToCode(now_.rigModeRows[1]);
    s_.view.station.rigout.RTSKEY = now_.rtsKey;
    Int("RIGOUT", "RTSKEY", now_.rtsKey);
    s_.view.cluster.bandMap.Freshness = now_.freshness;
    Int("BandMap", "Freshness", now_.freshness);
  }

  void SwitchOff() {
    // The ports close; the choices made in the dialog are not taken over.
    s_.link.Close();
    if (s_.accessories) {
      s_.accessories->CloseRigOutPort();
      s_.accessories->CloseHeadphonePort();
    }
    if (IRigSettingsWindows* w = s_.windows) {
      // The switches themselves are not changed, so switching on again brings the same meters
      // back.
      if (c_.SmeterV == 1) w->CloseVerticalSmeter();
      if (c_.SmeterA == 1) w->CloseAnalogSmeter();
    }
  }

  // After switching on or off: the title, the frequency list, the band maps, the
  // alternate-CQ console and the antenna switches show the new state.
  void Ending() {
    // Without a window interface there is nothing to refresh, and the settings and ports have been
    // dealt with by then.
    IRigSettingsWindows* w = s_.windows;
    if (w == nullptr) return;
    w->UpdateFrameTitle();
    w->RebuildFreqList();
    if (!w->HasFreqListWindow()) w->OnShowFreqList();
    w->RefreshBandMaps(-1);
    w->RefreshAltCqWindow();
    w->RefreshAntennaSwitchWindows();
  }

  // Memory and file are filled before Ports runs, because Ports reads the link settings back from
  // the file. What needs the ports in their new state, the control lines and the first reading of
  // the rig, follows after it.
  void SwitchOn() {
    if (s_.startListTimers) s_.startListTimers();
    c_.AUTO = now_.autoSelect;
    c_.FREQROUND = now_.freqRound;
    c_.FLISTKHZ = now_.flistKhz;
    c_.DIGRTTY = now_.digRtty;
    c_.MODECHANGE = now_.modeChange;
    c_.RIG_DTR_ON1 = now_.rigs[0].dtrOn;
    c_.RIG_CWR = now_.rigCwr;
    c_.RIG_DTR_ON2 = now_.rigs[1].dtrOn;
    c_.RIG_ERRORDISP = now_.errorDisp;
    c_.RIG_RITclr = now_.ritClr;
    // The first entry spells out the pair type so that the list's type can be deduced. The values
    // come from c_, so the assignments above must stay ahead of this loop.
    for (auto [key, value] : {std::pair<const char*, int>{"AUTO", c_.AUTO}, {"FREQROUND", c_.FREQROUND},
                              {"FLISTKHZ", c_.FLISTKHZ}, {"DIGRTTY", c_.DIGRTTY}, {"MODECHANGE", c_.MODECHANGE},
                              {"RIG_DTR_ON1", c_.RIG_DTR_ON1}, {"RIG_CWR", c_.RIG_CWR},
                              {"RIG_DTR_ON2", c_.RIG_DTR_ON2}, {"RIG_ERRORDISP", c_.RIG_ERRORDISP},
                              {"RIG_RITclr", c_.RIG_RITclr}}) {
      Int("RIGCTL", key, value);
    }
    if (IRigSettingsWindows* w = s_.windows) {
      if (c_.SmeterV == 1) {
        w->ShowSmeterV();
      } else {
        w->CloseVerticalSmeter();
      }
      if (c_.SmeterA == 1) {
        w->ShowSmeterA();
      } else {
        w->CloseAnalogSmeter();
      }
    }
    StationSettings::RigOut& out = s_.view.station.rigout;
    out.RTS = now_.rigOutRts;
    out.HIGH = now_.rigOutHigh;
    out.NONTXRIG1 = now_.nonTxRig1;
    Int("RIGOUT", "RTS", out.RTS);
    Int("RIGOUT", "HIGH", out.HIGH);
    Int("RIGOUT", "NONTXRIG1", out.NONTXRIG1);
    c_.AUTOCALL = now_.autoCall;
    c_.AUTOCALL_NOJA = now_.autoCallNoJa;
    c_.AutoSort = now_.autoSort;
    c_.ICOMfil = now_.icomFil;
    c_.KeyerSpeed = now_.keyerSpeed;
    c_.TX3enable = now_.tx3;
    c_.TX4enable = now_.tx4;
    s_.view.entry.currentData.QsoWindowMulFlag = now_.qsoWindowMulFlag;
    Int("RIGCTL", "AUTOCALL", c_.AUTOCALL);
    // Done on each apply with the switch at 1, not only when it changes from 0.
    if (c_.AUTOCALL == 1 && s_.windows != nullptr) s_.windows->OnShowBandmapCallCopy();
    Int("RIGCTL", "AUTOCALL_NOJA", c_.AUTOCALL_NOJA);
    Int("CurrentData", "QsoWindowMulFlag", now_.qsoWindowMulFlag);
    Int("RIGCTL", "AutoSort", c_.AutoSort);
    Int("RIGCTL", "IgnoreVFOB_Kenwood", now_.ignoreVfoB);
    Int("RIGCTL", "ICOMfil", c_.ICOMfil);
    Int("RIGCTL", "KeyerSpeed", c_.KeyerSpeed);
    Int("RIGCTL", "TX3enable", c_.TX3enable);
    Int("RIGCTL", "TX4enable", c_.TX4enable);
    Int("RIGCTL", "Freadwait", now_.freadwait);

    Ports();

    // The transverter switch is stored only when rig control goes on, whereas its offset and band
    // are stored in either case.
    for (int rig = 1; rig <= 2; ++rig) Int(RigSection(rig).c_str(), "TRVON", now_.rigs[rig - 1].trvOn);
    Int("HEADPHONE", "LOGIC_REV", now_.logicRev);
    c_.EnableNameRig1 = now_.rigs[0].enableName;
    c_.EnableNameRig2 = now_.rigs[1].enableName;
    // The name is cut once and the file gets the cut text below, so memory and file agree.
    c_.NameRig1 = CutCp932(now_.rigs[0].name, kDisplayNameChars);
    c_.NameRig2 = CutCp932(now_.rigs[1].name, kDisplayNameChars);
    c_.EnableCQfreq = now_.enableCqFreq;
    Int("RIGCTL", "EnableNameRig1", c_.EnableNameRig1);
    Int("RIGCTL", "EnableNameRig2", c_.EnableNameRig2);
    WriteTextSetting(s_.ini, "RIGCTL", "NameRig1", c_.NameRig1);
    WriteTextSetting(s_.ini, "RIGCTL", "NameRig2", c_.NameRig2);
    Int("RIGCTL", "EnableCQfreq", c_.EnableCQfreq);
    // A port left open takes the new DTR/RTS switch too.
    s_.link.SetRigControlLines(1);
    s_.link.SetRigControlLines(2);
    if (s_.readRig) s_.readRig();
    if (s_.initLines) s_.initLines();
  }

  // Works from the rigs outward: OmniRig, the link's settings, each rig's port, then the rig
  // output and headphone ports. The rig output may share a rig's port, so the rigs must be done
  // first.
  void Ports() {
    // When rig control was off its ports were closed, so unchanged settings are then no reason to
    // skip an open.
    const bool wasOn = old_.onOff == 1;
    // OmniRig follows whether any rig still uses it; the server program itself keeps running.
    if (s_.omni != nullptr) {
      const bool needed = UsesOmniRig(now_, s_.models);
      if (needed && !s_.omni->Connected()) s_.omni->ConnectOmniRig();
      if (!needed && s_.omni->Connected()) s_.omni->DisconnectOmniRigEvents();
    }
    // The link's settings as the file now holds them, with the dialog's rigs; rig 2 on rig 1's
    // number is refused here (a shared CI-V bus is set up only at start-up).
    RigLinkSettings ls = ReadRigLinkSettings(s_.ini);
    ls.onOff = 1;
    // With both rigs on COM3 and a model chosen for rig 2, rig 2 is handed to the link with port
    // 0. A rig 2 without a model or without a port is not refused.
    const bool rig2Refused = now_.rigs[1].model > 0 && now_.rigs[1].com > 0 && now_.rigs[1].com == now_.rigs[0].com;
    for (int i = 0; i < 2; ++i) {
      ls.rigs[i].model = now_.rigs[i].model;
      ls.rigs[i].com = (i == 1 && rig2Refused) ? 0 : now_.rigs[i].com;
      ls.rigs[i].baudIndex = now_.rigs[i].baud;
    }
    // Must precede the loop, since ReopenRig is given only a rig number and relies on the settings
    // the link already holds.
    s_.link.SetSettings(ls);
    // A rig is left alone only if rig control was on, its model, port and baud rate are unchanged
    // and its link is not lost. Otherwise it is closed first, even when nothing is opened
    // afterwards.
    for (int rig = 1; rig <= 2; ++rig) {
      const RigSettings::Rig& r = now_.rigs[rig - 1];
      // Applying the settings again also opens a rig whose port was lost.
      if (wasOn && !Changed(old_.rigs[rig - 1], r) && !s_.link.IsLost(rig)) continue;
      const std::string section = RigSection(rig);
      s_.link.CloseRig(rig);
      // With no model nothing is opened, and a chosen port number is not stored: model 0 with COM3
      // leaves the COM key as it was, while port 0 clears it.
      if (r.model == 0) {
        if (r.com == 0) Int(section.c_str(), "COM", 0);
      } else if (r.com == 0) {
        Int(section.c_str(), "COM", 0);
      } else if (rig == 2 && rig2Refused) {
        // The COM key is not written here, so the file keeps the number it had before the refusal.
        s_.box.Show("TX2 COM was not opened", "Error", MB_OK);
      } else {
        // The number is stored even if the open fails, unlike the rig output port, which falls
        // back to 0.
        if (!s_.link.ReopenRig(rig)) s_.link.ShowOpenError(rig);
        Int(section.c_str(), "COM", r.com);
      }
      Int(section.c_str(), "TX", r.model);
      Int(section.c_str(), "Baud", r.baud);
    }
    RigOut(wasOn);
    Headphone(wasOn);
  }

  // True when CW keying is set to port type 1 or 3 on this same COM number. It only adds an
  // explanation to an open error and does not prevent the open.
  bool CwNote(int com) const {
    const int type = ReadIntSetting(s_.ini, "CW", "CW_PORT");
    return (type == 1 || type == 3) && ReadIntSetting(s_.ini, "CW", "COM") == com;
  }

  void RigOut(bool wasOn) {
    const int com = now_.rigOutCom;
    // The old port is closed only if it was the output's own. With the output on COM5 and the rigs
    // on COM3 and COM4 it is closed; had rig 1 been on COM5, the port would be the rig link's and
    // is left to it.
    if (com != old_.rigOutCom && old_.rigOutCom > 0 && old_.rigOutCom != old_.rigs[0].com &&
        old_.rigOutCom != old_.rigs[1].com && s_.accessories) {
      s_.accessories->CloseRigOutPort();
    }
    // An unchanged number needs no work while rig control stays on; after it was off, the port has
    // to be opened again.
    if (wasOn && com == old_.rigOutCom) return;
    if (com == 0) {
      Int("RIGOUT", "COM", 0);
      return;
    }
    // A port that a rig already uses is borrowed from the link instead of being opened a second
    // time. Rig 1 is tried first and the search ends at the first match.
    for (int rig = 1; rig <= 2; ++rig) {
      if (com != now_.rigs[rig - 1].com) continue;
      if (s_.accessories) s_.accessories->ShareRigOutPort(s_.link.Port(rig));
      Int("RIGOUT", "COM", com);
      const RigModel* m = now_.rigs[rig - 1].model > 0 ? s_.models.Model(now_.rigs[rig - 1].model) : nullptr;
      // Only a warning: such a rig uses the RTS and CTS lines for flow control, which can clash
      // with the output, but the sharing stays in force.
      if (m != nullptr && m->rtsCts == 1) {
        const std::string n = std::to_string(rig);
        s_.box.Show(J("Rig選択出力にRig") + n + J("と同じCOMポートが指定されました。\r\nRig") + n +
                        J("はフローコントロールをするリグなので正常に動作しない可能性があります"),
                    "Warning", MB_OK);
      }
      return;
    }
    // Stored before the open, which is given no number. If the open fails, the key is set to 0
    // below, so the failed port is not kept.
    Int("RIGOUT", "COM", com);
    if (s_.accessories && s_.accessories->OpenRigOutPort()) return;
    char text[64];
    std::snprintf(text, sizeof text, "RigOut COM%d port open error", com);
    std::string message = text;
    if (CwNote(com)) message += J("\r\nCW用にCOMポートが使われています");
    s_.box.Show(message, "Error", MB_OK);
    Int("RIGOUT", "COM", 0);
  }

  // Follows the same steps as RigOut but never shares a rig's port: a number already in use goes
  // through the ordinary open and its error report.
  void Headphone(bool wasOn) {
    const int com = now_.headphoneCom;
    // The old port is released before the new one is tried, so after a failed change from COM4 to
    // COM7 neither is open, although the key goes back to its earlier number.
    if (com != old_.headphoneCom && old_.headphoneCom > 0 && s_.accessories) s_.accessories->CloseHeadphonePort();
    if (wasOn && com == old_.headphoneCom) return;
    if (com == 0) {
      Int("HEADPHONE", "COM", 0);
      return;
    }
    // The port is opened from the stored number; a failure leaves the key as it was before.
    const int stored = ReadIntSetting(s_.ini, "HEADPHONE", "COM");
    Int("HEADPHONE", "COM", com);
    if (s_.accessories && s_.accessories->OpenHeadphonePort()) return;
    Int("HEADPHONE", "COM", stored);
    char text[64];
    std::snprintf(text, sizeof text, "Headphone COM%d port open error", com);
    std::string message = text;
    // At most one cause is added to the message, and CW use is named ahead of rig or rig output
    // use.
    if (CwNote(com)) {
      message += J("\r\nCW用にCOMポートが使われています");
    } else if (com == now_.rigs[0].com || com == now_.rigs[1].com || com == now_.rigOutCom) {
      message += J("\r\nRig Control用にCOMポートが使われています");
    }
    s_.box.Show(message, "Error", MB_OK);
  }

  const RigSettings& old_;
  const RigSettings& now_;
  RigSettingsApplyServices& s_;
  StationSettings::RigCtl& c_;
};

}  // namespace

// The temporary object lives until Run returns, so the references it holds stay valid throughout.
void ApplyRigSettings(const RigSettings& old, const RigSettings& now, RigSettingsApplyServices& s) {
  Apply(old, now, s).Run();
}

}  // namespace qbx
