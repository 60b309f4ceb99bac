/*
 * Turns a finished score sheet into drawn lines, a plain-text copy and a caption. PaintPointDisp
 * walks down the window with a row counter and appends to the copy as it goes; the two differ in
 * places, so each addition has to decide whether it belongs in both. The other functions prepare
 * the excluded-modes text that the paint receives as input and the heading put before a copy.
 */
#include "scoring/windows/PointDispModel.h"

#include <cstdio>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "platform/Cp932.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

namespace {

const char kCrLf[] = "\r\n";

// For these contests the sheet's note holds the worked continents, and it is drawn under the
// continent label.
bool HasContinentNote(int contest) {
  switch (contest) {
    case kContestBartgHfRtty:
    case kContestBartgSprint:
    case kContestSpDxRttyOld:
    case kContestDrcgLongDistance:
    case kContestDmcRttyUntil2015:
    case kContestSpDxRtty: return true;
    default: return false;
  }
}

}  // namespace

PointDispPaint PaintPointDisp(const ScoreSheet& sheet, const PointDispInput& in) {
  PointDispPaint paint;
  const int h = in.lineHeight;
  int row = 0;
  for (const std::string& line : sheet.lines) {
    paint.lines.push_back({line, row * h, PointColour::kNormal, false});
    paint.text += line + kCrLf;
    ++row;
  }
  // This blank line exists in the copy alone; row does not advance, so the drawing is unaffected.
  if (sheet.blankAfterTotal) paint.text += kCrLf;

  // From the score line on, every line sits a third of a row lower.
  const int lower = h / 3;
  // With h 13 the shift is 4, so row 5 is drawn at 5 x 13 + 4 = 69.
  const auto y = [h, lower](int r) { return r * h + lower; };
  std::string scoreText = sheet.scoreLine;
  // The leading line break makes a blank line in the copy. On screen the position comes from y, so
  // it is cut off there.
  if (scoreText.starts_with(kCrLf)) scoreText.erase(0, 2);
  paint.lines.push_back({scoreText, y(row), PointColour::kPoint, false});
  paint.text += sheet.scoreLine + kCrLf;
  int c = row + 1;

  bool rowUsed = false;
  // The test for a positive target also keeps the division below from dividing by zero. A sheet
  // without a formula has no score and gets no target line.
  if (in.targetPoint > 0 && sheet.hasScore) {
    std::string target;
    InsertThousandsSeparators(std::to_string(in.targetPoint), target);
    char percent[64];
    // Uses the unrounded target value: 750 against a target of 1000 prints 75.0%.
    std::snprintf(percent, sizeof percent, "%.1f%%", 100.0 * sheet.targetValue / static_cast<double>(in.targetPoint));
    const std::string line = J(" 目標 ") + target + J("点 ") + percent;
    paint.lines.push_back({line, y(c), PointColour::kPoint, false});
    paint.text += line + kCrLf;
    rowUsed = true;
  }

  if (HasContinentNote(in.contest) || in.contest == kContestAllShigaOutside ||
      in.contest == kContestTriathlonDx) {
    // The step of two does not depend on the target line, so the note keeps its place whether or
    // not a target is set.
    c += 2;
    if (in.contest == kContestTriathlonDx) {
      paint.lines.push_back({J("SV局のマルチは含まれていませんのでログ提出時に手動で追加訂正ください"), y(c),
                             PointColour::kPoint, true});
    } else {
      const char* label =
          in.contest == kContestAllShigaOutside ? "QSO済み滋賀県局バンド: " : "QSO済み大陸: ";
      paint.lines.push_back({J(label) + sheet.note, y(c), PointColour::kNormal, false});
    }
    rowUsed = true;
  }

  if (!in.excluded.empty()) {
    // c is still the row after the score unless a target or note took it; then the warning starts
    // one row further down.
    int r = rowUsed ? c + 1 : c;
    for (const std::string& line : {J(" ") + in.excluded + J("は制限されているので"),
                                    J(" 得点計算から除外されています。"),
                                    J(" 「設定」「ログ出力モード周波数限定」で修正できます。")}) {
      paint.lines.push_back({line, y(r++), PointColour::kWarning, true});
      paint.text += line + kCrLf;
    }
  }

  paint.caption = in.officialName.empty() ? std::string("Points") : in.officialName + " " + in.firstQsoYear;
  return paint;
}

int ListExcludedModesAndBands(const EntrySettings& entry, bool show18, std::string& out) {
  out.clear();
  // The order is written out by mode code. If kModeCount grows without new entries here, the
  // missing ones become 0 and mode 0 is tested again; the band table below works the same way.
  static constexpr int kModeOrder[kModeCount] = {0, 2, 3, 4, 1, 7, 6, 5, 8, 9, 10, 11, 12,
                                                 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  for (int mode : kModeOrder) {
    // A switch value of 0 means off, so only switched-off modes are listed.
    if (FreqModeLimModeSwitch(entry, mode) != 0) continue;
    out += ModeText(static_cast<ModeCode>(mode));
    out += ' ';
  }
  static constexpr int kBandOrder[kBandCount] = {22, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                                 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  for (int band : kBandOrder) {
    if (FreqModeLimBandSwitch(entry, band) != 0) continue;
    out += BandText(static_cast<BandCode>(band), show18);
    out += ' ';
  }
  return out.empty() ? 0 : 1;
}

std::string PointCopyHeading(const std::string& ownCall, int year, const std::string& contestName) {
  if (year == 0) return " CALL : " + ownCall + "\r\n CONTEST : " + contestName + "\r\n\r\n";
  char yearText[16];
  std::snprintf(yearText, sizeof yearText, "%4d", year);
  return " CALL : " + ownCall + "\r\n CONTEST : " + yearText + " " + contestName + "\r\n\r\n";
}

}  // namespace qbx
