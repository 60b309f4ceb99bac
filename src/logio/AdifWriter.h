// The ADIF file (version 3.0.8): a header whose free text comes first, as the ADIF rules
// want it, then one record per QSO with the tags in our fixed case and order. Every length
// prefix counts the bytes of its CP932 value. The text is built with CR LF line ends and
// written as it is (a QSL message may hold CR LF itself).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

class IniStore;

// The options of the ADIF dialog.
struct AdifOptions {
  bool srx = true;           // MYNUM
  bool stx = true;           // URNUM
  bool comment = false;      // REM
  bool op = false;           // OP
  bool fixedFreq = false;    // FREQOUT
  bool noQtcOnly = true;     // NoQTCpnly
  bool add599 = true;        // ADD599
  int timeMinutes = 0;       // TIMEMIN: 0 HHMMSS, 1 HHMM
  bool nonRst = false;       // one mode text for every QSO, reports whole
  std::string nonRstMode;
  std::string contestId;
  std::string qslTemplate;
};

// The fixed frequencies of the 23 bands, CW-like and other modes, as MHz texts.
struct AdifFrequencyTable {
  std::array<std::string, 23> cw;
  std::array<std::string, 23> ph;
};

// The built-in frequency of a band: column 1 the CW default, any other the phone default.
std::string AdifDefaultFrequency(BandCode band, int column);
// The 46 [ADIF] keys (band key stem + "CW"/"PH"), read once for an export.
AdifFrequencyTable LoadAdifFrequencies(const IniStore& ini);
// The fixed frequency of a QSO: phone-like modes (2-6, 12, 13) the "PH" column, JT9 empty,
// other modes up to 25 the "CW" column; empty for a band above 22 or a mode above 25.
std::string AdifFixedFrequency(const AdifFrequencyTable& table, BandCode band, ModeCode mode);

// 1 when a byte of the text is below 32 or 128 and above.
int ContainsNonAsciiChar(std::string_view text);

// The QSL-message expanders: each replaces the first occurrence of its placeholder and keeps
// at most 99 bytes.
std::string ExpandQslSpeed(std::string_view message, ModeCode mode, std::string_view remarks);
std::string ExpandQslDigitalMode(std::string_view message, ModeCode mode, std::string_view remarks);
std::string ExpandQslLineBreak(std::string_view message);

// The note the export shows once when a text field it writes (COMMENT, OPERATOR) holds bytes
// outside ASCII: those stay CP932, which plain ADIF does not define. Empty when none does.
std::string AdifNonAsciiNote(const QsoList& log, const AdifOptions& o);

// The three header lines.
std::string AdifHeader();
// One record with its CR LF; empty for a QTC-only QSO left out.
std::string AdifRecord(const CQsoData& q, const AdifOptions& o, int contest, const AdifFrequencyTable& freqs);
// Header and every record in log order.
std::string AdifText(const QsoList& log, const AdifOptions& o, int contest, const AdifFrequencyTable& freqs);

}  // namespace qbx
