// What the log itself says about the QTC traffic: the partner (the station of the last QSO),
// the QSOs that may still be sent (the prepared lines of a group), the QSOs sent to a station,
// the log's QTC total, the next group serial, and the availability note after a QSO.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"

namespace qbx {

// The station of the last QSO and its frequency text; both empty for an empty log.
struct QtcPartner {
  std::string call;
  std::string freq;
};
QtcPartner GetLastQsoCallFreq(const QsoList& log, bool show18);

// A QSO as a QTC line names it. The log has no record ids and list positions die with their
// QSO, so a line finds its QSO again by call, time, band and mode before it is recorded.
struct QtcQsoIdentity {
  std::string call;
  std::int64_t time = 0;
  BandCode band = 0;
  ModeCode mode = 0;
  bool operator==(const QtcQsoIdentity&) const = default;
};
QtcQsoIdentity QtcIdentityOf(const CQsoData& qso);

// One prepared line: its text (time, separator, call, separator, number), its QSO and the
// QSO's 0-based index in the log when it was collected.
struct QtcRow {
  std::string text;
  QtcQsoIdentity qso;
  std::int64_t index = 0;
};

inline constexpr int kQtcGroupMax = 10;

// The prepared lines of a group: the oldest QSOs without a marker, not zero-point, not with
// the partner; at most ten.
struct QtcLineTable {
  std::vector<QtcRow> rows;
  int count = 0;    // lines that may be sent (the windows may lower it)
  int current = 0;  // lines advanced by the CW/phone window
};
QtcLineTable CollectQtcLines(const QsoList& log, std::string_view partner, char separator);

// The QSO of a row, found again (the first QSO with its identity that carries no marker, else
// the first with its identity); nullopt when it is no longer in the log.
std::optional<QsoPos> FindQtcQso(QsoList& log, const QtcQsoIdentity& id);

// QSOs whose marker names the call (as a part of the marker's text); each counted once.
std::int64_t CountQtcSentTo(const QsoList& log, std::string_view call);
// QSOs that carry a marker (QTC-only entries never do).
std::int64_t CountMarkedQsos(const QsoList& log);
// The highest serial of the markers + 1; 1 without a marker or a highest serial not above 0.
int NextQtcSerial(const QsoList& log);

// The availability note: contest 141 " %d QTC可能(%d QTC済)", contest 164 the sent and received
// split; " QTC不可能" when nothing can be sent. CP932.
std::string QtcAvailabilityNote(int contest, std::int64_t available, std::int64_t sent, std::int64_t received);

}  // namespace qbx
