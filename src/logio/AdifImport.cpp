#include "logio/AdifImport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "app/ContestIds.h"
#include "logio/AdifEnumerations.h"
#include "logio/AdifReader.h"
#include "logio/ExportHelpers.h"
#include "logio/ReplacingImport.h"  // ITxtFileErrorBox
#include "platform/CalendarDays.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

// The fields of one record: views into the file's bytes, already cut to the lengths the QSO
// takes (never inside a double-byte character); the serial numbers are strings, as
// SRX_STRING and STX_STRING are appended to them.
struct Collected {
  std::string_view call, date, time, mode, submode, band, freq;
  std::string_view rstSent, rstRcvd;
  std::string numSent, numRcvd;
  std::string_view n1mmExchange, n1mmMisc, comment, grid, myGrid, state, qslmsg, op;
  bool hasDate = false;
  bool hasFreq = false;
  bool hasNul = false;  // a field the QSO takes holds a NUL byte: a bad record
  std::deque<std::string> converted;  // values of a UTF-8 file in CP932; the views above point here

  void Clear() {
    std::string sent = std::move(numSent);
    std::string rcvd = std::move(numRcvd);
    *this = Collected();
    sent.clear();
    rcvd.clear();
    numSent = std::move(sent);  // the strings keep their room for the next record
    numRcvd = std::move(rcvd);
  }
};

