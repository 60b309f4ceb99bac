// The entry view's contest service with the sent-number keeping in place: the catalogue's
// report and call tests, plus SetSentExchange, StepSentNumber and SaveSentExchangeForBand on
// the view's boxes, and the further sent-number operations the view's keys and commands reach.
// Reads of the view: EntryState (contest, mode, band, serial mode, current box), the
// settings UrRST599, MyRST599 and 1R8MHz, and the sent and received boxes; [MYLOC] GL from
// the settings file. The view is attached after it is built (it takes this service at
// construction); until then every operation does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cluster/SpotExchangeGuess.h"
#include "contest/ExchangeAutoFill.h"
#include "contest/IaruHqList.h"
#include "contest/SentNumberKeeper.h"
#include "dupe/ExchangeNormalize.h"
#include "view/CatalogueContestService.h"

namespace qbx {

class CEntryView;
class IEntityLookup;
class ILogDocument;
class QsoCache;

class SentNumberContestService : public CatalogueContestService,
                                 public ISpotExchangeSources,
                                 private ISentNumberHost {
 public:
  // ---- the fills on a spot's exchange text (the frequency list) ----
  int LookupPreviousExchange(const std::string& call, std::string& text) override;
  int PredictExchangeFromPartial(const std::string& call, std::string& text, ModeCode mode, BandCode band) override;
  int AppendCqZone(const std::string& call, std::string& text, ModeCode mode) override;
  int AppendRussianOblast(const std::string& call, std::string& text, ModeCode mode) override;
  int AppendUkrainianOblast(const std::string& call, std::string& text, ModeCode mode) override;
  int AutoFillZoneText(const std::string& call, std::string& text, ModeCode mode) override;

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

  // What the exchange fills read besides the view: the program folder with the list files,
  // the entity lookup and the QSO cache (null: no entities, the log is walked).
  void SetFillLinks(const std::string& programFolder, IEntityLookup* entities, const QsoCache* cache);
  // The partial-check database the received-box prediction reads (null: none) and the
  // normalisation of its exchanges on a band.
  void SetPartialFill(std::function<const PartialEntries*()> entries,
                      std::function<NormalizeContext(BandCode)> context);
  // The fills of the received box; each returns 1 when it handled the box.
  int FillExchangeFromPreviousQso(const std::string& call) override;
  int AutoFillExchangeFromPck(const std::string& call) override;
  int AutoFillCqZone(const std::string& call) override;
  int AutoFillZone(const std::string& call) override;
  int AutoFillRussianOblast(const std::string& call) override;
  int AutoFillUkrainianOblast(const std::string& call) override;
  int AutoFillEuDxRegion(const std::string& call) override;
  // The contest's normaliser on a received exchange before it is stored (anyCall: a logged
  // dupe, whose exchange is normalised whatever the call).
  void NormalizeReceivedExchange(const std::string& call, std::string& rcvd, bool anyCall) override;

 private:
  SentNumberContext SentNumberState() const override;
  std::string SentBoxText() const override;
  void SetSentBoxText(const std::string& text) override;
  std::string ReceivedBoxText() const override;
  void SetReceivedBoxText(const std::string& text) override;
  void RefocusAfterStep() override;
  SentNumberKeeper Keeper();
  ExchangeAutoFill Fills();
  // The station's first earlier QSO (through the cache when it can answer), or null.
  const CQsoData* EarlierQso(const std::string& call);
  // Runs a fill on the received box and writes the box back when it changed.
  template <class F>
  int OnReceivedBox(F&& fill);

  ILogDocument& doc_;
  IniStore& ini_;
  CEntryView* view_ = nullptr;
  int storedSerialKind_ = 0;
  std::string folder_;
  IEntityLookup* entities_ = nullptr;
  const QsoCache* cache_ = nullptr;
  std::optional<IaruHqList> iaruHq_;
  std::function<const PartialEntries*()> partialEntries_;
  std::function<NormalizeContext(BandCode)> normalizeContext_;
};

}  // namespace qbx
