// The sent-exchange box's content and the serial numbers of both exchange boxes: the sent
// exchange for a new band, log or contest, the stepping of the sent and received serials, and
// the per-band fixed part of the sent exchange kept in [UrCnum].
//
// Reads of the view: contest number, mode, band, serial mode, received-serial kind, the
// report-rewrite settings, the 1.8-MHz band text setting and the own grid locator (all in
// SentNumberContext), plus the box texts handed to each call. Reads the log (oldest first)
// and reads and writes [UrCnum] of the settings file. Operations that change a box return its
// new text; nullopt means the box is left as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"

namespace qbx {

class IniStore;

struct SentNumberContext {
  int contestNo = 0;
  ModeCode mode = kModeCW;
  BandCode band = kBand7;
  int serialMode = 0;          // [CurrentData] SMode
  int storedSerialKind = 0;    // received-serial kind stored when the contest was chosen
  int urRst599 = 1;            // [CurrentData] UrRST599
  int myRst599 = 1;            // [CurrentData] MyRST599
  bool show18 = false;         // [CurrentData] 1R8MHz: band 0 is keyed "1.8MHz"
  std::string myGridLocator;   // [MYLOC] GL
};

// Longest text read from an exchange box (the box is read with a 29-byte buffer).
constexpr std::size_t kExchangeBoxReadBytes = 28;
// Longest text the sent box gets from a stored or computed exchange.
constexpr std::size_t kSentBoxWriteBytes = 29;

class SentNumberService {
 public:
  SentNumberService(const QsoList& log, IniStore& ini) : log_(log), ini_(ini) {}

  // The sent box after a start-up or log load (takeOverLast 1) or after a band change, an
  // all-bands text or an own-location change (takeOverLast 0).
  std::optional<std::string> SetSentExchange(const SentNumberContext& c, std::string_view sentBox,
                                             int takeOverLast) const;
  // Steps the sent serial: direction 1 up, any other value down (never below 1).
  std::optional<std::string> StepSentNumber(const SentNumberContext& c, std::string_view sentBox,
                                            int direction) const;
  // Steps the serial of the received box.
  std::optional<std::string> StepReceivedNumber(const SentNumberContext& c, std::string_view rcvdBox,
                                                int direction) const;
  // Stores the sent box's fixed part (text after the report) under the band, unless the box
  // carries a serial or holds 3 characters or fewer.
  void SaveSentExchangeForBand(const SentNumberContext& c, std::string_view sentBox, BandCode band);
  // The sent box after the per-band texts were edited.
  std::optional<std::string> ReloadSentExchange(const SentNumberContext& c, std::string_view sentBox) const;

  // 224, 239: 1 when the last sent exchange (or the box on an empty log), its report removed,
  // starts with "X"; 233: 1 unless it ends with "M"; any other contest 1.
  int IsJagSerialExchange(const SentNumberContext& c, std::string_view sentBox) const;
  // True when the sent box carries a serial number.
  bool IsSerialForm(const SentNumberContext& c, std::string_view sentBox) const;
  // The newest QSO whose sent exchange holds a serial (longer than the report): true with its
  // sent exchange and mode, false when there is none.
  bool FindLastNumberedQso(std::string& sent, ModeCode& mode) const;
  // The next sent exchange of contest 25 / 70, whose serials run per band.
  std::string NextKcwaExchange(const SentNumberContext& c) const;
  std::string NextPerBandSerial(const SentNumberContext& c) const;

  // [UrCnum] text of a band (empty when missing).
  std::string StoredSentText(BandCode band, bool show18) const;

 private:
  std::string DefaultReport(const SentNumberContext& c) const;
  std::optional<std::string> SetSentExchangeSerial(const SentNumberContext& c) const;
  std::string NextPerBandExchange(const SentNumberContext& c, bool kcwa) const;
  std::optional<std::string> StepBox(const SentNumberContext& c, std::string_view box, int direction,
                                     bool received) const;

  const QsoList& log_;
  IniStore& ini_;
};

}  // namespace qbx
