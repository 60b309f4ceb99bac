// The past-data index against a plain walk over the dump, line by line, for random dumps and
// random QSOs; and the small helpers of the look-ups.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "contest/BaseCall.h"
#include "logio/HamlogCsv.h"
#include "logio/HamlogPastData.h"

namespace qbx {
namespace {

// Compares the index with a slow but simple model of the same look-ups. DumpLines cuts the dump
// into lines, and WalkPastData and WalkPastQsl go through them from the newest record on, using
// the same helpers for calls, stop rules and QSL marks as the tests of single values. RandomDump
// supplies dumps and calls from one generator, so each draw shifts the ones after it. The
// remaining tests cover a missing dump file and the helpers with fixed values.
std::vector<std::string> DumpLines(const std::string& dump) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < dump.size()) {
    std::size_t end = dump.find('\n', at);
    // The end moves past the line feed, so the next search starts on a new line. A last line
    // without a line feed runs to the end of the dump: "a\nb" gives "a\n" and "b".
    end = end == std::string::npos ? dump.size() : end + 1;
    lines.push_back(dump.substr(at, end - at));  // the line end stays
    at = end;
  }
  return lines;
}

// The walk of the data look-up: every line of the dump in order, the stop rule after each.
HamlogPastData WalkPastData(const std::string& dump, const std::string& qsoCall, int stopRule, int qthCounts) {
  HamlogPastData d;
  // Both sides lose /QRP or /QRPP before they are compared, so JA1ABC/QRP finds the records of
  // JA1ABC.
  const std::string call = CutQrpSuffix(qsoCall);
  for (const std::string& line : DumpLines(dump)) {
    std::string lineCall;
    ReadFirstCsvField(line, lineCall);
    lineCall = CutQrpSuffix(lineCall);
    if (lineCall.empty()) continue;  // the count line
    std::string name, code, qth, grid, freq, mode, qsl;
    if (lineCall == call) {
      ParseHamlogCsvLine(line, name, code, qth, grid, freq, mode, qsl);
      // A field is filled once and then kept. As newer records come first, the newest value that
      // is not empty wins, and the four fields may come from different records.
      if (d.name.empty()) d.name = name;
      if (d.code.empty()) d.code = code;
      if (d.qth.empty()) d.qth = qth;
      if (d.gridLocator.empty()) d.gridLocator = grid;
    } else if (HamlogHomeCall(lineCall) == HamlogHomeCall(call) &&
               (lineCall.find('/') != std::string::npos || call.find('/') != std::string::npos)) {
      // The same home call with a slash on at least one side gives the name alone: a record of
      // JA1ABC/1 adds no code, QTH or locator to a QSO with JA1ABC.
      ParseHamlogCsvLine(line, name, code, qth, grid, freq, mode, qsl);
      if (d.name.empty()) d.name = name;
    }
    if (HamlogPastDataStops(d, stopRule, qthCounts)) break;
  }
  return d;
}

HamlogPastQsl WalkPastQsl(const std::string& dump, const std::string& qsoCall, ModeCode mode, BandCode band,
                          const HamlogDataImportSettings& rules) {
  HamlogPastQsl q;
  // This walk compares base calls, while the data walk separates the exact call from the home
  // call.
  const std::string key = GetBaseCall(CutQrpSuffix(qsoCall));
  for (const std::string& line : DumpLines(dump)) {
    std::string lineCall;
    ReadFirstCsvField(line, lineCall);
    lineCall = CutQrpSuffix(lineCall);
    if (lineCall.empty() || GetBaseCall(lineCall) != key) continue;
    std::string name, code, qth, grid, freq, modeText, qsl;
    ParseHamlogCsvLine(line, name, code, qth, grid, freq, modeText, qsl);
    // Taken from the first matching record whatever its band and mode, and cut to three
    // characters. Later records leave it alone.
    if (q.found == 0) q.latest = qsl.substr(0, 3);
    q.found = 1;
    // Having worked the station counts only with the same mode and band, and only such a record
    // can show a received QSL.
    if (HamlogRecordMode(modeText) == mode && HamlogRecordBand(freq) == band) {
      q.worked = 1;
      if (q.received == 0 && HamlogQslCountsReceived(qsl, rules)) {
        q.received = 1;
        // Nothing further can change the result: found, latest, worked and received are all set by
        // now.
        break;
      }
    }
  }
  return q;
}

struct RandomDump {
  // The fixed seed lets a failing round come back when the same build runs again.
  std::mt19937 rng{20240503};
  std::string Pick(const std::vector<std::string>& from) { return from[rng() % from.size()]; }

