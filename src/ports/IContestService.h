// What the entry view uses of the contest catalogue and the sent-number keeping: the
// report rules of a contest, the exchange fillers and normalisers, the sent exchange per band.
#pragma once

#include <string>

#include "app/BandCode.h"

namespace qbx {

class IContestService {
 public:
  virtual ~IContestService() = default;
  // 1 when the current contest's exchange carries no signal report.
  virtual int IsNoReportContest() = 0;
  // 1 when the current contest is an international (UTC-timed) one.
  virtual int IsDxContest() = 0;
  // 1 for special, league and club calls (suffix beginning Y or Z with 3 or more letters).
  virtual int IsJaClubOrSpecialCall(const std::string& call) = 0;
  // Stores the sent box's text after its report as the sent exchange of the band.
  virtual void SaveSentExchangeForBand(BandCode band) = 0;
  // Fills the sent box for the current band (next serial or the band's stored text).
  virtual void SetSentExchange(int flag) = 0;
  // Steps the serial part of the sent box (1 up, else down).
  virtual void StepSentNumber(int up) = 0;
  // Steps the serial part of the received box (1 up, else down).
  virtual void StepReceivedNumber(int up) = 0;
  // Puts the report and the current band's stored text into the sent box (after the per-band
  // sent texts were edited).
  virtual void ReloadSentExchange() = 0;
  // The exchange fillers; each returns 1 when it filled the received box.
  virtual int FillExchangeFromPreviousQso(const std::string& call) = 0;
  virtual int AutoFillExchangeFromPck(const std::string& call) = 0;
  virtual int AutoFillCqZone(const std::string& call) = 0;
  virtual int AutoFillRussianOblast(const std::string& call) = 0;
  virtual int AutoFillUkrainianOblast(const std::string& call) = 0;
  virtual int AutoFillZone(const std::string& call) = 0;
  virtual int AutoFillEuDxRegion(const std::string& call) = 0;
  // Rewrites a received exchange into the contest's canonical form before it is stored.
  virtual void NormalizeReceivedExchange(const std::string& call, std::string& rcvd, bool anyCall) = 0;
};

}  // namespace qbx
