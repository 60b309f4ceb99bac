// The electronic log read back by the JARL / zLog text importer: the log sheet of R2.1 and
// the zLog-style list of layout 0 give the QSOs they were written from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeLogSheetScoring.h"
#include "logio/ELogWriter.h"
#include "logio/ReplacingImport.h"
#include "logio/ZlogImporters.h"
#include "platform/Cp932.h"
#include "support/TestTime.h"
#include "fakes/ScriptedBadLines.h"

namespace qbx {
namespace {

// 40 QSOs over 1.9 MHz - 10 GHz and 136 kHz in CW, SSB and FM, two of them dupes.
QsoList FortyQsos() {
  // The band index runs modulo 14 and the mode index modulo 3, which repeat together only after 42
  // QSOs, so each of the 40 has a band and mode pair of its own.
  const BandCode bands[] = {kBand1R9, kBand3R5, kBand7,    kBand14,  kBand21,   kBand28,   kBand50,
                            kBand144, kBand430, kBand1200, kBand2400, kBand5600, kBand10G, kBand136K};
  const ModeCode modes[] = {kModeCW, kModeSSB, kModeFM};
  QsoList log;
  for (int i = 0; i < 40; ++i) {
    CQsoData q;
    // The last two letters keep the calls apart: i = 1 gives JA1ABA, i = 27 gives JA7ABB. A
    // failure trace therefore names exactly one QSO.
    const std::string call = "JA" + std::to_string(i % 10) + "A" + std::string(1, static_cast<char>('A' + i % 26)) +
                             std::string(1, static_cast<char>('A' + i / 26));
    q.SetCall(call);
    q.SetBand(bands[i % 14]);
    const ModeCode mode = modes[i % 3];
    q.SetMode(mode);
    const bool phone = mode != kModeCW;
    q.SetSent(std::string(phone ? "59" : "599") + "10M");
    q.SetRcvd(std::string(phone ? "59" : "599") + std::to_string(10 + i % 37) + (i % 2 ? "H" : "M"));
    // The minutes wrap within the hour: i = 8 is 9:56 and i = 9 is 9:03. The log is not in time
    // order, so the comparison by position also shows that the importer keeps the order of the
    // lines.
    q.SetTime(test::LocalAt(2024, 5, 3, 9 + i / 10, (i * 7) % 60));
    if (i == 13 || i == 27) q.SetDupeFlag(1);
    log.push_back(q);
  }
  return log;
}

std::string Export(const QsoList& log, int format) {
  FakeLogSheetScoring sheet;
  LogSheetOptions o;
  o.format = format;
  ELogDialogState s;
  s.format = format;
  s.contestName = "TEST";
  s.call = "JA1ZZZ";
  return SummarySheetText(s) + WriteLogSheet(log, 0, o, sheet) + "</LOGSHEET>\n";
}

TEST(ELogRoundTrip, R21SheetReadsBackAsLogged) {
  const QsoList written = FortyQsos();
  JarlTextOptions options;
  options.zeroPointDupe = true;
  options.presetYear = 2024;
  ScriptedBadLines box;
  QsoList read;
  ParseJarlOrZlogText(Export(written, 3), options, read, box);
  EXPECT_TRUE(box.asked.empty());
  // Fatal on purpose: the loop below steps an iterator through the read log without looking for
  // its end.
  ASSERT_EQ(read.size(), written.size());
  auto r = read.begin();
  for (const CQsoData& w : written) {
    SCOPED_TRACE(w.GetCall());
    EXPECT_STREQ(r->GetCall(), w.GetCall());
    // The sheet carries hours and minutes, so only whole minutes can survive the trip.
    EXPECT_EQ(r->GetTime() / 60, w.GetTime() / 60);
    EXPECT_EQ(r->GetBand(), w.GetBand());
    EXPECT_EQ(r->GetMode(), w.GetMode());
    EXPECT_STREQ(r->GetSent(), w.GetSent());
    EXPECT_STREQ(r->GetRcvd(), w.GetRcvd());
    // The flag itself is not expected back; the two marked QSOs are recognised by their remark.
    if (w.GetDupeFlag() == 1) EXPECT_EQ(Cp932ToUtf8(r->GetRemarks()), "点数0 Dupe/不正マルチ?");
    ++r;
  }
}

TEST(ELogRoundTrip, ZlogListReadsBackThroughTheZlogPath) {
  const QsoList written = FortyQsos();
  int askedYear = 0;
  JarlTextOptions options;
  options.presetYear = 2024;
  // The list's lines hold month and day but no year, so the importer has to ask. The count below
  // proves one question for the whole list, not one for each QSO.
  options.askYear = [&askedYear](ZlogYearChoice preset) {
    ++askedYear;
    preset.year = 2024;
    preset.utc = 0;
    return preset;
  };
  ScriptedBadLines box;
  QsoList read;
  ParseJarlOrZlogText(Export(written, 0), options, read, box);
  EXPECT_EQ(askedYear, 1);
  EXPECT_TRUE(box.asked.empty());
  ASSERT_EQ(read.size(), written.size());
  auto r = read.begin();
  for (const CQsoData& w : written) {
    SCOPED_TRACE(w.GetCall());
    EXPECT_STREQ(r->GetCall(), w.GetCall());
    EXPECT_EQ(r->GetTime() / 60, w.GetTime() / 60);
    EXPECT_EQ(r->GetBand(), w.GetBand());
    EXPECT_EQ(r->GetMode(), w.GetMode());
    EXPECT_STREQ(r->GetSent(), w.GetSent());
    EXPECT_STREQ(r->GetRcvd(), w.GetRcvd());
    ++r;
  }
}

}  // namespace
}  // namespace qbx
