/*
 * Turns QSOs and header values into the bytes of a log file and back, and carries the header
 * between those bytes and the settings. On the way out, CollectLogHeader fills a LogHeader that a
 * build function puts behind the records; on the way in, ParseLogFile fills a ParsedLog, whose raw
 * header StoreLogHeader then checks and writes to the settings. The version character decides the
 * layout in both directions, so a change to the writer needs the matching change in the reader. No
 * state is kept between calls.
 */
#include "app/LogFile.h"

#include <cstdio>
#include <cstring>

#include "app/ContestIds.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kFirstClassTag = 0x8001;
constexpr char kClassName[] = "CQsoData";
// Leaves out the terminating NUL: the file holds the length, 8, and then the bare name.
constexpr std::size_t kClassNameLength = sizeof kClassName - 1;
constexpr char kLogFileCaption[] = "Quelbrix";

void Warn(IMessageBox& box, const std::string& utf8) {
  box.Show(J(utf8), kLogFileCaption, MB_OK | MB_ICONEXCLAMATION);
}

// True when a rig tells the band and mode: rig control on and the active rig ([RIGCTL] RIG)
// has a model (rig 1 or 2) or is switched on through OmniRig (rig 3 or 4). Without one, a log's
// band and mode are taken as with rig control off.
bool RigGivesBandAndMode(const IniStore& settings) {
  if (settings.GetInt("RIGCTL", "ONOFF", 0) != 1) return false;
  switch (settings.GetInt("RIGCTL", "RIG", 0)) {
    case 1: return settings.GetInt("RIG1", "TX", 0) != 0;
    case 2: return settings.GetInt("RIG2", "TX", 0) != 0;
    case 3: return settings.GetInt("RIGCTL", "TX3enable", 0) == 1;
    case 4: return settings.GetInt("RIGCTL", "TX4enable", 0) == 1;
    // A missing or unknown RIG counts as no rig, so StoreLogHeader then takes band and mode from
    // the log.
    default: return false;
  }
}

}  // namespace

std::string OperatorKey(int n) { return "OP" + std::to_string(n); }

// The '\0' for an empty name fails IsKnownLogVersion, so ParseLogFile answers kUnknownVersion for
// it.
char LogVersionOf(std::string_view fileName) { return fileName.empty() ? '\0' : fileName.back(); }

bool IsKnownLogVersion(char version) { return version >= '3' && version <= '8'; }

// The result is used as an index limit into phonePoints and cwPoints, so kBandCount must not be
// less than the largest value here.
int LogPointBands(char version) { return version == '8' ? 23 : version == '7' ? 22 : 16; }

namespace {

void WriteLogHeader(LogArchiveWriter& ar, const LogHeader& h, char version) {
  ar.U16(static_cast<std::uint16_t>(h.entry.mode));
  ar.U16(static_cast<std::uint16_t>(h.entry.serialMode));
  ar.U16(static_cast<std::uint16_t>(h.entry.dupeMode));
  ar.U16(static_cast<std::uint16_t>(h.entry.band));
  ar.U16(static_cast<std::uint16_t>(h.entry.contest));
  ar.U16(static_cast<std::uint16_t>(h.pointFactor));
  const int n = LogPointBands(version);
  for (int b = 0; b < n; ++b) ar.U16(h.phonePoints[b]);
  for (int b = 0; b < n; ++b) ar.U16(h.cwPoints[b]);
  for (const std::string& name : h.operators) {
    // The field has a fixed 20 bytes. It starts zeroed and takes at most 19 bytes of the name, so
    // a NUL always ends it.
    char field[20] = {};
    const std::string cut = CutCp932(name.substr(0, std::min(name.find('\0'), name.size())), 19);
    std::memcpy(field, cut.data(), cut.size());
    ar.Bytes(field, sizeof field);
  }
  if (IsUserContest(h.entry.contest)) {
    std::string path = h.userContestPath.substr(0, h.userContestPath.find('\0'));
    // At most 259 bytes and the NUL below make 260, the most ParseLogFile reads, so its loop still
    // meets the NUL of the longest path.
    path = CutCp932(path, kUserContestPathMax - 1);
    ar.Text(path);
    ar.U8(0);
  }
}

}  // namespace

