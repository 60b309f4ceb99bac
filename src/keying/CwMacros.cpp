/*
 * Turns a stored CW message into the text to be keyed. ExpandCwMacros walks the message once from
 * left to right, copies plain characters and replaces each '$' and letter by text from the view,
 * the settings or the greeting hours. Everything goes through Output, which holds the length limit
 * and the single end marker. CwMacroState carries the $a and $b countdowns and the $d flag to
 * later messages, so the caller has to pass the same object each time. The two functions at the
 * end work on texts outside that walk.
 */
#include "keying/CwMacros.h"

#include <algorithm>

#include "contest/ContestCatalogue.h"
#include "app/ContestIds.h"
#include "contest/ExchangeSplitters.h"
#include "keying/Greeting.h"
#include "keying/MorseTable.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

constexpr std::size_t kCallChars = 18;

// Contests whose sent exchange the cut-number macros read their own way.
struct CutNumberRule {
  int contest;
  std::size_t serialAt;  // the serial number's three digits start here
  bool splitNumber;      // the exchange is a leading number and a text (no report)
};
constexpr CutNumberRule kCutNumberRules[] = {
    {kContestKcwaCw, 5, false},
    {kContestCwOpen, 0, true},
};
CutNumberRule CutRuleOf(int contest) {
  for (const CutNumberRule& r : kCutNumberRules)
    if (r.contest == contest) return r;
  // Any other contest has its serial after a three-character report, so in "599007" it starts at
  // position 3.
  return {contest, 3, false};
}

// The output: at most 254 characters before the end marker; no macro can bring in a second
// end marker.
class Output {
 public:
  bool Full() const { return text_.size() >= kMaxCwText - 1; }
  void Put(char c) {
    // A '^' from a message, a box or a macro text is dropped here, because it would end the
    // transmission early. Characters past the limit are dropped silently too.
    if (c == kEndOfMessage || Full()) return;
    text_ += c;
  }
  void Put(std::string_view s) {
    for (char c : s) Put(c);
  }
  bool EndsWith(char c) const { return !text_.empty() && text_.back() == c; }
  // Put stops at 254 characters, so the marker always fits as the 255th, even after a cut text.
  std::string Finish() { return text_ + kEndOfMessage; }

 private:
  std::string text_;
};

std::string UpToSpace(std::string_view s) { return std::string(s.substr(0, s.find(' '))); }

// The Call box by the call copy rule: at most 18 characters, space and '.' become '?', and a
// '?' after a '?' is merged into it.
std::string CallCopy(std::string_view call, const Output& before) {
  std::string out;
  // The merging also looks at what was already sent: after a message text ending in '?', a call
  // "?AB" adds only "AB". Within the call, "JA1..X" becomes "JA1?X".
  bool lastQuery = before.EndsWith('?');
  for (char c : call.substr(0, kCallChars)) {
    if (c == ' ' || c == '.') c = '?';
    const bool query = c == '?';
    if (query && (lastQuery || (!out.empty() && out.back() == '?'))) continue;
    out += c;
    lastQuery = false;
  }
  return out;
}

// Each result is exactly one character; CutZerosOfQtcLine relies on that when it replaces zeros in
// place.
const char* ZeroText(int code) {
  switch (code) {
    case 1: return "T";
    case 2: return "O";
    default: return "0";
  }
}
const char* LeadingZeroText(int code) {
  switch (code) {
    case 1: return "";
    case 2: return "T";
    case 3: return "O";
    default: return "0";
  }
}

bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct CutOptions {
  std::size_t from = 0;
  bool separator = false;  // before position 3
  bool fastReport = false; // ''' before the report and before position 3
  bool slowNumber = false; // '&' before position 3 and after the end
};

// The cut-number rule over a box text (up to its first space), from a position on.
std::string CutNumbers(std::string_view box, const CutOptions& o, const CwMacroView& v, const CwMacroSettings& s) {
  // With a serial mode set, leading zeros sent as "T" and other codes at 0, "599007" becomes
  // "5NNTT7"; the separator option makes it "5NN TT7".
  const std::string text = UpToSpace(box);
  const CutNumberRule rule = CutRuleOf(v.contest);
  std::string out;
  // The serial number's leading zeros.
  std::size_t zeroAt[2] = {std::string::npos, std::string::npos};
  // The length test keeps substr in range, and the digit test keeps stoi from throwing on a box
  // such as "599ABC".
  if (v.serialMode != 0 && text.size() >= rule.serialAt + 3 && IsDigits(std::string_view(text).substr(rule.serialAt, 3))) {
    const int number = std::stoi(text.substr(rule.serialAt, 3));
    if (number <= 99) zeroAt[0] = rule.serialAt;
    // The third digit never counts as a leading zero: in "000" the first two follow the
    // leading-zero code and the last one follows the plain zero code.
    if (number <= 9) zeroAt[1] = rule.serialAt + 1;
  }
  const char separator = s.spaceHalf == 1 ? '_' : ' ';
  if (o.fastReport && o.from == 0) out += '\'';
  for (std::size_t pos = o.from; pos < text.size(); ++pos) {
    // Reached only when something follows the first three characters, so a bare "599" gets no
    // separator.
    if (pos == 3) {
      if (o.separator) out += separator;
      if (o.fastReport) out += '\'';
      if (o.slowNumber) out += '&';
    }
    const char c = text[pos];
    // The nines of the report become 'N' whatever the 9-to-N setting says; that setting decides
    // only for later positions.
    if (pos <= 2 && c == '9') {
      out += 'N';
    } else if (c == '0' && (pos == zeroAt[0] || pos == zeroAt[1])) {
      out += LeadingZeroText(s.leadingZeroCode);
    } else if (c == '0') {
      out += ZeroText(s.zeroCode);
    } else if (c == '1' && s.oneToA == 1) {
      out += 'A';
    } else if (c == '9' && s.nineToN == 1) {
      out += 'N';
    } else {
      out += c;
    }
  }
  if (o.slowNumber) out += '&';
  return out;
}

