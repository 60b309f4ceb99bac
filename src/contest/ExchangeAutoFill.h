// The fills of the received-exchange box after a call was typed: the exchange the station sent
// in an earlier QSO, its CQ or ITU zone (or IARU HQ society), its Russian or Ukrainian oblast
// and its EU DX region. Each works on a box text that holds only the report (2 characters in a
// phone mode, 3 otherwise) and returns 1 when it handled the box, so that the caller tries the
// next fill only after a 0. The list files (Russia.md, URDX.md, EUDX.md, IARUHQ.md) are read
// from the program folder at each use; a missing one makes its fill find nothing.
#pragma once

#include <string>
#include <string_view>

#include "app/ModeCode.h"
#include "app/QsoData.h"

namespace qbx {

class IEntityLookup;
class IaruHqList;

struct ExchangeFillContext {
  int contest = 0;
  ModeCode mode = 0;          // the current mode
  bool noReport = false;      // the contest's exchange carries no report
  int ignoreLastChar = 0;     // [CurrentData] GetMynumIgnore1C
  std::string programFolder;  // where the list files lie
  IEntityLookup* entities = nullptr;  // none: every call is of no entity
  IaruHqList* iaruHq = nullptr;       // IARUHQ.md (contest 37); none: never found
};

// True when the text (read up to 29 bytes) is no longer than the mode's report.
bool HoldsOnlyReport(std::string_view box, ModeCode mode);

class ExchangeAutoFill {
 public:
  explicit ExchangeAutoFill(ExchangeFillContext context) : c_(std::move(context)) {}

  // earlier: the station's first earlier QSO, or null.
  int FillExchangeFromPreviousQso(const CQsoData* earlier, std::string& box) const;
  // The same for a text of the frequency list: 1 also when there is no earlier QSO.
  int LookupPreviousExchange(const CQsoData* earlier, std::string& text) const;
  int AutoFillCqZone(std::string_view call, std::string& box) const;
  // ITU zone, or in contest 37 the IARU HQ society of a listed station.
  int AutoFillZone(std::string_view call, std::string& box) const;
  // The same on a text in the given mode (at most 30 bytes); 0 for an empty text and for the
  // stations left unfilled.
  int AutoFillZoneText(std::string_view call, std::string& text, ModeCode mode) const;
  // focusNumberBox: set when contest 146 fell back to the CQ zone (the caret goes to the box).
  int AutoFillRussianOblast(std::string_view call, std::string& box, bool& focusNumberBox) const;
  int AutoFillUkrainianOblast(std::string_view call, std::string& box) const;
  int AutoFillEuDxRegion(std::string_view call, std::string& box) const;

 private:
  std::string EntityPrefix(std::string_view call, std::string* cqZone = nullptr, std::string* ituZone = nullptr) const;
  int ZoneInto(std::string_view call, std::string& box, ModeCode mode) const;

  ExchangeFillContext c_;
};

// Russia.md: 1 with the first and second word of the line whose key list holds the call's
// key (its first digit followed by a letter, with that letter); else 0 and both empty.
int ReadRussiaOblast(const std::string& programFolder, std::string_view call, std::string& second,
                     std::string& oblast);
// URDX.md: 1 with the first word of the first line whose second word begins with the call's
// first suffix letter; else 0 and an empty oblast.
int ReadUkraineOblast(const std::string& programFolder, std::string_view call, std::string& oblast);

}  // namespace qbx
