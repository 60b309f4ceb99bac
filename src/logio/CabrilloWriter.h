// The Cabrillo file (V2.0 and V3.0): the claimed score from the band totals, the header with
// the category block of the contest, one "QSO:" line per QSO in the contest's column layout,
// the QTC lines of the WAE contests and "END-OF-LOG:". Plain functions: the dialog's values,
// the QSO list and the QTC file's lines in, text with "\n" line ends out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "logio/CabrilloScoring.h"

namespace qbx {

// The two-letter names of the digital modes (the dialog's boxes, [Gabrillo] keys).
struct CabrilloModeNames {
  std::string psk31 = "RY", qpsk = "RY", mfsk = "RY", gmsk = "RY", fsk = "RY", dstar = "PH";
  std::string jt65 = "DG", ft8 = "DG", ft4 = "DG", fst4 = "DG", ft2 = "DG";
};

// The two free mode assignments: 0 none, k mode code k - 1; their names.
struct CabrilloModeAssign {
  int mode0 = 0, mode1 = 0;
  std::string name0, name1;
};

// 1 with " " and the assigned name (at most 30 bytes) when one of the assignments names the
// mode, else 0 with an empty text.
int CabrilloAssignedModeName(const CabrilloModeAssign& assign, ModeCode mode, std::string& out);

// The values the Cabrillo dialog hands back. Indices select the written texts; -1 (or any
// index outside a list) writes the empty text.
struct CabrilloOptions {
  int version = 3;  // 2 or 3
  std::string callsign, section, contestName, island, operators, club, createdBy, name, email;
  std::string address[3], soapbox[3];
  std::string categoryText;  // the operator category of the version's table
  int band = -1, power = -1, mode = -1, overlay = -1, assisted = -1, dxpedition = -1, time = -1;
  int tx = -1, station = 0, jidx = -1, yu = -1;
  std::int64_t claimedScore = 0;
  bool realFrequency = true;
  bool jst = false;  // QSO times in the PC's local time instead of UTC
  CabrilloModeNames names;
  CabrilloModeAssign assign;
  // Contest 185: the mode picked for the file; -1 none (no QSO line).
  int pickedMode = -1;
};

// Texts the header writes by index ("" outside the list).
const std::vector<const char*>& CabrilloBandTexts();
const std::vector<const char*>& CabrilloPowerTexts();
const std::vector<const char*>& CabrilloModeTexts();
const std::vector<const char*>& CabrilloOverlayTexts();
const std::vector<const char*>& CabrilloCategoryTable(int version);

// The claimed score after the recount, in 64 bits with the truncating divisions.
// twice: [Point] twice.
std::int64_t CabrilloClaimedScore(int contest, int twice, ICabrilloScoring& scoring);

// The header lines, from "START-OF-LOG:" to the last SOAPBOX or EMAIL line.
std::string CabrilloHeader(const CabrilloOptions& o, int contest);
// One QSO line (with its "\n").
std::string CabrilloQsoLine(const CabrilloOptions& o, int contest, const CQsoData& q, ICabrilloScoring& scoring);

// One line of the log's QTC file: its QTC time and its text (own call already in place).
struct CabrilloQtcLine {
  std::int64_t time = 0;
  std::string text;
};

// Header, QSO lines with the QTC lines of contests 141 and 164 (qtcLines in time order),
// and "END-OF-LOG:".
std::string CabrilloText(const CabrilloOptions& o, int contest, const QsoList& log,
                         const std::vector<CabrilloQtcLine>& qtcLines, ICabrilloScoring& scoring);

// The YU/JARTS/DL-DX categories, in the order of the dialog's list and the stored index.
const std::vector<const char*>& CabrilloYuCategoryTexts();

}  // namespace qbx
