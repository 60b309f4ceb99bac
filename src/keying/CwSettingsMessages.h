// The message part of the CW settings dialog: the eighteen texts, the ten button captions and
// the $a and $b period fields as the operator typed them. What the dialog's "開く" and "保存"
// exchange with an operator's message file, what its OK checks and what OK stores.
#pragma once

#include <array>
#include <string>

#include "keying/CwMessageCheck.h"
#include "keying/CwMessageFiles.h"
#include "keying/CwMessageTable.h"

namespace qbx {

class IniStore;

inline constexpr std::size_t kCwCaptionCount = 10;
using CwButtonCaptions = std::array<std::string, kCwCaptionCount>;

// [CW] CQ_BTN .. CW4_BTN with their defaults; stored as they are.
CwButtonCaptions ReadCwButtonCaptions(const IniStore& ini);
void StoreCwButtonCaptions(IniStore& ini, const CwButtonCaptions& captions);

struct CwDialogMessages {
  std::array<std::string, kCwSlotCount> texts;  // CP932, by slot
  CwButtonCaptions captions;
  std::string daPeriod = "2", dbPeriod = "5";  // the period fields' text

  static CwDialogMessages From(const CwMessageTable& table, const CwButtonCaptions& captions);
};

// The thirty lines of an operator's file from the fields, and the fields from its lines.
CwFileLines CwFileLinesOf(const CwDialogMessages& fields);
void TakeCwFileLines(const CwFileLines& lines, CwDialogMessages& fields);

// The texts in the order of the syntax check, each cut to 127 characters.
CwCheckedTexts CwCheckedTextsOf(const CwDialogMessages& fields);

// A period field as a number 1-30; false when it is not a whole number in that range.
bool ParseCwPeriod(const std::string& text, int& period);

// The table OK stores: every text cut to 255 bytes ($a and $b to 31), the periods given.
CwMessageTable CwMessageTableOf(const CwDialogMessages& fields, int daPeriod, int dbPeriod);

}  // namespace qbx