int Digits(std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string Cut(std::string_view text, std::size_t bytes) { return CutCp932(text, bytes); }

// The same cut as a view into the text.
std::string_view CutView(std::string_view text, std::size_t bytes) {
  return text.substr(0, SjisSafeCutLength(text, bytes));
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The fields the import reads, by their upper-case names.
enum class Tag {
  kOther, kEoh, kEor, kCall, kQsoDate, kTimeOn, kMode, kSubmode, kBand, kFreq, kRstSent, kRstRcvd, kSrx, kStx,
  kSrxString, kStxString, kN1mmExchange, kN1mmMisc, kComment, kGrid, kMyGrid, kState, kQslmsg, kOperator,
};

// Whether a field name as written (either case) is the upper-case name.
bool NameIs(std::string_view name, std::string_view upper) {
  if (name.size() != upper.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) return false;
  }
  return true;
}

// The tag of a field name as written (either case), without copying the name.
Tag TagOf(std::string_view name) {
  switch (name.size()) {
    case 3:
      if (NameIs(name, "EOR")) return Tag::kEor;
      if (NameIs(name, "EOH")) return Tag::kEoh;
      if (NameIs(name, "SRX")) return Tag::kSrx;
      if (NameIs(name, "STX")) return Tag::kStx;
      break;
    case 4:
      if (NameIs(name, "CALL")) return Tag::kCall;
      if (NameIs(name, "MODE")) return Tag::kMode;
      if (NameIs(name, "BAND")) return Tag::kBand;
      if (NameIs(name, "FREQ")) return Tag::kFreq;
      break;
    case 5:
      if (NameIs(name, "STATE")) return Tag::kState;
      break;
    case 6:
      if (NameIs(name, "QSLMSG")) return Tag::kQslmsg;
      break;
    case 7:
      if (NameIs(name, "TIME_ON")) return Tag::kTimeOn;
      if (NameIs(name, "SUBMODE")) return Tag::kSubmode;
      if (NameIs(name, "COMMENT")) return Tag::kComment;
      break;
    case 8:
      if (NameIs(name, "QSO_DATE")) return Tag::kQsoDate;
      if (NameIs(name, "RST_SENT")) return Tag::kRstSent;
      if (NameIs(name, "RST_RCVD")) return Tag::kRstRcvd;
      if (NameIs(name, "OPERATOR")) return Tag::kOperator;
      break;
    case 10:
      if (NameIs(name, "SRX_STRING")) return Tag::kSrxString;
      if (NameIs(name, "STX_STRING")) return Tag::kStxString;
      if (NameIs(name, "GRIDSQUARE")) return Tag::kGrid;
      break;
    case 13:
      if (NameIs(name, "MY_GRIDSQUARE")) return Tag::kMyGrid;
      break;
    case 17:
      if (NameIs(name, "APP_N1MM_MISCTEXT")) return Tag::kN1mmMisc;
      break;
    case 18:
      if (NameIs(name, "APP_N1MM_EXCHANGE1")) return Tag::kN1mmExchange;
      break;
    default:
      break;
  }
  return Tag::kOther;
}

// Stores a field by its tag; the RST swap exchanges the sent and received sides.
void Store(Collected& c, Tag tag, std::string_view value, int swap) {
  std::string_view& rstSent = swap ? c.rstRcvd : c.rstSent;
  std::string_view& rstRcvd = swap ? c.rstSent : c.rstRcvd;
  std::string& numRcvd = swap ? c.numSent : c.numRcvd;
  std::string& numSent = swap ? c.numRcvd : c.numSent;
  switch (tag) {
    case Tag::kCall: c.call = CutView(value, 20); break;
    case Tag::kQsoDate: c.date = value, c.hasDate = true; break;
    case Tag::kTimeOn: c.time = value; break;
    case Tag::kMode: c.mode = value; break;
    case Tag::kSubmode: c.submode = value; break;
    case Tag::kBand: c.band = value; break;
    case Tag::kFreq: c.freq = value, c.hasFreq = !value.empty(); break;
    case Tag::kRstSent: rstSent = CutView(value, 30); break;
    case Tag::kRstRcvd: rstRcvd = CutView(value, 30); break;
    case Tag::kSrx: numRcvd.assign(CutView(value, 30)); break;
    case Tag::kStx: numSent.assign(CutView(value, 30)); break;
    case Tag::kSrxString: numRcvd = Cut(numRcvd + std::string(value), 30); break;
    case Tag::kStxString: numSent = Cut(numSent + std::string(value), 30); break;
    case Tag::kN1mmExchange: c.n1mmExchange = CutView(value, 30); break;
    case Tag::kN1mmMisc: c.n1mmMisc = CutView(value, 30); break;
    case Tag::kComment: c.comment = CutView(value, 50); break;
    case Tag::kGrid: c.grid = CutView(value, 50); break;
    case Tag::kMyGrid: c.myGrid = CutView(value, 50); break;
    case Tag::kState: c.state = CutView(value, 50); break;
    case Tag::kQslmsg: c.qslmsg = CutView(value, 50); break;
    case Tag::kOperator: c.op = CutView(value, 20); break;
    default: break;
  }
}

// Date and time of the record; false for a missing or bad one (the fields are then
// repaired as far as they go: year 2000, month and day 1, seconds 0).
bool TimeOf(const Collected& c, TimeFields& f) {
  bool ok = true;
  if (!c.hasDate || c.date.size() < 8) {
    ok = false;
    f.year = 2000;
  } else {
    f.year = Digits(std::string_view(c.date).substr(0, 4));
    f.month = Digits(std::string_view(c.date).substr(4, 2));
    f.day = Digits(std::string_view(c.date).substr(6, 2));
  }
  if (f.year < 1900) f.year = 2000, ok = false;
  if (f.month < 1 || f.month > 12) f.month = 1, ok = false;
  if (!IsDayOfMonth(f.year, f.month, f.day)) f.day = 1, ok = false;
  const std::string_view t = c.time;
  if (t.size() < 3) {
    f.hour = f.minute = f.second = 0;
    return false;
  }
  if (t.size() == 3) {
    f.hour = Digits(t.substr(0, 1));
    f.minute = Digits(t.substr(1, 2));
  } else {
    f.hour = Digits(t.substr(0, 2));
    f.minute = Digits(t.substr(2, 2));
    if (t.size() >= 5) f.second = Digits(t.substr(4, 2));
  }
  if (f.second < 0 || f.second > 60) f.second = 0, ok = false;
  // An hour or minute out of range would move the QSO to another time: a bad record too.
  if (f.hour > 23 || f.minute > 59) ok = false;
  return ok;
}

std::string FrequencyText(const std::string& freq, double mhz, int digits) {
  char text[96];
  if (digits >= 1 && digits <= 6) {
    std::snprintf(text, sizeof text, " %.*fMHz ", 7 - digits, mhz);
  } else {
    std::snprintf(text, sizeof text, " %sMHz ", Cut(freq, 60).c_str());
  }
  return Cut(text, 50);
}

// A remark holds no line ends: the QSL message may carry CR LF.
std::string WithoutLineEnds(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return text;
}

bool HasHighByte(std::string_view text) {
  for (char ch : text)
    if (static_cast<unsigned char>(ch) >= 0x80) return true;
  return false;
}

// A field of the record being read; the operator question is asked at its first OPERATOR.
void Take(Collected& c, Tag tag, std::string_view value, const AdifImportOptions& o, AdifOperatorChoice& op) {
  if (tag == Tag::kOther) return;
  if (value.find('\0') != std::string_view::npos) c.hasNul = true;
  if (o.utf8 && HasHighByte(value)) value = c.converted.emplace_back(Utf8ToCp932(value));
  Store(c, tag, value, o.rstSwap);
  if (tag == Tag::kOperator && op.asked == 0) {
    op.take = op.ask && op.ask() ? 1 : 0;
    op.asked = 1;
  }
}

// The QSO of a record whose fields were all taken (its EOR reached): 1 when it is taken.
// number: the record's number in the file (from 1), 0 when it stands alone.
int FinishRecord(const Collected& c, std::string_view recordText, std::size_t number, CQsoData& q,
                 const AdifImportOptions& o, AdifOperatorChoice& op, ITxtFileErrorBox& box, bool& stop) {
  TimeFields f;
  const bool timeOk = TimeOf(c, f);
  double rate = 0;
  // A mode the program has no code for is no CW QSO: the record is bad.
  const ModeCode mode = AdifModeToCode(c.mode, c.submode, &rate);
  if (!timeOk || c.hasNul || mode == kModeUnknown) {
    // The record as the box shows it: a NUL would end the text there.
    BadLine bad{Cut(recordText, 2000), number, true, {}};
    for (char& ch : bad.text)
      if (ch == '\0') ch = ' ';
    if (c.call.data()) bad.call = CutCp932(c.call, 20);
    for (char& ch : bad.call)
      if (ch == '\0') ch = ' ';
    if (!box.AskContinueAt(bad)) stop = true;
    return 0;
  }

  q = CQsoData();
  q.SetCall(c.call.data() ? c.call : std::string_view(""));  // an absent field is an empty text
  q.SetMode(mode);
  if (op.take == 1) {
    q.SetOperator(c.op.data() ? c.op : std::string_view(""));
    if (op.addToClubList && !c.op.empty()) op.addToClubList(std::string(c.op));
  }

  const std::string myGrid4 = Cut(c.myGrid, 4);
  const std::string grid4 = Cut(c.grid, 4);
  std::string sent(c.rstSent);
  switch (o.sentSource) {
    case 0: sent += Cut(c.numSent, 30); break;
    case 1: sent += Cut(c.comment, 30); break;
    case 2: sent += Cut(o.fixedSent, 30); break;
    case 3: sent = myGrid4; break;
    case 6: sent.clear(); break;
    default: break;
  }
  if (o.contest == kContestFtChallenge) sent += myGrid4;
  if (o.contest == kContestQrpSprintDigital2025) sent = myGrid4;
  q.SetSent(sent);

  std::string rcvd(c.rstRcvd);
  switch (o.rcvdSource) {
    case 0:
      rcvd += (o.contest == kContestArrlRttyRoundup && c.numRcvd.empty()) ? Cut(c.state, 30)
                                                                          : c.numRcvd;
      break;
    case 1: rcvd += c.n1mmExchange; break;
    case 2: rcvd += Cut(c.comment, 30); break;
    case 3: rcvd = grid4; break;
    case 5: rcvd += c.n1mmMisc; break;
    case 6: rcvd.clear(); break;
    default: break;
  }
  if (o.dropLetter && !rcvd.empty() && rcvd.back() >= 'A' && rcvd.back() <= 'Z') rcvd.pop_back();
  if (o.contest == kContestFtChallenge) rcvd += grid4.empty() ? std::string("ZZ00") : grid4;
  if (o.contest == kContestQrpSprintDigital2025) rcvd = grid4;
  q.SetRcvd(rcvd);

  std::string remarks = o.dropComment ? std::string() : std::string(c.comment);
  std::string found;
  const std::string freq(c.freq);
  const double mhz = std::atof(freq.c_str());
  if (c.hasFreq && FreqFromRemark(found, remarks) == 0) remarks += FrequencyText(freq, mhz, o.freqDigits);
  if (rate > 1) {
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.0fbps", rate);
    remarks += speed;
  }
  if (o.contest != kContestFtChallenge && o.contest != kContestQrpSprintDigital2025 &&
      !c.grid.empty()) {
    if (!remarks.empty()) remarks += ' ';
    remarks += Upper(std::string(c.grid));
  }
  if (!o.dropComment && !c.qslmsg.empty()) {
    if (!remarks.empty()) remarks += ' ';
    remarks += c.qslmsg;
  }
  q.SetRemarks(Cut(WithoutLineEnds(remarks), 49));

  if (c.hasFreq) q.SetBand(FrequencyToBand(mhz));
  else if (!c.band.empty()) q.SetBand(AdifBandToCode(c.band));
  else q.SetBand(6);

  q.SetTime(UtcFieldsToInstant(f));
  return q.GetCall()[0] != '\0' ? 1 : 0;
}

}  // namespace

