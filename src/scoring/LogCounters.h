// Figures of the whole log for the score window, the log writers, printing and the settings
// dialogs: QSOs per band and per band and mode class, counted QSOs, the bands and modes that
// occur, the year of the first QSO. Every counter walks the log from first to last QSO and,
// unless it says otherwise, counts dupes too; a QSO with a band code above 22 is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"

namespace qbx {

class IClock;
class IMessageBox;

using BandCounts = std::array<std::int64_t, kBandCount>;
using BandFlags = std::array<int, kBandCount>;

// all: QSOs per band; counted: in contest 250 the QSOs without the zero-point mark per band,
// all zero in every other contest.
void CountQsosPerBand(const QsoList& log, int contest, BandCounts& all, BandCounts& counted);
// QSOs per band in CW, and in SSB, FM or AM (D-STAR, C4FM, RTTY and the rest in neither).
void CountCwPhoneQsosPerBand(const QsoList& log, BandCounts& cw, BandCounts& phone);

// The bands and modes that occur in the log (1 = present).
struct LogBandModeFlags {
  std::array<int, kBandCount> band{};
  std::array<int, kModeCount> mode{};
};
// Mode codes above 25 and band codes above 22 are left out.
LogBandModeFlags UpdateBandsModesInLog(const QsoList& log);

// QSOs whose zero-point mark is clear.
std::int64_t CountValidQsos(const QsoList& log);

// The local year of the first QSO as "%d"; the clock's year for an empty log; "0" when the
// QSO's time cannot be converted.
std::string GetFirstQsoYear(const QsoList& log, const IClock& clock);

// flags[b] = 1 for every band b in the log. A QSO with a band code above 22 is reported with
// "ファイルから読み込んだログデータの周波数がおかしい！！" (one box per such QSO) and left out.
BandFlags GetBandsInLog(const QsoList& log, IMessageBox& box);

}  // namespace qbx
