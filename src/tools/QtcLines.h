// The two kinds of line of the QTC file (a QTC sent, a QTC received) and the marker that a
// QSO sent as QTC carries in its remarks. Texts are CP932 bytes; widths count bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "platform/Clock.h"

namespace qbx {

// Where the own call stands in a line of the file until the line goes into the Cabrillo log.
inline constexpr std::string_view kQtcOwnCallPlaceholder = "My_CallSign__";
// A QSO's remarks hold at most this many bytes, so a marker is cut to it.
inline constexpr std::size_t kQtcMarkerMax = 49;

// "CW", "RY", "PH" (SSB and AM), "FM"; two blanks for every other mode.
std::string QtcModeText(ModeCode mode);

// The QSO's frequency in kHz without decimals: the number before "MHz" in its remarks, else
// its band (1.8 or 1.9 MHz as the view shows band 0; 136 kHz "136"; the GHz bands in MHz).
std::string QtcFrequencyText(const CQsoData& qso, bool show18);

// The UTC time of line `line` of a group recorded at `nowUtc`: one second further per line,
// so the lines of a group keep distinct times in the file.
TimeFields QtcRecordingFields(std::int64_t nowUtc, int line);

// The time, call and number of a reported QSO, as its QTC line gives them.
struct QtcReport {
  std::string time;    // "HHMM"
  std::string call;
  std::string number;  // the received exchange without its report
};

// The group a line belongs to.
struct QtcGroupInfo {
  int serial = 0;
  int size = 0;
};

// A QTC sent to `partner`: "QTC: %5s %s %04d-%02d-%02d %02d%02d %-13s %03d/%02d     My_CallSign__ %4s %-13s %4s %02d".
std::string FormatSentQtcLine(std::string_view freq, std::string_view mode, const TimeFields& at,
                              std::string_view partner, QtcGroupInfo group, const QtcReport& report);
// A QTC received from `partner`: the own placeholder as receiver, the partner as sender.
std::string FormatReceivedQtcLine(std::string_view freq, std::string_view mode, const TimeFields& at,
                                  std::string_view partner, QtcGroupInfo group, const QtcReport& report);

// "[QTC<serial>/<size> <partner> YYYY-MM-DD HHMM <freq>]", cut to kQtcMarkerMax bytes.
std::string FormatQtcMarker(QtcGroupInfo group, std::string_view partner, const TimeFields& at,
                            std::string_view freq);

// 1 when the remarks hold a sent-QTC marker: the first "[QTC" of the remarks followed by at
// least four more bytes, the first of them not '_' ("[QTC_only]" is no marker). serial gets
// the text up to the next '/', position the index just after "[QTC". 0 otherwise.
int FindQtcMarker(std::string_view remarks, std::string& serial, std::size_t& position);
inline bool HasQtcMarker(std::string_view remarks) {
  std::string serial;
  std::size_t position = 0;
  return FindQtcMarker(remarks, serial, position) == 1;
}

// The text without every group that opens with "[Q" and runs to the next ']' (or to the end);
// texts of 10 bytes or fewer stay as they are.
std::string RemoveQtcMarkers(std::string_view text);

// The report of a QSO: its UTC time, call and received exchange without the report.
QtcReport QtcReportOf(const CQsoData& qso);

}  // namespace qbx