int ParseAdifRecord(std::string_view recordText, CQsoData& q, const AdifImportOptions& o, AdifOperatorChoice& op,
                    ITxtFileErrorBox& box, bool& stop) {
  stop = false;
  Collected c;
  std::size_t pos = 0;
  std::string_view asWritten;
  std::string_view value;
  while (NextAdifFieldView(recordText, pos, asWritten, value) == 1) {
    const Tag tag = TagOf(asWritten);
    if (tag == Tag::kEoh) return 0;
    if (tag == Tag::kEor) return FinishRecord(c, recordText, 0, q, o, op, box, stop);
    Take(c, tag, value, o, op);
  }
  return 0;
}

std::vector<std::string_view> AdifRecordTexts(std::string_view bytes) {
  std::vector<std::string_view> texts;
  std::size_t start = 0;
  std::size_t pos = 0;
  std::string_view name;
  std::string_view value;
  const auto is = [&name](const char* tag) {  // tag in upper case, name in either
    if (name.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
      if ((name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i]) != tag[i]) return false;
    return true;
  };
  while (NextAdifFieldView(bytes, pos, name, value) == 1) {
    if (is("EOH")) {
      start = pos;
    } else if (is("EOR")) {
      std::size_t from = start;
      while (from < pos && (bytes[from] == '\r' || bytes[from] == '\n' || bytes[from] == ' ')) ++from;
      texts.push_back(bytes.substr(from, pos - from));
      start = pos;
    }
  }
  return texts;
}

