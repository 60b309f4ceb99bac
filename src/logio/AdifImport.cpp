#include "logio/AdifImport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "logio/AdifReader.h"
#include "logio/ExportHelpers.h"
#include "logio/ReplacingImport.h"  // ITxtFileErrorBox
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {

namespace {

struct Collected {
  std::string call, date, time, mode, submode, band, freq;
  std::string rstSent, rstRcvd, numSent, numRcvd;
  std::string n1mmExchange, n1mmMisc, comment, grid, myGrid, state, qslmsg, op;
  bool hasDate = false;
  bool hasFreq = false;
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

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Stores a field by its name; the RST swap exchanges the sent and received sides.
void Store(Collected& c, std::string_view name, std::string_view value, int swap) {
  std::string& rstSent = swap ? c.rstRcvd : c.rstSent;
  std::string& rstRcvd = swap ? c.rstSent : c.rstRcvd;
  std::string& numRcvd = swap ? c.numSent : c.numRcvd;
  std::string& numSent = swap ? c.numRcvd : c.numSent;
  if (name == "CALL") c.call = Cut(value, 20);
  else if (name == "QSO_DATE") c.date = value, c.hasDate = true;
  else if (name == "TIME_ON") c.time = value;
  else if (name == "MODE") c.mode = value;
  else if (name == "SUBMODE") c.submode = value;
  else if (name == "BAND") c.band = value;
  else if (name == "FREQ") c.freq = value, c.hasFreq = !value.empty();
  else if (name == "RST_SENT") rstSent = Cut(value, 30);
  else if (name == "RST_RCVD") rstRcvd = Cut(value, 30);
  else if (name == "SRX") numRcvd = Cut(value, 30);
  else if (name == "STX") numSent = Cut(value, 30);
  else if (name == "SRX_STRING") numRcvd = Cut(numRcvd + std::string(value), 30);
  else if (name == "STX_STRING") numSent = Cut(numSent + std::string(value), 30);
  else if (name == "APP_N1MM_EXCHANGE1") c.n1mmExchange = Cut(value, 30);
  else if (name == "APP_N1MM_MISCTEXT") c.n1mmMisc = Cut(value, 30);
  else if (name == "COMMENT") c.comment = Cut(value, 50);
  else if (name == "GRIDSQUARE") c.grid = Cut(value, 50);
  else if (name == "MY_GRIDSQUARE") c.myGrid = Cut(value, 50);
  else if (name == "STATE") c.state = Cut(value, 50);
  else if (name == "QSLMSG") c.qslmsg = Cut(value, 50);
  else if (name == "OPERATOR") c.op = Cut(value, 20);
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
  if (f.day < 1 || f.day > 31) f.day = 1, ok = false;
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

std::string FrequencyText(const std::string& freq, int digits) {
  char text[96];
  const double mhz = std::atof(freq.c_str());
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

}  // namespace

int ParseAdifRecord(std::string_view recordText, CQsoData& q, const AdifImportOptions& o, AdifOperatorChoice& op,
                    ITxtFileErrorBox& box, bool& stop) {
  stop = false;
  Collected c;
  std::size_t pos = 0;
  std::string_view asWritten;
  std::string_view value;
  std::string name;
  bool ended = false;
  while (NextAdifFieldView(recordText, pos, asWritten, value) == 1) {
    UpperAdifName(asWritten, name);
    if (name == "EOH") return 0;
    if (name == "EOR") {
      ended = true;
      break;
    }
    Store(c, name, value, o.rstSwap);
    if (name == "OPERATOR" && op.asked == 0) {
      op.take = op.ask && op.ask() ? 1 : 0;
      op.asked = 1;
    }
  }
  if (!ended) return 0;

  TimeFields f;
  if (!TimeOf(c, f)) {
    if (!box.AskContinue(Cut(recordText, 2000))) stop = true;
    return 0;
  }

  q = CQsoData();
  q.SetCall(c.call);
  double rate = 0;
  q.SetMode(ParseModeText(c.submode.empty() ? c.mode : c.submode, &rate));
  if (op.take == 1) {
    q.SetOperator(c.op);
    if (op.addToClubList && !c.op.empty()) op.addToClubList(c.op);
  }

  const std::string myGrid4 = Cut(c.myGrid, 4);
  const std::string grid4 = Cut(c.grid, 4);
  std::string sent = c.rstSent;
  switch (o.sentSource) {
    case 0: sent += Cut(c.numSent, 30); break;
    case 1: sent += Cut(c.comment, 30); break;
    case 2: sent += Cut(o.fixedSent, 30); break;
    case 3: sent = myGrid4; break;
    case 6: sent.clear(); break;
    default: break;
  }
  if (o.contest == 242) sent += myGrid4;
  if (o.contest == 243) sent = myGrid4;
  q.SetSent(sent);

  std::string rcvd = c.rstRcvd;
  switch (o.rcvdSource) {
    case 0: rcvd += (o.contest == 133 && c.numRcvd.empty()) ? Cut(c.state, 30) : c.numRcvd; break;
    case 1: rcvd += c.n1mmExchange; break;
    case 2: rcvd += Cut(c.comment, 30); break;
    case 3: rcvd = grid4; break;
    case 5: rcvd += c.n1mmMisc; break;
    case 6: rcvd.clear(); break;
    default: break;
  }
  if (o.dropLetter && !rcvd.empty() && rcvd.back() >= 'A' && rcvd.back() <= 'Z') rcvd.pop_back();
  if (o.contest == 242) rcvd += grid4.empty() ? std::string("ZZ00") : grid4;
  if (o.contest == 243) rcvd = grid4;
  q.SetRcvd(rcvd);

  std::string remarks = o.dropComment ? std::string() : c.comment;
  std::string found;
  if (c.hasFreq && FreqFromRemark(found, remarks) == 0) remarks += FrequencyText(c.freq, o.freqDigits);
  if (rate > 1) {
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.0fbps", rate);
    remarks += speed;
  }
  if (o.contest != 242 && o.contest != 243 && !c.grid.empty()) {
    if (!remarks.empty()) remarks += ' ';
    remarks += Upper(c.grid);
  }
  if (!o.dropComment && !c.qslmsg.empty()) {
    if (!remarks.empty()) remarks += ' ';
    remarks += c.qslmsg;
  }
  q.SetRemarks(Cut(WithoutLineEnds(remarks), 49));

  if (c.hasFreq) q.SetBand(FrequencyToBand(std::atof(c.freq.c_str())));
  else if (!c.band.empty()) q.SetBand(AdifBandToCode(c.band));
  else q.SetBand(6);

  q.SetTime(UtcFieldsToInstant(f));
  return q.GetCall()[0] != '\0' ? 1 : 0;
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
  for (std::string_view text : AdifRecordTexts(bytes)) {
    CQsoData q;
    bool stop = false;
    if (ParseAdifRecord(text, q, options, op, box, stop) == 1) out.push_back(q);
    if (stop) return;
  }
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