// Contest 162: a leading number and a text; the number's leading zeros whatever the
// serial-number mode; a separator after a digit that a letter follows.
std::string CutSplitNumber(std::string_view box, const CwMacroSettings& s) {
  const std::string text = UpToSpace(box);
  int number = 0;
  std::string rest;
  SplitLeadingNumber(text, number, rest);
  // The digit count is taken from what the split left over, so it includes leading zeros that the
  // number itself has lost.
  const std::size_t digits = text.size() - rest.size();
  std::string out;
  const char separator = s.spaceHalf == 1 ? '_' : ' ';
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    // If the split gives 7 and "KEN" for "007KEN", both zeros are leading. With those left out and
    // the separator on, the result is "7 KEN". In "10KEN" the zero is not leading, as the number
    // is above 9.
    const bool leading = pos < digits && c == '0' && ((pos == 0 && number <= 99) || (pos == 1 && number <= 9));
    if (leading) out += LeadingZeroText(s.leadingZeroCode);
    else if (c == '0') out += ZeroText(s.zeroCode);
    else if (c == '1' && s.oneToA == 1) out += 'A';
    else if (c == '9' && s.nineToN == 1) out += 'N';
    else out += c;
    const bool digit = c >= '0' && c <= '9';
    if (s.spaceAdd == 1 && digit && pos + 1 < text.size()) {
      const unsigned char next = static_cast<unsigned char>(text[pos + 1]);
      if (next >= 'A' && next <= 0x7F) out += separator;
    }
  }
  return out;
}

// $a and $b: sent on every max-th use; "$i" inside is the whole own call.
void PeriodicText(Output& out, const std::string& text, int& countdown, int max, const std::string& ownCall) {
  // With max 2 and a countdown of 2, the first use sends and leaves 1, the second sends nothing
  // and resets to 2, and the third sends again. If max is raised in between, the old countdown
  // runs out first and the text is sent on the use after the reset.
  if (countdown >= max) {
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == 'i') {
        expanded += ownCall;
        ++i;
      } else {
        expanded += text[i];
      }
    }
    out.Put(std::string_view(expanded).substr(0, kMaxCwText));
  }
  if (--countdown <= 0) countdown = max;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Reads the view and settings only, but changes the state: expanding a message just to preview it
