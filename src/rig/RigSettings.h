// The rig settings as the settings dialog shows and edits them: every key of the dialog with
// its default and its rule, loaded from the view's loaded settings (keys the catalogue keeps
// there) and the settings file (through the catalogue's rows), and the keys the dialog stores
// at OK. Applying them to the running rig control is RigSettingsApply.
#pragma once

#include <array>
#include <string>

#include "platform/IniStore.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

struct RigSettings {
  struct Rig {
    int model = 0;  // row of the model table, 0 "None"
    int com = 0;    // 0 none
    int baud = 1;   // row of the baud table
    double trv = 0;
    int trvBand = -1;
    int trvOn = 0;
    int dtrOn = 0;
    int ctsTx = 0;
    int enableName = 0;
    std::string name;
    int chkVir = 0;
    int freqVir = 6;
    int icomAddress = 106;
  };
  std::array<Rig, 2> rigs;
  // [RIGOUT] and [HEADPHONE].
  int rigOutCom = 0, rigOutRts = 0, rigOutHigh = 0, nonTxRig1 = 0, rtsKey = 0;
  int headphoneCom = 0, logicRev = 0;
  // [RIGCTL] switches.
  int onOff = 0, autoSelect = 1, modeChange = 1, digRtty = 0, ignoreVfoB = 0, flowControl = 0;
  int rigCwr = 0, icomFil = 0, errorDisp = 1, ritClr = 0, keyerSpeed = 0;
  int tx3 = 0, tx4 = 0, skipNonTx = 0, chkVirNo = 0, freqVirNo = 6;
  // Rows of the rig-mode combos of RigRTTY, RigPSK, RigDIGI and RigJT65.
  std::array<int, 4> rigModeRows{};
  // Reading and polling.
  int yaesuGet = 0, yaesuTime = 10, icomGet = 0, icomTime = 10, tentecGet = 0, tentecTime = 5;
  int kenwoodGet = 0, kenwoodTime = 15, readWait = 100, freadwait = 1;
  // Frequency display, frequency list and band maps.
  int remFreq = 1, freqDigit = 3, freqRound = 1, freqSame = 100, flistKhz = 0, delTime = 30;
  int autoSort = 0, autoCall = 0, autoCallNoJa = 0, enableCqFreq = 0, qsoWindowMulFlag = 0;
  int freshness = 1, freshnessTime = 10;
  // Hamlib's rig daemon for a rig of the "Hamlib (rigctld)" model.
  std::string rigctldHost = "127.0.0.1";
  int rigctldPort = 4532;
};

// The values the dialog opens with: the loaded settings for the keys the view keeps, the file
// for the others, with the dialog's limits (FreqSame at most 5000, DelTime outside 2-500 is 2,
// the poll periods 1-600; ReadWait keeps the catalogue's rule, 0 gives 200).
RigSettings LoadRigSettings(const IniStore& ini, const ViewSettings& view);

// The open-value rules by themselves.
int DialogDelTime(int stored);
int DialogFreqSame(int stored);
int DialogPollPeriod(int stored);

}  // namespace qbx
