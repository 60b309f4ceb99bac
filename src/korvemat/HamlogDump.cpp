/*
 * Turns a database, reached only through the IHamlogLibrary passed in, into dump text that is
 * built in memory and written in one go. RunKorvemat checks the arguments, loads the library,
 * tests its version and opens the database, in that order, and a failure at each step has its own
 * exit code and message. It then reads forwards to count the records and backwards to write them,
 * with KeepRecord choosing the records and DumpLine shaping each line.
 */
#include "korvemat/HamlogDump.h"

#include <array>
#include <cstdio>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx::korvemat {
namespace {

// Field order of a dump line.
enum Field { kCall, kCode, kName, kQth, kGrid, kFrequency, kMode, kQsl, kFieldCount };

std::array<std::string, kFieldCount> DumpFields(const HamlogRecord& r) {
  return {r.call, StripBlanks(r.code), r.name, r.qth, StripBlanks(r.gridLocator),
          StripBlanks(r.frequency), StripBlanks(r.mode), StripBlanks(r.qslMarks)};
}

// Eight empty fields still take 23 characters: 16 quotes and 7 commas.
std::size_t LineLength(const std::array<std::string, kFieldCount>& f) {
  std::size_t n = kFieldCount * 2 + (kFieldCount - 1);  // quotes and commas
  for (const std::string& s : f) n += s.size();
  return n;
}

void WriteLine(std::string& out, const std::array<std::string, kFieldCount>& f) {
  out += '"';
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0) out += "\",\"";
    out += f[i];
  }
  out += '"';
}

}  // namespace

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string StripBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string DumpLine(const HamlogRecord& record) {
  std::array<std::string, kFieldCount> f = DumpFields(record);
  static constexpr Field kCutOrder[] = {kName, kQth, kMode, kFrequency, kCall, kCode, kGrid, kQsl};
  for (Field which : kCutOrder) {
    const std::size_t length = LineLength(f);
    if (length <= kDumpLineMax) break;
    std::string& s = f[which];
    // The length is measured anew for each field, so only what is still too much is cut. With a
    // line of 1,100 and a name of 50, the excess is 77: the name goes empty, the line is then
    // 1,050, and the QTH loses the other 27, or one more where a double-byte character would be
    // split.
    const std::size_t excess = length - kDumpLineMax;
    const std::size_t keep = s.size() > excess ? s.size() - excess : 0;
    s.resize(SjisSafeCutLength(s, keep));
  }
  std::string line;
  line.reserve(LineLength(f));
  WriteLine(line, f);
  return line;
}

// The call, frequency and mode are not tested, so a record that holds nothing but these is left
// out.
bool KeepRecord(const HamlogRecord& r, std::string_view flag) {
  if (!flag.empty() && flag[0] == '1') return true;
  return !(IsBlank(StripBlanks(r.code)) && IsBlank(r.name) && IsBlank(r.qth) &&
           IsBlank(StripBlanks(r.gridLocator)) && IsBlank(StripBlanks(r.qslMarks)));
}

int RunKorvemat(const std::vector<std::string>& args, IHamlogLibrary& library, std::string& out) {
  if (args.empty() || args[0].size() > kDatabasePathMax || (args.size() == 3 && args[2].size() > kFlagMax)) {
    out += J("hamlog.hdbのログファイル(パスを含む)を指定してください");
    return kExitNoDatabase;
  }
  const std::string& database = args[0];
  const std::string flag = args.size() == 3 ? args[2] : std::string();
  out += "argv=" + database + "\r\n";
  out += "spc_flag=" + flag + "\r\n";

  if (!library.Load()) {
    out += J("Hamlog50.dll を読み込めませんでした。\n\nもう一度、HAMLOG.hdbファイルを選択するか、\n"
             "もしくは、起動中のHamlogソフトを終了させて下さい。");
    return kExitLibrary;
  }
  if (library.Version() < kOldestHamlogVersion) {
    out += J("Hamlog50.dll のバージョンが5.03よりも古いです。\n新しいdllを入手して下さい。");
    library.Unload();
    return kExitVersion;
  }
  char version[32];
  std::snprintf(version, sizeof version, "%x", static_cast<unsigned>(library.Version()));
  out += std::string("Hamlog50.dll Version=") + version + "\r\n";

  int result = kExitWritten;
  if (library.Open(database) == kHamlogOpenFailed) {
    out += J("HAMLOG.HDB をオープンできませんでした。\n\nもう一度HAMLOGファイルを選んでください。\n"
             "もしくは、起動中のHamlogを終了させて下さい。");
    result = kExitOpen;
  } else {
    // Counts by reading until a read fails: with three records Read(4) fails and count stays 3.
    int count = 0;
    while (count < INT32_MAX && library.Read(count + 1) == 0) ++count;

    // The count covers the records KeepRecord leaves out too, so it can be higher than the number
    // of lines that follow.
    std::string dump = "\"\",\"\",\"" + std::to_string(count) + "\"\r\n";
    dump.reserve(static_cast<std::size_t>(count) * 80 + dump.size());
    for (int n = count; n >= 1; --n) {
      // Read a second time, because Record gives only the record last read.
      library.Read(n);
      const HamlogRecord record = library.Record();
      if (!KeepRecord(record, flag)) continue;
      dump += DumpLine(record);
      dump += "\r\n";
    }
    // The file is replaced whole: a failed write leaves an earlier dump as it was.
    const std::string output = args.size() >= 2 ? args[1] : std::string(kDefaultDumpName);
    if (!WriteFileAtomic(output, dump)) {
      out += "coulnd not open the ouyput file\r\n";
      result = kExitOutput;
    } else {
      out += J("csvファイルを作成しました。");
    }
  }
  // A failed open and a failed write come through here as well, so the library is released on
  // those paths too.
  library.Close();
  library.Unload();
  return result;
}

}  // namespace qbx::korvemat