void ParseAdifFile(std::string_view bytes, const AdifImportOptions& options, AdifOperatorChoice& op,
                   ITxtFileErrorBox& box, QsoList& out) {
  // One walk over the fields: each record's fields are taken as they come and the record is
  // finished at its EOR, as ParseAdifRecord would finish the record's own text.
  Collected c;
  std::size_t start = 0;
  std::size_t pos = 0;
  std::string_view name;
  std::string_view value;
  std::size_t number = 0;
  while (NextAdifFieldView(bytes, pos, name, value) == 1) {
    const Tag tag = TagOf(name);
    if (tag == Tag::kEoh) {
      start = pos;
      c.Clear();
    } else if (tag == Tag::kEor) {
      std::size_t from = start;
      while (from < pos && (bytes[from] == '\r' || bytes[from] == '\n' || bytes[from] == ' ')) ++from;
      start = pos;
      CQsoData& q = out.emplace_back();
      bool stop = false;
      if (FinishRecord(c, bytes.substr(from, pos - from), ++number, q, options, op, box, stop) != 1) out.pop_back();
      if (stop) return;
      c.Clear();
    } else {
      Take(c, tag, value, options, op);
    }
  }
}

bool AdifTextIsUtf8(std::string_view bytes) {
  bool multiByte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = 0;
    unsigned min = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 1, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, min = 0x10000;
    else return false;
    if (i + n >= bytes.size()) return false;  // cut inside the character
    unsigned code = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
    for (std::size_t k = 1; k <= n; ++k) {
      const auto t = static_cast<unsigned char>(bytes[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      code = (code << 6) | (t & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    multiByte = true;
    i += n + 1;
  }
  return multiByte;
}

std::string AdifImportedLogPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < nameStart) return path + ".LG8";
  return path.substr(0, dot) + ".LG8";
}

std::string ReadAdifSample(std::string_view bytes) {
  const std::vector<std::string_view> texts = AdifRecordTexts(bytes);
  if (texts.empty()) return {};
  std::string_view sample = texts.back();
  for (std::string_view text : texts) {
    std::size_t pos = 0;
    std::string name;
    std::string value;
    bool hasCall = false;
    while (!hasCall && NextAdifField(text, pos, name, value) == 1) hasCall = name == "CALL";
    if (hasCall) {
      sample = text;
      break;
    }
  }
  return Cut(sample, 4095);
}

}  // namespace qbx