std::optional<std::string> BuildLogFile(const QsoList& qsos, const LogHeader& h, char version) {
  // The cast to 16 bits below would otherwise wrap: 65536 QSOs would be written as a count of 0.
  if (qsos.size() > kMaxLogQsos) return std::nullopt;
  LogArchiveWriter ar;
  const std::size_t recordSize = static_cast<std::size_t>(CQsoData::SerializedSize(version)) + 2;
  // Only an estimate to spare reallocations. The 1000 covers the largest version-8 header: 12
  // bytes of values, 92 of points, 600 of operator names and up to 260 of path make 964.
  ar.Reserve(2 + 14 + qsos.size() * recordSize + 1000);
  ar.U16(static_cast<std::uint16_t>(qsos.size()));
  bool first = true;
  for (const CQsoData& q : qsos) {
    // Only the first record announces the class by name; an empty log has no announcement, and its
    // header follows the count directly.
    if (first) {
      ar.U16(kNewClassTag);
      ar.U16(0);  // schema
      ar.U16(kClassNameLength);
      ar.Bytes(kClassName, kClassNameLength);
      first = false;
    } else {
      ar.U16(kFirstClassTag);
    }
    q.Serialize(ar, version);
  }
  WriteLogHeader(ar, h, version);
  return std::move(ar.data());
}

// Nothing here compares count with the records. If it were too high, ParseLogFile would take
// header bytes for the next record, so both must come from the same state of the log; a count of 0
// goes with empty records.
std::optional<SharedBytes> BuildLogFileFromRecords(std::size_t count, SharedBytes records, const LogHeader& h) {
  if (count > kMaxLogQsos) return std::nullopt;
  LogArchiveWriter head;
  head.U16(static_cast<std::uint16_t>(count));
  LogArchiveWriter tail;
  tail.Reserve(1000);
  WriteLogHeader(tail, h, '8');
  SharedBytes out;
  out.Add(std::move(head.data()));
  out.Append(records);
  out.Add(std::move(tail.data()));
  return out;
}

std::optional<std::string> BuildLogFileFromRecords(std::size_t count, std::string_view records, const LogHeader& h) {
  if (count > kMaxLogQsos) return std::nullopt;
  LogArchiveWriter ar;
  ar.Reserve(2 + records.size() + 1000);
  ar.U16(static_cast<std::uint16_t>(count));
  ar.Text(records);
  WriteLogHeader(ar, h, '8');
  return std::move(ar.data());
}

// An unknown version leaves out untouched. After that it is reset and filled as the reading goes
// on, so kDamaged can leave some of the records in it: use it only after kOk.
LogParseResult ParseLogFile(std::string_view bytes, char version, ParsedLog& out) {
  if (!IsKnownLogVersion(version)) return LogParseResult::kUnknownVersion;
  out = ParsedLog{};
  try {
    LogArchiveReader ar(bytes);
    const std::uint16_t count = ar.U16();
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint16_t tag = ar.U16();
      if (i == 0) {
        if (tag != kNewClassTag) return LogParseResult::kDamaged;
        if (ar.U16() != 0) return LogParseResult::kDamaged;  // schema
        if (ar.U16() != kClassNameLength) return LogParseResult::kDamaged;
        if (ar.Take(kClassNameLength) != std::string_view(kClassName, kClassNameLength))
          return LogParseResult::kDamaged;
      } else if (tag != kFirstClassTag) {
        return LogParseResult::kDamaged;
      }
      out.qsos.emplace_back().Serialize(ar, version);
    }
    // In a version-8 file the bytes from offset 2, behind the count, up to here are what
    // BuildLogFileFromRecords takes as records.
    out.recordsEnd = ar.pos();
    if (version == '3') return LogParseResult::kOk;

    LogHeader& h = out.header;
    h.entry.mode = ar.U16();
    h.entry.serialMode = ar.U16();
    h.entry.dupeMode = ar.U16();
    h.entry.band = ar.U16();
    h.entry.contest = ar.U16();
    h.pointFactor = ar.U16();
    const int n = LogPointBands(version);
    for (int b = 0; b < n; ++b) h.phonePoints[b] = ar.U16();
    for (int b = 0; b < n; ++b) h.cwPoints[b] = ar.U16();
    if (version >= '5') {
      for (std::string& name : h.operators) {
        const std::string_view field = ar.Take(20);
        // Without a NUL, find gives npos and the minimum is 19, so the name never exceeds what the
        // writer can store.
        name = std::string(field.substr(0, std::min(field.find('\0'), std::size_t{19})));
      }
    }
    if (IsUserContest(h.entry.contest)) {
      std::string path;
      // The bound ends the loop when no NUL comes, so a damaged path cannot take in the rest of
      // the file.
      for (std::size_t i = 0; i < kUserContestPathMax; ++i) {
        const char c = static_cast<char>(ar.U8());
        if (c == '\0') break;
        path.push_back(c);
      }
      h.userContestPath = std::move(path);
    }
    // Set last, so it is true only when the whole header was read.
    out.hasHeader = true;
    return LogParseResult::kOk;
  } catch (const LogArchiveEof&) {
    // Every read above may run past the end of the bytes; they all end up here, which is why none
    // checks the remaining length itself.
    return LogParseResult::kDamaged;
  }
}

