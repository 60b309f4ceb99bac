// The ADIF import command: the options dialog before the log is touched, its four kept
// options, the new log name and the failures.
#include <gtest/gtest.h>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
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

// Plays the user of the import options dialog. Run records the sample text and the presets before
// it answers, so a test can look at both even after a cancel.
class ScriptedAdifImportDialog : public IAdifImportDialog {
 public:
  bool ok = true;
  AdifImportOptions answer;
  std::vector<std::string> samples;
  std::vector<AdifImportOptions> presets;
  bool Run(const std::string& sample, AdifImportOptions& options) override {
    samples.push_back(sample);
    presets.push_back(options);
    // OK replaces the whole set: fields a test leaves alone in answer arrive with their defaults,
    // not with the presets.
    if (ok) options = answer;
    return ok;
  }
  bool AskTakeOperator() override { return true; }
};

// The log starts with the one contact JA1OLD. While it is still the only entry, the import has not
// touched the log.
struct AdifImportCommandFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  ScriptedAdifImportDialog options;
  ScriptedBadLines badLines;
  LogIO logio{LogIOContext{doc, ini, dialog, box, [] {}, [] { return false; }, [](const std::string&) {}}};

  void SetUp() override {
    logio.SetTextLogLinks({nullptr, &badLines, [] { return 0; }, {}, {}, {}});
    logio.SetAdifImportDialog(&options);
    doc.CurrentQso() = CQsoData();
    doc.CurrentQso().SetCall("JA1OLD");
    doc.CurrentQso().SetTime(test::LocalAt(2024, 5, 3, 12, 34));
    doc.AddCurrentQso();
    doc.SetModifiedFlag(false);
  }
  // Matches the start of any box text shown so far. The literals are UTF-8 and the messages CP932,
  // so J converts them first.
  bool Shown(const char* text) const {
    for (const auto& s : box.shown())
      if (s.text.rfind(J(text), 0) == 0) return true;
    return false;
  }
};

// Each record carries another kind of exchange: 599 with the number 200, 59 with 13M ending in a
// letter, and the report -05 with no number.
const char kFile[] =
    "Made by hand\r\n<ADIF_VER:5>3.0.8<EOH>\r\n"
    "<CALL:6>JA1ABC<QSO_DATE:8>20240101<TIME_ON:6>233000<RST_RCVD:3>599<SRX:3>200<EOR>\r\n"
    "<CALL:6>JR2XYZ<QSO_DATE:8>20240102<TIME_ON:6>001500<RST_RCVD:2>59<SRX:3>13M<EOR>\r\n"
    "<CALL:6>JA3AAA<QSO_DATE:8>20240102<TIME_ON:6>003000<RST_RCVD:3>-05<EOR>\r\n";

// Two ways out before the log is replaced, a cancel and a file that cannot be opened. After both,
// the old contact and the path have to be unchanged.
TEST_F(AdifImportCommandFixture, CancelInTheOptionsLeavesTheLogAndItsName) {
  ASSERT_TRUE(WriteFileAtomic(dir.File("x.adi"), kFile));
  const std::string before = doc.GetPathName();
  options.ok = false;
  dialog.Answer(dir.File("x.adi"));
  ASSERT_TRUE(logio.OnCommand(logio_cmd::kImportAdif));
  ASSERT_EQ(options.samples.size(), 1u);
  // These 14 characters are the first CALL tag with its value, so the sample begins at the first
  // record and leaves the header out.
  EXPECT_EQ(options.samples[0].substr(0, 14), "<CALL:6>JA1ABC");
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1OLD");
  EXPECT_EQ(doc.GetPathName(), before);

  dialog.Answer(dir.File("missing.adi"));
  logio.OnCommand(logio_cmd::kImportAdif);
  EXPECT_TRUE(Shown("fileが開けません34"));
  EXPECT_EQ(doc.GetQsoList().size(), 1u);
  EXPECT_EQ(doc.GetPathName(), before);
}

// The options are followed in both directions: the stored Delcom of 1 has to reach the dialog as a
// preset, and the dialog's answers have to be in the ini afterwards, the 0 in place of that 1.
TEST_F(AdifImportCommandFixture, OkReplacesTheLogAndKeepsTheOptions) {
  ASSERT_TRUE(WriteFileAtomic(dir.File("x.adi"), kFile));
  ini.WriteInt("ADIFin", "Delcom", 1);
  options.answer.rcvdSource = 0;
  options.answer.sentSource = 4;
  options.answer.dropLetter = 1;
  options.answer.dropComment = 0;
  dialog.Answer(dir.File("x.adi"));
  logio.OnCommand(logio_cmd::kImportAdif);
  ASSERT_EQ(options.presets.size(), 1u);
  EXPECT_EQ(options.presets[0].dropComment, 1);
  ASSERT_EQ(doc.GetQsoList().size(), 3u);
  EXPECT_STREQ(doc.GetQsoList().front().GetCall(), "JA1ABC");
  // The second record has 59 and 13M; dropLetter takes off the M, which leaves 5913.
  EXPECT_STREQ(std::next(doc.GetQsoList().begin())->GetRcvd(), "5913");
  EXPECT_EQ(doc.GetQsoList().front().GetTime(), test::UtcAt(2024, 1, 1, 23, 30));
  // The log takes the name x.LG8, so it no longer carries the name of the ADIF file it was read
  // from.
  EXPECT_EQ(FileNameOf(doc.GetPathName()), "x.LG8");
  // sentSource is kept under Urnum, dropLetter under DelPWR and dropComment under Delcom. The
  // default -1 is none of the expected values, so a key that was not written fails.
  EXPECT_EQ(ini.GetInt("ADIFin", "Urnum", -1), 4);
  EXPECT_EQ(ini.GetInt("ADIFin", "DelPWR", -1), 1);
  EXPECT_EQ(ini.GetInt("ADIFin", "Delcom", -1), 0);
}

}  // namespace
}  // namespace qbx
