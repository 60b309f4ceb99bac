// The remark-button settings dialog: the byte limits of captions and texts, the fourteen
// [REM] keys written on OK only.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "support/TempFolder.h"
#include "view/ui/DlgRemSet.h"

namespace qbx {
namespace {

// Checks the remark-button settings by filling the dialog's boxes, pressing its buttons and
// reading the outcome back. ReadRemarkTexts supplies defaults for an empty store and SetTexts puts
// them into the boxes. The dialog is never handed the store, so after OK the caller must pass
// Texts() to WriteRemarkTexts.
class DlgRemSetTest : public ::testing::Test {
 protected:
  std::unique_ptr<CDlgRemSet> Open() {
    auto dlg = std::make_unique<CDlgRemSet>(box);
    dlg->SetTexts(ReadRemarkTexts(ini));
    return dlg;
  }

  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ScriptedMessageBox box;
};

TEST_F(DlgRemSetTest, OpensWithTheDefaultsInTheirBoxes) {
  auto dlg = Open();
  EXPECT_EQ(dlg->findChild<QLineEdit*>("ctl835"), dlg->CaptionBox(0));
  EXPECT_EQ(dlg->findChild<QLineEdit*>("ctl846"), dlg->TextBox(5));
  EXPECT_EQ(dlg->CaptionBox(5)->text(), "Mul?");
  EXPECT_EQ(dlg->TextBox(5)->text(), "Multi?");
  EXPECT_EQ(dlg->CaptionBox(3)->text(), QString::fromUtf8("移動"));
  EXPECT_EQ(dlg->CtrlBox()->text(), QString::fromUtf8("強制"));
  EXPECT_EQ(dlg->ShiftBox()->text(), QString::fromUtf8("Shift強制"));
}

TEST_F(DlgRemSetTest, CaptionsAndTextsAreLimitedInBytes) {
  // The limits are 10 bytes for a caption and 20 for a text. Full-width letters take two bytes
  // each in CP932, so six of them are refused and five just fit.
  struct Case { bool caption; const char* utf8; bool accepted; };
  const Case cases[] = {
      {true, "ABCDEFGHIJK", false},           // 11 bytes
      {true, "ＡＢＣＤＥＦ", false},          // 12 bytes
      {true, "ＡＢＣＤＥ", true},             // 10 bytes
      {false, "ABCDEFGHIJKLMNOPQRSTU", false},  // 21 bytes
      {false, "ABCDEFGHIJKLMNOPQRST", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.utf8);
    box.Clear();
    auto dlg = Open();
    (k.caption ? dlg->CaptionBox(2) : dlg->TextBox(2))->setText(QString::fromUtf8(k.utf8));
    // setText does not go through the keyboard, so a text that is too long can reach OK, where it
    // must give one message and keep the dialog from being accepted.
    dlg->Button(1)->click();
    EXPECT_EQ(dlg->result() == QDialog::Accepted, k.accepted);
    EXPECT_EQ(box.shown().size(), k.accepted ? 0u : 1u);
  }
}

TEST_F(DlgRemSetTest, OkWritesTheFourteenKeysAndCancelNone) {
  {
    auto dlg = Open();
    dlg->CaptionBox(0)->setText("QSL!");
    dlg->Button(2)->click();
    EXPECT_TRUE(ini.Keys("REM").empty());
  }
  CDlgRemSet dlg(box);
  dlg.SetTexts(ReadRemarkTexts(ini));
  dlg.CaptionBox(0)->setText("Q");
  // An emptied text has to come back empty, so reading must tell a stored empty key from a missing
  // one, which would give the default.
  dlg.TextBox(2)->setText("");
  dlg.ShiftBox()->setText(QString::fromUtf8("シフト強制で入力しました"));  // no limit
  dlg.Button(1)->click();
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  WriteRemarkTexts(ini, dlg.Texts());
  // Six captions, six texts and the Ctrl and Shift texts make 14; unchanged defaults are written
  // too.
  EXPECT_EQ(ini.Keys("REM").size(), 14u);
  const RemarkTexts back = ReadRemarkTexts(ini);
  EXPECT_EQ(back.captions[0], "Q");
  EXPECT_EQ(back.texts[2], "");
  EXPECT_EQ(back.texts[5], "Multi?");
  EXPECT_EQ(back.kyoseiShift, J("シフト強制で入力しました"));
}

}  // namespace
}  // namespace qbx
