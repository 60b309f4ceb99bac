// The replacing imports on files that give no log or only part of one: a file without one
// readable QSO is refused and the open log stays exactly as it was; a file cut short asks
// before it replaces the log, and Cancel changes nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/AdifReader.h"
#include "logio/LogIO.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"
#include "fakes/ScriptedBadLines.h"

namespace qbx {
namespace {

class OkAdifOptions : public IAdifImportDialog {
 public:
  int runs = 0;
  // Accepts the options unchanged; the count lets a test prove that they were not asked for.
  bool Run(const std::string&, AdifImportOptions&) override { return ++runs, true; }
  bool AskTakeOperator() override { return false; }
};

class OkCsvOptions : public IHamlogTxtOpenDialog {
 public:
  bool Run(HamlogCsvImportOptions&) override { return true; }
};

// One format: its command and its n-th good record.
struct Format {
  const char* name;
  int command;
  std::string (*record)(int n);
  const char* cutRecord;  // a record the file's end cut short
};

// The call letters and the time both come from n, here and in the two builders below, so calls
// stay different up to n = 675 and times up to n = 1439. For n = 149 the letters are T (149 % 26 =
// 19) and F (149 / 26 = 5) and the time is 02:29. The lengths in the tags must match the texts
// that follow them.
std::string AdifRecordText(int n) {
  const std::string call = "JA1" + std::string(1, static_cast<char>('A' + n % 26)) +
                           std::string(1, static_cast<char>('A' + n / 26 % 26));
  char time[7];
  std::snprintf(time, sizeof time, "%02d%02d00", n / 60 % 24, n % 60);
  return "<CALL:5>" + call + "<QSO_DATE:8>20240102<TIME_ON:6>" + time + "<MODE:2>CW<BAND:3>40m<EOR>\r\n";
}

std::string TxtLogLine(int n) {
  char line[96];
  std::snprintf(line, sizeof line, " 2024/1/2 %02d:%02d JA1%c%c          7MHz    CW     599100      599200\n",
                n / 60 % 24, n % 60, 'A' + n % 26, 'A' + n / 26 % 26);
  return line;
}

std::string CsvLine(int n) {
  char line[96];
  std::snprintf(line, sizeof line, "JA1%c%c,24/01/02,%02d:%02dJ,599,599,7.012,CW,,,J,,,100,,0\r\n", 'A' + n % 26,
                'A' + n / 26 % 26, n / 60 % 24, n % 60);
  return line;
}

// The cut records lack their EOR or line end and stop at different depths: ADIF after a whole
// call, date and time, TXT inside the call, CSV inside the fifth field.
const Format kFormats[] = {
    {"ADIF", logio_cmd::kImportAdif, AdifRecordText, "<CALL:5>JA1ZZ<QSO_DATE:8>20240102<TIME_ON:6>2359"},
    {"TXT log", logio_cmd::kImportTxtLog, TxtLogLine, " 2024/1/2 23:59 JA1Z"},
    {"Hamlog CSV", logio_cmd::kImportHamlogCsv, CsvLine, "JA1ZZ,24/01/02,23:59J,599,5"},
};

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(std::size_t n) {
  std::mt19937 gen(86);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
  return bytes;
}

// Members are built in this order and destroyed in reverse. doc takes host, ini, box, dialog and
// clock; logio takes doc and in SetUp gets pointers to the option dialogs and badLines, so all of
// these have to stay declared above it.
struct ImportRefusalFixture : ::testing::TestWithParam<Format> {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  OkAdifOptions adifOptions;
  OkCsvOptions csvOptions;
  ScriptedBadLines badLines;
  LogIO logio{LogIOContext{doc, ini, dialog, box, [] {}, [] { return false; }, [](const std::string&) {}}};
  const std::string logBytes = "the open log as it is on disk";

