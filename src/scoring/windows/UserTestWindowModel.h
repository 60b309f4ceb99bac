// The generic multiplier check list (CDlgUserTest) without Qt: the per-contest reading of the
// list file, the cells and caption a paint draws, the row count of a resize, the column
// widths and the window titles. The list text is handed in (read again for every paint by the
// window); the worked test asks the band's WorkedMultiList.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "scoring/windows/ListWindowFrame.h"

namespace qbx {

class WorkedMultiList;

// How a contest's list file is read.
enum class UserTestForm {
  kGeneric,     // "%s%s" pairs with "|" headings, a "%" end line and a "*" line
  kPairs,       // "%s%s" pairs, every pair an entry
  kTriples,     // "%s%s%d" triples (the number is not shown)
  kWords,       // one word per entry
  kShortLines,  // lines of up to 1023 bytes, their first word
  kLines,       // lines of up to 2047 bytes, their first word
  kNamedLines,  // lines of up to 2047 bytes: the first word and the rest of the line
  kHeadings,    // words, some of them area headings
};

// The key of the worked test, built from the code.
enum class UserTestKey {
  kCode,
  kCodeBlank,         // the code and one blank
  kPhoneLetter,       // the code and "s" in a phone mode, else "c"
  kPhoneUnderscore,   // the code and "_s" in a phone mode, else "_c"
  kModeUnderscore,    // "_c" in CW, "_s" in SSB, FM and AM, the code alone otherwise
  kSuffix,            // the code matched against the worked keys from their fourth byte
  kAnyModeSuffix,     // worked with any of "__p", "__r", "__c", "__s"
};

// The heading test of the heading layout and its first-heading exception.
enum class HeadingRule {
  kNone,
  kDigitEndsIn1,    // heading: last byte '9' or less; exception: ends in '1'
  kDigitEndsInI1,   // the same; exception: ends in "I1"
  kDigitEndsIn2,    // the same; exception: ends in '2'
  kDigitOrStarK1,   // heading: last byte '9' or less, or '*'; exception: bytes 2-3 "K1"
  kStarN,           // heading: last byte '*'; exception: bytes 2-3 "N*"
  kStarOE,          // heading: last byte '*'; exception: begins "OE"
};

struct UserTestReading {
  UserTestForm form = UserTestForm::kGeneric;
  // The cell format: "%-Ns" / "%s" for the code, then the name where the form has one.
  const char* format = "%-7s%-10s";
  UserTestKey key = UserTestKey::kCode;
  int minCode = 0;           // codes shorter than this take no cell
  bool cutName40 = false;    // names cut to 40 bytes first
  int nameCut = 0;           // named lines: the name's first bytes
  bool digitsAlone = false;  // an all-digit code is shown alone ("%-4s")
  bool headingLines = false; // "|" lines are headings (a pair form without end line)
  HeadingRule heading = HeadingRule::kNone;
};

// The reading of a contest (the generic layout for every contest without a row of its own).
UserTestReading UserTestReadingOf(int contest, ModeCode mode = 0);

// Column width n in font heights of a contest other than 14.
int UserTestColumnChars(int contest);
// Column width W in pixels (at least 1): h × pitch for contest 14, else h × (offset + n).
int UserTestColumnWidth(int contest, int h, int pitch, int pitchOffset);
// The title text (UTF-8) before the band text; nullptr for the user-defined title.
const char* UserTestTitleUtf8(int contest);
// The whole caption (CP932): the title, or "User定義Contest " + the list path + " ", then
// the band text.
std::string UserTestCaption(int contest, const std::string& listPathUtf8, BandCode band, bool show18);

using UserTestView = MultiWindowView;

// The paint: cells and caption. A list that could not be read (nullopt) gives no cells.
PaintModel PaintUserTestList(const UserTestView& view, const ListGeometry& geo, const std::optional<std::string>& listText);
// The content height of the resize count: h × (last row + 1), 300 when the list is missing.
int UserTestContentHeight(const UserTestView& view, const ListGeometry& geo, const std::optional<std::string>& listText);

// printf's "%s" and "%-Ns" on bytes: each conversion takes the next argument, padded on the
// right to N bytes (never cut); other bytes are copied.
std::string FormatCells(std::string_view format, std::string_view first, std::string_view second = {});

}  // namespace qbx