// would use up a $a or $b turn and could set or clear the $d flag.
CwExpansion ExpandCwMacros(std::string_view message, const CwMacroView& view, const CwMacroSettings& settings,
                           CwMacroState& state) {
  CwExpansion result;
  Output out;
  bool slowNumbers = false;  // a $w was expanded: every later $u, $v, $w does the same
  const CutNumberRule rule = CutRuleOf(view.contest);
  auto cutMacro = [&](char m) {
    // Returns before slowNumbers can be set, so in a split-number contest $u, $v and $w all give
    // the same text without speed marks.
    if (rule.splitNumber) return CutSplitNumber(view.sent, settings);
    if (m == 'w') slowNumbers = true;
    CutOptions o;
    o.from = 0;
    o.separator = settings.spaceAdd == 1;
    o.fastReport = m == 'v';
    o.slowNumber = slowNumbers;
    return CutNumbers(view.sent, o, view, settings);
  };
  std::size_t i = 0;
  while (i < message.size() && !out.Full()) {
    const char c = message[i];
    if (c != '$') {
      out.Put(c);
      ++i;
      continue;
    }
    if (i + 1 >= message.size() || !IsLetter(message[i + 1])) {
      // Only the '$' goes; the next character is handled on its own. "$5" gives "5", and in "$$c"
      // the second '$' still starts a $c.
      ++i;  // a '$' before no letter is dropped
      continue;
    }
    const char m = message[i + 1];
    // Moved past the letter before the switch, so $j and $o find their operands at message[i].
    i += 2;
    switch (m) {
      case 'a': PeriodicText(out, settings.daText, state.daCountdown, settings.daNumMax, view.ownCall); break;
      case 'b': PeriodicText(out, settings.dbText, state.dbCountdown, settings.dbNumMax, view.ownCall); break;
      case 'c':
      case 'f': {
        const std::string call = CallCopy(view.call, out);
        // Keeps the call as it stood in the box, before '?' replacement. With several $c or $f in
        // a message the last one stays.
        result.callAtSend = std::string(std::string_view(view.call).substr(0, kCallChars));
        out.Put(call);
        if (m == 'c') out.Put(static_cast<char>(kCallCheckpoint));
        break;
      }
      case 'd': {
        const std::string wb = UpToSpace(view.workedBeforeCall);
        out.Put(wb);
        // Remembered for a later $o, which may be in another message. A $d with nothing pending
        // clears it.
        state.workedBeforeSent = wb.empty() ? 0 : 1;
        break;
      }
      case 'e':
        // The callback may be unset, and calling an empty std::function throws.
        if (view.exchangeInvalid && view.exchangeInvalid()) out.Put(settings.eText);
        break;
      case 'g': out.Put(GreetingForHour(view.localHour, settings.gm, settings.ga, settings.ge)); break;
      case 'i': out.Put(UpToSpace(view.ownCall)); break;
      case 'j': {
        auto printable = [](char x) {
          const unsigned char u = static_cast<unsigned char>(x);
          return u >= 0x20 && u <= 0x7F;
        };
        // Without two printable characters nothing is consumed, so what follows $j is handled as
        // ordinary message text.
        if (i + 1 < message.size() && printable(message[i]) && printable(message[i + 1])) {
          std::string first(MorseElementTable::Lookup(static_cast<unsigned char>(message[i])));
          // Dropping the first character's letter space makes the two run together as one sign.
          if (!first.empty() && first.back() == cw_element::kLetterSpace) first.pop_back();
          result.prosign = first + std::string(MorseElementTable::Lookup(static_cast<unsigned char>(message[i + 1])));
          out.Put(static_cast<char>(kProsignMarker));
          if (settings.winKeyer) {
            out.Put(message[i]);
            out.Put(message[i + 1]);
          }
          i += 2;
        }
        break;
      }
      case 'm': {
        // The start skips the report: "599025" gives "025" from position 3, and "59025" gives
        // "025" from 2 in a phone mode.
        std::size_t from = 3;
        if (IsNoReportContest(view.contest)) from = 0;
        else if (IsPhoneMode(view.mode)) from = 2;
        CutOptions o;
        o.from = from;
        out.Put(CutNumbers(view.sent, o, view, settings));
        break;
      }
      case 'o': {
        if (i < message.size() && message[i] == '(') {
          const std::size_t close = message.find(')', i + 1);
          const std::string_view text =
              message.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
          // Without a closing ')' the rest of the message belongs to the $o text.
          i = close == std::string_view::npos ? message.size() : close + 1;
          // The flag suppresses one $o text and is then cleared. The text goes out literally;
          // macros inside the parentheses are not expanded.
          if (state.workedBeforeSent == 1) state.workedBeforeSent = 0;
          else out.Put(text);
        }
        break;
      }
      case 'q':
        if (view.callConfirmed == 0) out.Put(CallCopy(view.call, out));
        break;
      case 'u':
      case 'v':
      case 'w': out.Put(cutMacro(m)); break;
      case 'y': {
        const std::size_t from = (view.mode >= 2 && view.mode <= 4) ? 2 : 3;
        // The size test keeps substr from throwing when the box is shorter than the report.
        if (view.rcvd.size() > from) out.Put(std::string_view(view.rcvd).substr(from));
        break;
      }
      default: break;  // unknown macros vanish
    }
  }
  result.text = out.Finish();
  return result;
}

std::string CutZerosOfQtcLine(std::string text, int zeroCode) {
  if (text.empty() || text[0] == 'Q') return text;
  const char zero = ZeroText(zeroCode)[0];
  const std::size_t space = text.rfind(' ');
  // Without a space the whole line is the last word, so all its zeros change. With zero code 1,
  // "1203 JA1ABC 050" becomes "12T3 JA1ABC T5T".
  const std::size_t lastWord = space == std::string::npos ? 0 : space + 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '0' && (i < 4 || i >= lastWord)) text[i] = zero;
  return text;
}

std::string RemoveDupeMacro(std::string text) {
  if (text.size() < 3) return text;
  const std::size_t at = text.find("$d");
  if (at == std::string::npos) return text;
  std::size_t length = 2;
  // Taking the space as well keeps "$d TU" from starting with a pause: it becomes "TU".
  if (at + 2 < text.size() && text[at + 2] == ' ') length = 3;
  text.erase(at, length);
  return text;
}

}  // namespace qbx