LogHeader CollectLogHeader(const LogEntryValues& entry, int pointFactor, const IniStore& settings,
                           bool show18) {
  LogHeader h;
  h.entry = entry;
  h.pointFactor = pointFactor;
  // Fills all bands whatever the version; WriteLogHeader takes only as many as its layout holds. A
  // band without a setting counts 1 point.
  for (int b = 0; b < kBandCount; ++b) {
    const char* key = BandText(static_cast<BandCode>(b), show18);
    h.phonePoints[b] = static_cast<std::uint16_t>(settings.GetInt("PointPhone", key, 1));
    h.cwPoints[b] = static_cast<std::uint16_t>(settings.GetInt("PointCW", key, 1));
  }
  for (int i = 0; i < kLogOperatorNames; ++i)
    h.operators[i] = CutCp932(settings.GetString("CLUB", OperatorKey(i + 1), ""), 19);
  if (IsUserContest(entry.contest))
    h.userContestPath = CutCp932(settings.GetString("CurrentData", "MultiUSERTEST", ""),
                                 kUserContestPathMax - 1);
  return h;
}

std::optional<int> StoreLogHeader(const ParsedLog& log, char version, IniStore& settings,
                                  IMessageBox& box, bool show18) {
  if (!log.hasHeader) return std::nullopt;
  IniStore::Batch batch(settings);
  const LogHeader& h = log.header;
  // With a rig giving band and mode, good values from the log are left out silently, but bad ones
  // are still reported.
  const bool rigTells = RigGivesBandAndMode(settings);

  if (h.entry.mode > 25)
    Warn(box, "ファイルのモードが異常です");
  else if (!rigTells)
    settings.WriteInt("CurrentData", "Mode", h.entry.mode);

  if (h.entry.serialMode != 0 && h.entry.serialMode != 1)
    Warn(box, "ファイルのSモードが異常です");
  else
    settings.WriteInt("CurrentData", "SMode", h.entry.serialMode);

  if (h.entry.dupeMode != 0 && h.entry.dupeMode != 1)
    Warn(box, "ファイルのDupeモードが異常です");
  else
    settings.WriteInt("CurrentData", "DupeMode", h.entry.dupeMode);

  if (h.entry.band > 22)
    Warn(box, "ファイルの周波数が異常です");
  else if (!rigTells)
    settings.WriteInt("CurrentData", "Frequency", h.entry.band);

  int contest = h.entry.contest;
  // Old version-4 logs used contest 2 for the summer contest as well; a log without QSOs
  // gives no month and keeps 2.
  if (version == '4' && contest == kContest6mAndDown && !log.qsos.empty() &&
      LocalFields(log.qsos.front().GetTime()).month >= 8)
    contest = kContestFieldDay;
  // Stays empty when the contest is refused, which tells the caller that the settings keep their
  // old contest.
  std::optional<int> stored;
  if (contest >= kContestCount) {
    Warn(box, "ファイルのコンテスト種が異常です");
  } else {
    settings.WriteInt("CurrentData", "Multi", contest);
    stored = contest;
  }

  if (h.pointFactor >= 1000)
    Warn(box, "ファイルの得点係数が1000を超えています(" + std::to_string(h.pointFactor) + ")");
  else
    settings.WriteInt("Point", "twice", h.pointFactor);

  // Bands the layout lacks keep their points in the settings: a version-7 log writes 22 entries
  // and leaves the 23rd alone.
  const int n = LogPointBands(version);
  for (int b = 0; b < n; ++b)
    settings.WriteInt("PointPhone", BandText(static_cast<BandCode>(b), show18), h.phonePoints[b]);
  for (int b = 0; b < n; ++b)
    settings.WriteInt("PointCW", BandText(static_cast<BandCode>(b), show18), h.cwPoints[b]);

  // When this is switched on, all 30 names are written, so an empty name in the log clears the one
  // in the settings.
  if (version >= '5' && settings.GetInt("CurrentData", "OPNAMEREAD", 0) == 1)
    for (int i = 0; i < kLogOperatorNames; ++i)
      settings.WriteString("CLUB", OperatorKey(i + 1), h.operators[i]);

  if (IsUserContest(h.entry.contest)) {
    // The log may name anything: a path that is no list file (a device, a FIFO, a huge file)
    // is reported and not kept, or every later start would stumble on it again.
    const int refusal = RegularFileRefusal(Cp932ToUtf8(h.userContestPath), kListFileMaxBytes);
    // The check gets the path in UTF-8, but the settings keep the CP932 bytes of the log. After a
    // refusal the earlier path stays.
    if (refusal == 0)
      settings.WriteString("CurrentData", "MultiUSERTEST", h.userContestPath);
    else
      box.Show(WithSystemReason(J("ﾕｰｻﾞ定義ﾌｧｲﾙ ") + h.userContestPath + J("が開けません"), refusal), kLogFileCaption,
               MB_OK | MB_ICONEXCLAMATION);
  }
  return stored;
}

}  // namespace qbx
