// The merge options dialog: its six choices, the automatic one per contest, and the remark
// check box enabling the name box.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "dupe/PartialMerge.h"
#include "dupe/ui/DlgPckRec.h"

namespace qbx {
namespace {

TEST(DlgPckRec, ChoicesTextsAndTheAutomaticChoicePerContest) {
  const char* texts[6] = {"受信ｺﾝﾃｽﾄﾅﾝﾊﾞｰを記録しない", "全文字記録する", "右１文字を削除して記録する",
                          "右３文字を削除して記録する", "左３文字を削除して記録する",
                          "適切なナンバーを自動抽出して記録する"};
  // Contest 0 has no automatic extraction to offer, so option 5 is disabled and option 1,
  // recording the whole text, is the default.
  CDlgPckRec plain(DefaultMergeOptions(0, "Test"));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(plain.Option(i)->text(), QString::fromUtf8(texts[i]));
  EXPECT_TRUE(plain.Option(1)->isChecked());
  EXPECT_FALSE(plain.Option(5)->isEnabled());
  EXPECT_TRUE(plain.RemarkBox()->isChecked());
  EXPECT_EQ(plain.RemarkBox()->text(),
            QString::fromUtf8("備考を自動的に生成して付加する\r\n(例:21M CW 2009/11/28 16 CQ WW DX contest)"));
  EXPECT_EQ(plain.Options().option, 1);

  // The contest is searched for, not hard-coded: the loop stops at the first number for which
  // IsPlainRecordedNumberContest gives 0. If none is found, `automatic` stays -1 and the assertion
  // ends the test before a dialog is built from it.
  int automatic = -1;
  for (int c = 1; c < 255 && automatic < 0; ++c) {
    if (IsPlainRecordedNumberContest(c) == 0) automatic = c;
  }
  ASSERT_GT(automatic, 0);
  CDlgPckRec chosen(DefaultMergeOptions(automatic, "Test"));
  EXPECT_TRUE(chosen.Option(5)->isChecked());
  EXPECT_TRUE(chosen.Option(5)->isEnabled());
}

TEST(DlgPckRec, TheRemarkBoxEnablesTheNameBox) {
  CDlgPckRec dlg(DefaultMergeOptions(0, "ALL JA"));
  EXPECT_TRUE(dlg.NameBox()->isEnabled());
  EXPECT_EQ(dlg.NameBox()->text(), "ALL JA");
  dlg.RemarkBox()->setChecked(false);
  EXPECT_FALSE(dlg.NameBox()->isEnabled());
  // Options() reads the widgets as they stand at the call, so it must report this later choice and
  // the cleared check box, not the defaults the dialog was built with.
  dlg.Option(3)->setChecked(true);
  const PartialMergeOptions o = dlg.Options();
  EXPECT_EQ(o.option, 3);
  EXPECT_FALSE(o.remark);
  dlg.RemarkBox()->setChecked(true);
  EXPECT_TRUE(dlg.NameBox()->isEnabled());
}

}  // namespace
}  // namespace qbx
