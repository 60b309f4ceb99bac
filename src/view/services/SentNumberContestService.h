// The entry view's contest service with the sent-number keeping in place: the catalogue's
// report and call tests, plus SetSentExchange, StepSentNumber and SaveSentExchangeForBand on
// the view's boxes, and the further sent-number operations the view's keys and commands reach.
// Reads of the view: EntryState (contest, mode, band, serial mode, current box), the
// settings UrRST599, MyRST599 and 1R8MHz, and the sent and received boxes; [MYLOC] GL from
// the settings file. The view is attached after it is built (it takes this service at
// construction); until then every operation does nothing.
#pragma once

#include "contest/SentNumberKeeper.h"
#include "view/services/CatalogueContestService.h"

namespace qbx {

class CEntryView;
class ILogDocument;

class SentNumberContestService : public CatalogueContestService, private ISentNumberHost {
 public:
  SentNumberContestService(ILogDocument& doc, IniStore& ini);

  void AttachView(CEntryView* view) { view_ = view; }
  // The received-serial kind stored when the contest was chosen (0 none, 1 serial, 2 serial
  // when the text is all digits).
  void SetStoredSerialKind(int kind) { storedSerialKind_ = kind; }

  void SaveSentExchangeForBand(BandCode band) override;
  void SetSentExchange(int takeOverLast) override;
  void StepSentNumber(int direction) override;
  void StepReceivedNumber(int direction) override;
  void ReloadSentExchange() override;
  void OnSentNumberDown() { StepSentNumber(0); }

 private:
  SentNumberContext SentNumberState() const override;
  std::string SentBoxText() const override;
  void SetSentBoxText(const std::string& text) override;
  std::string ReceivedBoxText() const override;
  void SetReceivedBoxText(const std::string& text) override;
  void RefocusAfterStep() override;
  SentNumberKeeper Keeper();

  ILogDocument& doc_;
  IniStore& ini_;
  CEntryView* view_ = nullptr;
  int storedSerialKind_ = 0;
};

}  // namespace qbx