  // Opens a log of one QSO. Its file on disk holds plain text, as the tests only compare the
  // bytes. The modified flag is cleared after the QSO is added, so a flag found set later comes
  // from the import.
  void SetUp() override {
    logio.SetTextLogLinks({nullptr, &badLines, [] { return 0; }, {}, {}, {}});
    logio.SetAdifImportDialog(&adifOptions);
    logio.SetHamlogCsvImportLinks({&csvOptions, [] { return HamlogCsvChecks{}; }});
    doc.CurrentQso() = CQsoData();
    doc.CurrentQso().SetCall("JA1OLD");
    doc.CurrentQso().SetTime(test::LocalAt(2024, 5, 3, 12, 34));
    doc.AddCurrentQso();
    doc.SetPathName(dir.File("old.LG8"), false);
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(WriteFileAtomic(dir.File("old.LG8"), logBytes));
  }
  // Clears the boxes of an earlier import, so that shown() holds only those of this one. A failed
  // ASSERT returns from this helper, not from the calling test.
  void Import(const std::string& bytes) {
    ASSERT_TRUE(WriteFileAtomic(dir.File("in.dat"), bytes));
    dialog.Answer(dir.File("in.dat"));
    box.Clear();
    ASSERT_TRUE(logio.OnCommand(GetParam().command));
  }
  // Looks at the QSO list in memory, the modified flag, the path and the bytes on disk, since a
  // change to one of them need not show in the others.
  void ExpectLogAsItWas() {
    ASSERT_EQ(doc.GetQsoList().size(), 1u);
    EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1OLD");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), dir.File("old.LG8"));
    EXPECT_EQ(ReadWholeFile(dir.File("old.LG8")), logBytes);
  }
  // The ADIF header is part of the size that the cut-file test uses to work out a byte position.
  std::string Good(int count) const {
    std::string bytes = GetParam().command == logio_cmd::kImportAdif ? "<ADIF_VER:5>3.1.4<EOH>\r\n" : "";
    for (int n = 0; n < count; ++n) bytes += GetParam().record(n);
    return bytes;
  }
};

TEST_P(ImportRefusalFixture, AFileWithoutOneReadableQsoIsRefusedAndTheLogStays) {
  // The first record's length runs past the end of the file; for the text formats the
  // first line is cut inside its call.
  const std::string cutFirst =
      GetParam().command == logio_cmd::kImportAdif ? "<CALL:6>JA1ABC<QSO_DATE:20>2024" : GetParam().cutRecord;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"64 KB of random bytes", RandomBytes(64 * 1024)},
      {"an absurd length", "<CALL:999999999>JA1A"},
      {"a first record cut short", cutFirst},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Import(c.bytes);
    ASSERT_EQ(box.shown().size(), 1u);
    // rfind limited to position 0 matches only at the start, so the message may go on after this
    // text.
    EXPECT_EQ(box.shown()[0].text.rfind(J("in.datに読み込めるQSOがありません"), 0), 0u);
    EXPECT_TRUE(badLines.asked.empty()) << "no bad-line box for a file that is no log";
    ExpectLogAsItWas();
  }
  EXPECT_EQ(adifOptions.runs, 0) << "no options asked for a file without a record";
}

TEST_P(ImportRefusalFixture, AFileCutShortSaysHowFarItWasReadAndCancelChangesNothing) {
  const std::string bytes = Good(150) + GetParam().cutRecord;
  box.Answer(IDCANCEL);
  Import(bytes);
  ASSERT_EQ(box.shown().size(), 1u);
  const std::string asked = Cp932ToUtf8(box.shown()[0].text);
  EXPECT_NE(asked.find("151"), std::string::npos) << asked;
  EXPECT_NE(asked.find("150QSO"), std::string::npos) << asked;
  // The position counts from 1: the cut record is the 151st and begins right after the good bytes,
  // ADIF header included.
  EXPECT_NE(asked.find(std::to_string(Good(150).size() + 1) + "バイト目"), std::string::npos) << asked;
  ExpectLogAsItWas();

  box.Answer(IDOK);
  Import(bytes);
  // Exactly 150 means that JA1OLD is gone and the cut record was not taken. The last QSO is n =
  // 149, hence the call JA1TF.
  ASSERT_EQ(doc.GetQsoList().size(), 150u);
  EXPECT_STREQ(doc.GetQsoList().back().GetCall(), "JA1TF");
  EXPECT_TRUE(doc.IsModified());
}

TEST_P(ImportRefusalFixture, AWholeFileReplacesTheLogWithoutAQuestion) {
  Import(Good(3));
  EXPECT_TRUE(box.shown().empty());
  EXPECT_EQ(doc.GetQsoList().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImportRefusalFixture, ::testing::ValuesIn(kFormats),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// A length in the middle that runs over its record stops the reading at that record, as a
// record cut at the end does.
TEST(AdifStream, ABadLengthInTheMiddleStopsAtItsRecord) {
  const std::string good = "<CALL:4>JA1A<EOR>\r\n";
  // The length 40 still fits in the text, where 49 bytes follow the tag, but it swallows the
  // record's own EOR, the whole next record and 10 bytes of the last. Comparing it with the end of
  // the text would not be enough to stop here.
  const std::string text = "<EOH>" + good + good + "<CALL:40>JA1B<EOR>\r\n" + good + good;
  const AdifStreamEnd end = ScanAdifStream(text);
  EXPECT_EQ(end.complete, 2u);
  EXPECT_TRUE(end.stopped);
  EXPECT_EQ(end.record, 3u);
  // The offset counts from 0 and points at the first byte of the bad record: 5 for EOH plus 2 * 19
  // is 43.
  EXPECT_EQ(end.offset, 5 + 2 * good.size());

  const AdifStreamEnd whole = ScanAdifStream("<EOH>" + good + good + "\r\n");
  EXPECT_EQ(whole.complete, 2u);
  EXPECT_FALSE(whole.stopped);
  EXPECT_TRUE(ScanAdifStream("<EOH>" + good + "<CALL:1234567890>A").stopped) << "a length of ten digits";
}

}  // namespace
}  // namespace qbx
