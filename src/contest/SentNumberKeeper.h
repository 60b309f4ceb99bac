// The sent-number operations of the entry view under their own names: each reads the boxes
// and the view state through ISentNumberHost, asks SentNumberService for the new text and
// writes it back. Reads of the view: the SentNumberContext fields, the sent and received box
// texts and the current entry box (for the refocus after a step).
#pragma once

#include <string>

#include "contest/SentNumberService.h"

namespace qbx {

class ISentNumberHost {
 public:
  virtual ~ISentNumberHost() = default;
  virtual SentNumberContext SentNumberState() const = 0;
  virtual std::string SentBoxText() const = 0;
  virtual void SetSentBoxText(const std::string& text) = 0;
  virtual std::string ReceivedBoxText() const = 0;
  virtual void SetReceivedBoxText(const std::string& text) = 0;
  // After a step: the Call box or the received box gets the focus back when it had it.
  virtual void RefocusAfterStep() = 0;
};

class SentNumberKeeper {
 public:
  SentNumberKeeper(ISentNumberHost& host, const QsoList& log, IniStore& ini) : host_(host), service_(log, ini) {}

  void SetSentExchange(int takeOverLast);
  void StepSentNumber(int direction);
  void StepReceivedNumber(int direction);
  void SaveSentExchangeForBand(BandCode band);
  void ReloadSentExchange();
  // Handler of the toolbar's "send number -1" command.
  void OnSentNumberDown() { StepSentNumber(0); }

  int IsJagSerialExchange() const;
  const SentNumberService& Service() const { return service_; }

 private:
  ISentNumberHost& host_;
  SentNumberService service_;
};

}  // namespace qbx