  std::string Call() {
    // A short list with two nearly equal calls, so that many look-ups hit and some just miss.
    std::string call = Pick({"JA1ABC", "JA1ABD", "JR2XYZ", "W1AW", "KH0", "K1AB"});
    // Values 6 to 8 reach the default, so about a third of the calls stay plain.
    switch (rng() % 9) {
      case 0: call += "/" + Pick({"1", "2", "8"}); break;
      case 1: call += Pick({"/QRP", "/QRPP"}); break;
      case 2: call += Pick({"/P", "/M", "/MM"}); break;
      case 3: call = Pick({"KH0", "KH6", "JD1"}) + "/" + call; break;
      case 4: call += "/" + Pick({"KH6", "JD1"}); break;
      case 5: call += "/1/QRP"; break;
      default: break;
    }
    return call;
  }
  // Half of the fields stay empty, which makes the look-ups gather their values from several
  // records.
  std::string Maybe(const std::vector<std::string>& from) { return rng() % 2 ? std::string() : Pick(from); }
  std::string Dump(int records) {
    std::string dump = "\"\",\"\",\"" + std::to_string(records) + "\"\r\n";
    for (int i = 0; i < records; ++i) {
      // Call, code, name, QTH, locator, frequency, mode and QSL marks. About one record in four
      // ends with a bare line feed, so both line ends are read.
      dump += "\"" + Call() + "\",\"" + Maybe({"1001", "100110", "27"}) + "\",\"" + Maybe({"Taro", "Jiro"}) + "\",\"" +
              Maybe({"Tokyo", "Osaka"}) + "\",\"" + Maybe({"PM95", "PM95AB", "QM05"}) + "\",\"" +
              Pick({"7.012", "14.050", "", "1", "7"}) + "\",\"" + Pick({"CW", "SSB", "", "C"}) + "\",\"" +
              Pick({"J", "JNE", "JN", "N  ", "JN ", "", "XNE", "JNR"}) + "\"" + (rng() % 4 ? "\r\n" : "\n");
    }
    return dump;
  }
};

TEST(HamlogPastIndex, EqualsThePlainWalk) {
  RandomDump random;
  for (int round = 0; round < 60; ++round) {
    // Between 0 and 39 records; with 0 the dump is the count line alone.
    const std::string dump = random.Dump(static_cast<int>(random.rng() % 40));
    const HamlogPastIndex index = HamlogPastIndex::FromDump(dump);
    HamlogDataImportSettings rules;
    rules.qslJset = static_cast<int>(random.rng() % 2);
    rules.qslNExclude = static_cast<int>(random.rng() % 2);
    rules.excludeChars[2] = random.Pick({"", "X", "J"});
    rules.noReceive[1] = random.Pick({"", "R", "E"});
    for (int n = 0; n < 30; ++n) {
      const std::string call = random.Call();
      // Three stop rules times two QTH settings make six comparisons for each call.
      for (int stop = 0; stop <= 2; ++stop)
        for (int qth = 0; qth <= 1; ++qth)
          ASSERT_EQ(index.LookupHamlogPastData(call, stop, qth), WalkPastData(dump, call, stop, qth))
              << call << " rule " << stop << "/" << qth << "\n" << dump;
      const ModeCode mode = random.rng() % 2 ? kModeCW : kModeSSB;
      const BandCode band = random.rng() % 2 ? kBand7 : kBand14;
      ASSERT_EQ(index.LookupHamlogPastQsl(call, mode, band, rules), WalkPastQsl(dump, call, mode, band, rules))
          << call << "\n" << dump;
    }
  }
}

TEST(HamlogPastIndex, MissingDumpFindsNothing) {
  const HamlogPastIndex index = HamlogPastIndex::Load("/nonexistent/hldat.csv");
  EXPECT_TRUE(index.Records().empty());
  EXPECT_EQ(index.LookupHamlogPastData("JA1ABC", 0, 0), HamlogPastData{});
  EXPECT_EQ(index.LookupHamlogPastQsl("JA1ABC", 0, 2, {}), HamlogPastQsl{});
}

TEST(HamlogPastHelpers, CallsSquaresAndQuotes) {
  EXPECT_EQ(HamlogHomeCall("JA1ABC/1"), "JA1ABC");
  EXPECT_EQ(HamlogHomeCall("JA1ABC/MM"), "JA1ABC");
  EXPECT_EQ(HamlogHomeCall("KH0/JA1ABC"), "JA1ABC");
  EXPECT_EQ(HamlogHomeCall("W1AW/KH6"), "W1AW");
  EXPECT_EQ(HamlogHomeCall("JA1ABC/JD1"), "JA1ABC");
  EXPECT_EQ(CutQrpSuffix("JA1ABC/QRPP"), "JA1ABC");
  // Only the power suffix goes; the area number stays, because it makes the station portable.
  EXPECT_EQ(CutQrpSuffix("JA1ABC/1/QRP"), "JA1ABC/1");
  EXPECT_EQ(TakeGridSquare("PM95"), "PM95");
  // Lower case, six characters and a first letter beyond R are each refused with an empty text.
  EXPECT_EQ(TakeGridSquare("pm95"), "");
  EXPECT_EQ(TakeGridSquare("PM95AB"), "");
  EXPECT_EQ(TakeGridSquare("SM95"), "");
  EXPECT_EQ(SameGridSquare("PM95AB", "PM95"), 1);
  EXPECT_EQ(SameGridSquare("PM95AB", "PM96"), 0);
  // With the last argument at 1 a QTH is enough although the first text is empty; with 0 it is
  // not.
  EXPECT_EQ(IsPastDataComplete("", "Tokyo", 1), 1);
  EXPECT_EQ(IsPastDataComplete("", "Tokyo", 0), 0);
  std::string text = "a\"b\"\"";
  DoubleQuotes(text);
  // Each of the three quotes is doubled, so five characters become eight.
  EXPECT_EQ(text, "a\"\"b\"\"\"\"");
}

}  // namespace
}  // namespace qbx
