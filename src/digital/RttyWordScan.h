// The scan of the received RTTY text, one character at a time: the characters between
// separators make a word; each finished word is coloured by what it is (the own call, a call
// in the log, in the partial-check list, any call-like word, a station the spot list marks),
// offered as the candidate call and to the Now-Call list, and checked for a dupe.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// Collects the received characters into words. Separators: NUL, CR, LF, blank, "." and "-".
// A word keeps at most 19 characters (the 20th and later ones are dropped).
class RttyWordCollector {
 public:
  // The finished word when c is a separator that ends one.
  std::optional<std::string> Push(char c);
  void Clear() { word_.clear(); }

 private:
  std::string word_;
};

// The colour role of a word ([RTTYColor] and [QSOWinColor] keys).
enum class RttyWordColour { kMyCall, kOtherBand, kPartial, kCall, kDupe, kNewMulti };

// One format applied to the word in the receive pane, in order (the later one wins).
struct RttyWordFormat {
  RttyWordColour colour;
  bool bold = false;
  bool underline = false;
  bool tall = false;  // 1.1 times the height, window-text colour on the kNewMulti background
  bool operator==(const RttyWordFormat&) const = default;
};

struct RttyScanSettings {
  int autoColor = 1;         // [RTTY] AutoColor
  int autoUline = 1;         // [RTTY] AutoUline
  int autoDupe = 1;          // [RTTY] AutoDupe
  int qsoWindowMulFlag = 0;  // [CurrentData] QsoWindowMulFlag
};

// What the scan asks about a word.
struct RttyScanLookups {
  std::string ownCall;
  std::function<bool(const std::string&)> isCallInLog;
  std::function<bool(const std::string&)> inPartialList;
  // The frequency list: 1 spotted on this band with a multiplier mark, 2 spotted elsewhere.
  std::function<int(const std::string&)> freqListCallStatus;
  // The dupe search on the current band and mode: the worked-before line when it finds one.
  std::function<std::optional<std::string>(const std::string&)> findDupe;
};

struct RttyScannedWord {
  std::string word;  // upper-cased once it was looked up in the log
  std::vector<RttyWordFormat> formats;
  bool notice = false;   // shown in the MMVARI notice text
  bool offered = false;  // to the Now-Call list and as the candidate call
  std::optional<std::string> workedBefore;  // the dupe search found a QSO
};

// The steps of one finished word (at most 19 bytes).
RttyScannedWord ScanRttyWord(std::string_view word, const RttyScanSettings& settings,
                             const RttyScanLookups& lookups);

}  // namespace qbx
