// The exchange a spot of the frequency list shows besides its report: the station's exchange
// of an earlier QSO, the partial-check database's prediction, its CQ zone, Russian or
// Ukrainian oblast or ITU zone, by the contest and the entry settings.
#pragma once

#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

// Where the guesses come from (the contest service's fills on a text of the list). Each
// returns 1 when it handled the text.
class ISpotExchangeSources {
 public:
  virtual ~ISpotExchangeSources() = default;
  virtual int LookupPreviousExchange(const std::string& call, std::string& text) = 0;
  virtual int PredictExchangeFromPartial(const std::string& call, std::string& text, ModeCode mode,
                                         BandCode band) = 0;
  virtual int AppendCqZone(const std::string& call, std::string& text, ModeCode mode) = 0;
  virtual int AppendRussianOblast(const std::string& call, std::string& text, ModeCode mode) = 0;
  virtual int AppendUkrainianOblast(const std::string& call, std::string& text, ModeCode mode) = 0;
  virtual int AutoFillZoneText(const std::string& call, std::string& text, ModeCode mode) = 0;
};

struct SpotExchangeSettings {
  int contest = 0;
  int getMynumMode = 0;  // [CurrentData] GetMynumMode
  int serialMode = 0;    // [CurrentData] SMode
  int multiplierMarks = 0;  // [CurrentData] QsoWindowMulFlag
  int wwZoneAuto = 0;    // [CurrentData] WWzoneAuto
};

// The guesses in their order on the spot's exchange text.
void GuessSpotExchange(const SpotExchangeSettings& settings, ISpotExchangeSources& sources, const std::string& call,
                       std::string& exchange, ModeCode mode, BandCode band);

}  // namespace qbx
