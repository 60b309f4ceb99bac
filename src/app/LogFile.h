// The log file (.lg3 .. .lg8): a 16-bit QSO count, the records in the archive object format,
// then the header. The layout version is the last character of the file's name, never its
// content. Building and parsing work on whole byte buffers; parsing fills a fresh list and
// header, so a damaged file never touches the log in memory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/QsoList.h"
#include "app/ContestIds.h"
#include "app/SharedBytes.h"

namespace qbx {

class IniStore;
class IMessageBox;

constexpr std::size_t kMaxLogQsos = 65535;       // the count field is 16 bits
constexpr int kLogOperatorNames = 30;
constexpr std::size_t kUserContestPathMax = 260;  // bytes read, NUL included

// Entry-form values that the header carries.
struct LogEntryValues {
  int mode = 0;
  int serialMode = 0;
  int dupeMode = 0;
  int band = 9;
  int contest = 0;
};

// Header values as the file holds them (before any check).
struct LogHeader {
  LogEntryValues entry;
  int pointFactor = 0;
  std::array<std::uint16_t, kBandCount> phonePoints{};
  std::array<std::uint16_t, kBandCount> cwPoints{};
  std::array<std::string, kLogOperatorNames> operators{};
  std::string userContestPath;
};

// The layout version of a file name: its last character.
char LogVersionOf(std::string_view fileName);
// True for the versions the reader knows ('3'..'8').
bool IsKnownLogVersion(char version);

// The key of the n-th (1-based) club operator name in the [CLUB] section: "OP<n>".
std::string OperatorKey(int n);
// Entries of each per-band point table: 23 for '8', 22 for '7', else 16.
int LogPointBands(char version);
// True for the contests whose header carries a user-contest file path.
inline bool IsUserContest(int contest) {
  return contest == kContestUserDefined || contest == kContestUserDefinedWithPoints;
}

// The whole file in the layout of the version character; nullopt when the log holds more
// QSOs than the count field can hold.
std::optional<std::string> BuildLogFile(const QsoList& qsos, const LogHeader& header, char version);
// The same version-8 file from records already serialised as the file holds them (the class
// announcement before the first, the class tag before each other): count QSOs.
std::optional<std::string> BuildLogFileFromRecords(std::size_t count, std::string_view records, const LogHeader& header);
// The same in pieces: the count, the records' own pieces (not copied), the header.
std::optional<SharedBytes> BuildLogFileFromRecords(std::size_t count, SharedBytes records, const LogHeader& header);

struct ParsedLog {
  QsoList qsos;
  std::size_t recordsEnd = 0;  // offset of the first byte after the records
  bool hasHeader = false;  // false for version 3
  LogHeader header;
};

enum class LogParseResult { kOk, kUnknownVersion, kDamaged };
// Parses a whole file. kDamaged for a file that ends early, a record announced with another
// class or schema, or an empty file.
LogParseResult ParseLogFile(std::string_view bytes, char version, ParsedLog& out);

// Header values for writing: the entry values and point factor from the view, the point
// tables, operator names and user-contest path from the settings.
LogHeader CollectLogHeader(const LogEntryValues& entry, int pointFactor, const IniStore& settings,
                           bool show18);

// Checks each header value and stores the good ones in the settings; each bad value gets its
// message (warning icon) and is not stored. Returns the contest number stored, or nullopt
// when that value was refused. Nothing is stored for a version-3 file.
std::optional<int> StoreLogHeader(const ParsedLog& log, char version, IniStore& settings,
                                  IMessageBox& box, bool show18);

}  // namespace qbx
