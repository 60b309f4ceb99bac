// What the entry view uses of the scoring rules and multiplier checks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

struct PointTables;

struct ExchangeCheck {
  int result = 1;            // 0 new multiplier, 1 worked, -1 invalid
  int fixedStation = 0;      // the Field Day rule saw a fixed station
  int clubStation = 0;       // contest 25's rule saw a club station
};

// The multiplier texts of one logged QSO (or of a spot dressed as one): the main multiplier,
// a second one (district, zone, province beside an entity) and a third (state or province,
// or the grid's sixth character); empty for none.
struct MultiplierTexts {
  std::string text1;
  std::string text2;
  std::string text3;
};

// Which of three texts are new on a band's list of new multipliers.
struct NewMultiplierCheck {
  int new1 = 0;
  int new2 = 0;
  int new3 = 0;
  int any = 0;  // 1 when any of the three is new
};

struct ScoreResult {
  std::string text;          // the rule's text (entity prefix, "Unknown", ...)
  int entityFlag = 0;        // 1 when the rule looked the entity up
};

class CQsoData;

class IScoring {
 public:
  virtual ~IScoring() = default;
  virtual ExchangeCheck CheckExchangeDispatch(BandCode band, ModeCode mode, const std::string& call,
                                              const std::string& rcvd, const std::string& sent,
                                              std::int64_t time) = 0;
  // A QSO appended to the log earns its points; sent is the sent exchange as logged. An
  // excluded QSO (output limit) gives the empty text and flag 0.
  virtual ScoreResult ScoreLoggedQso(ModeCode mode, BandCode band, const std::string& rcvd,
                                     const std::string& call, const std::string& sent) = 0;
  virtual std::string ScoreQsoByContinent(const std::string& call, BandCode band) = 0;
  virtual void RegisterQsoMulti(ModeCode mode, BandCode band, const std::string& rcvd, const std::string& call,
                                const std::string& sent, std::int64_t time) = 0;
  virtual void RecalcBandPoints(BandCode band) = 0;
  // The same recount for a contest and an entry mode the caller gives (contest selection
  // recounts for the contest just chosen).
  virtual void RecalcBandPointsFor(BandCode band, int contest, ModeCode entryMode) {
    (void)contest;
    (void)entryMode;
    RecalcBandPoints(band);
  }
  // Bands 0-22 recounted in turn as RecalcBandPoints does, beforeBand(b) called before band
  // b's recount and afterBand(b) after it (its captions); either may be empty. A component
  // may sort the log by band once for the whole run.
  virtual void RecalcEveryBand(const std::function<void(BandCode)>& beforeBand,
                               const std::function<void(BandCode)>& afterBand) {
    for (BandCode b = 0; b < kBandCount; ++b) {
      if (beforeBand) beforeBand(b);
      RecalcBandPoints(b);
      if (afterBand) afterBand(b);
    }
  }
  virtual void MarkBandsWorkedForExchange(const std::string& rcvd, ModeCode mode) = 0;
  // What the last MarkBandsWorkedForExchange found: 1 when the exchange was logged on the band.
  virtual int ExchangeWorkedBand(BandCode band) const {
    (void)band;
    return 0;
  }
  // The continents the log has worked: their words ("AS NA EU ", each followed by a blank)
  // into text, their count (0-6) back.
  virtual int CountWorkedContinents(std::string& text) {
    text.clear();
    return 0;
  }
  virtual void RegisterNewMultipliers() = 0;
  // Contest 118: 1 when the shire is already worked on the band, 0 new, -1 unknown.
  virtual int CheckMultiAustralianShires(ModeCode mode, const std::string& rcvd, BandCode band) = 0;
  // Every band's points and multiplier counts to 0 (the point values stay).
  virtual void ClearBandScores() = 0;
  // The per-band multiplier lists rebuilt from the log (after QSOs were edited).
  virtual void RebuildMultiplierLists() {}
  // The per-band multiplier lists emptied (the view's start-up and shut-down).
  virtual void FreeBandMultiLists() {}
  // The multiplier type of the running contest for QSOs of a band, kept as the current
  // choice and returned.
  virtual int SelectMultiplierType(BandCode band) {
    (void)band;
    return 0;
  }
  // The texts of one QSO by a multiplier type; option 1 for a spot, 0 for a logged QSO (the
  // texts are only looked up either way).
  virtual MultiplierTexts GetQsoMultiplierText(const CQsoData& qso, int type, int option) {
    (void)qso;
    (void)type;
    (void)option;
    return {};
  }
  // Which texts the band's list does not hold yet; with no list every non-empty text is new.
  virtual NewMultiplierCheck CheckNewMultipliers(BandCode band, const MultiplierTexts& texts) {
    (void)band;
    NewMultiplierCheck c;
    c.new1 = texts.text1.empty() ? 0 : 1;
    c.new2 = texts.text2.empty() ? 0 : 1;
    c.new3 = texts.text3.empty() ? 0 : 1;
    c.any = c.new1 | c.new2 | c.new3;
    return c;
  }
  // The point values of one QSO per band and the point coefficient minus one, as a contest
  // choice or a user-defined contest file set them.
  virtual void SetPointValues(const PointTables& points, int pointTwice) = 0;
  // The oblast and area names of contests 43, 146 and 147 emptied (the contest selection):
  // the next user loads the list anew.
  virtual void ResetMultiNameTable() {}
  // The band's multiplier counts stored by the running contest's caption rule; the text of
  // the multiplier box ("%dﾏﾙﾁ", empty where the rule shows none).
  virtual std::string MultiCaptionDispatch(BandCode band) {
    (void)band;
    return {};
  }
  // The distance text the grid-distance evaluator of contest 227 or 242 gives for the two
  // exchanges (nothing counted, nothing registered); empty for other contests.
  virtual std::string GridDistanceText(int contest, ModeCode mode, const std::string& rcvd, const std::string& sent) {
    (void)contest;
    (void)mode;
    (void)rcvd;
    (void)sent;
    return {};
  }
};

}  // namespace qbx
