// The ADIF export command: the dialog's Cancel writes nothing, the file dialog's Cancel still
// stores the flags, the file is written byte for byte (a QSL message's own CR LF keeps its
// length), and the stored flags come back into the dialog.
#include <gtest/gtest.h>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/AdifExport.h"
#include "logio/LogIO.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Plays the user of the options dialog: edit makes the changes and ok picks the button. Run copies
// the options before it edits them, so shown holds what the dialog opened with, not what was
// changed in it.
class ScriptedAdifDialog : public IAdifDialog {
 public:
  bool ok = true;
  std::function<void(AdifOptions&)> edit;
  std::vector<AdifOptions> shown;
  bool Run(AdifOptions& options) override {
    shown.push_back(options);
    // Cancel leaves the options as they were. The check of edit is needed because calling an empty
    // std::function throws.
    if (ok && edit) edit(options);
    return ok;
  }
};

// Members are built in this order and destroyed in reverse: ini and doc need the folder, and logio
// is given doc, ini and the dialogs, so it comes after them.
struct AdifExportTest : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  ScriptedAdifDialog adif;
  LogIO logio{LogIOContext{doc, ini, dialog, box, [] {}, [] { return false; }, [](const std::string&) {}}};

  void SetUp() override {
    logio.SetAdifDialog(&adif);
    doc.CurrentQso() = CQsoData();
    doc.CurrentQso().SetCall("JA1ABC");
    doc.CurrentQso().SetBand(kBand7);
    doc.CurrentQso().SetSent("599100");
    doc.CurrentQso().SetRcvd("599200");
    doc.CurrentQso().SetOperator("TARO");
    doc.CurrentQso().SetTime(test::UtcAt(2024, 1, 1, 23, 30));
    doc.AddCurrentQso();
  }
};

// The options come first, the file name second, and the flags are stored between the two. The
// first run ends at the options; the second reaches the file dialog, so exactly one request is on
// record.
TEST_F(AdifExportTest, CancelsWriteNothingOrOnlyTheFlags) {
  adif.ok = false;
  logio.OnCommand(logio_cmd::kAdifExport);
  EXPECT_TRUE(dialog.requests.empty());
  EXPECT_FALSE(ini.HasKey("ADIF", "MYNUM"));

  adif.ok = true;
  adif.edit = [](AdifOptions& o) { o.srx = false; };
  dialog.Answer(std::nullopt);
  logio.OnCommand(logio_cmd::kAdifExport);
  // The default is 1, so a 0 can only come from the stored key: srx is kept under MYNUM.
  EXPECT_EQ(ini.GetInt("ADIF", "MYNUM", 1), 0);
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].defaultExt, "adi");
}

TEST_F(AdifExportTest, WritesTheBytesAsBuilt) {
  ini.WriteInt("ADIF", "OP", 1);
  adif.edit = [](AdifOptions& o) { o.qslTemplate = "$op$cr73"; };
  const std::string path = dir.File("out.adi");
  dialog.Answer(path);
  logio.OnCommand(logio_cmd::kAdifExport);
  ASSERT_EQ(adif.shown.size(), 1u);
  EXPECT_TRUE(adif.shown[0].op);          // the stored flag comes back
  EXPECT_TRUE(adif.shown[0].qslTemplate.empty());  // the message starts empty every time
  const std::string bytes = ReadWholeFile(path).value_or("");
  // A text-mode write that expands LF would turn CR LF into CR CR LF, and the field would be
  // longer than its tag says.
  EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
  // $op becomes TARO and $cr becomes CR LF, so the message is 4 + 2 + 2 = 8 bytes, the length in
  // the QSLMSG tag.
  EXPECT_NE(bytes.find("<OPERATOR:4>TARO<QSLMSG:8>TARO\r\n73<eor>\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.rfind("This file is created by QUELBRIX V", 0), 0u);
  EXPECT_EQ(ini.GetString("Fpath", "AdifLog", ""), dir.path() + "/");

  // The folder does not exist, so the file cannot be opened, and that has to be told in a message
  // box.
  dialog.Answer(dir.File("no/such/folder/out.adi"));
  logio.OnCommand(logio_cmd::kAdifExport);
  bool reported = false;
  for (const auto& s : box.shown()) reported = reported || s.text.rfind(J("fileが開けません40"), 0) == 0;
  EXPECT_TRUE(reported);
}

TEST(AdifQslMessage, RefusesBytesOutsideAscii) {
  // An empty answer means no objection. The second text is refused for a single full-width space.
  EXPECT_EQ(AdifQslMessageProblem("$op TNX $cr"), "");
  EXPECT_EQ(AdifQslMessageProblem(J("TNX　QSO")),
            J("QSLMSG欄に全角文字が含まれているので削除してください(全角スペースも不可)"));
}

}  // namespace
}  // namespace qbx
