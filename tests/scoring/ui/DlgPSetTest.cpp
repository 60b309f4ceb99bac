// The point settings dialog on screen: set-all then OK, the coefficient's range check keeping
// the dialog open, the band values without a range, and the user-contest button that only
// contest 14 enables and whose values stay after Cancel.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "scoring/ui/DlgPSet.h"

namespace qbx {
namespace {

// Tables of 1, coefficient 1 and target 500 pass OK as they stand, so a refusal in the tests below
// can come only from the value the test itself types.
PointSetValues Start() {
  PointSetValues v;
  v.points = UniformPointTables(1);
  v.coefficient = 1;
  v.target = 500;
  return v;
}

// The ASSERT returns from this helper alone, so after a missing button the calling test still runs
// on to its own checks. Handling the waiting events here lets the dialog settle before the next
// expectation.
void Click(CDlgPSet& d, const char* name) {
  QPushButton* b = d.findChild<QPushButton*>(name);
  ASSERT_NE(b, nullptr) << name;
  b->click();
  QApplication::processEvents();
}

TEST(DlgPSet, SetAllThenOkGivesEveryBandTheValues) {
  ScriptedMessageBox box;
  CDlgPSet d(Start(), 1, box, nullptr);
  d.show();
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("点数セット"));
  EXPECT_EQ(d.Edit(793)->text(), "500");
  EXPECT_EQ(d.Edit(521)->text(), "1");
  d.Edit(391)->setText("3");
  d.Edit(392)->setText("5");
  // Button c515 copies box 391 to the phone boxes and box 392 to the others. Two boxes are sampled
  // here; the loop after OK covers every band.
  Click(d, "c515");
  EXPECT_EQ(d.Edit(CDlgPSet::PhoneEditId(22))->text(), "3");
  EXPECT_EQ(d.Edit(374)->text(), "5");  // 28 MHz CW/RY
  Click(d, "c1");
  ASSERT_EQ(d.result(), QDialog::Accepted);
  for (int b = 0; b < kBandCount; ++b) {
    EXPECT_EQ(d.Values().points.phone[b], 3) << b;
    EXPECT_EQ(d.Values().points.other[b], 5) << b;
  }
  EXPECT_EQ(d.Values().coefficient, 1);
  EXPECT_EQ(d.Values().target, 500);
  EXPECT_TRUE(box.shown().empty());
}

TEST(DlgPSet, RefusedValuesKeepTheDialogOpen) {
  struct Case {
    int edit;
    const char* text;
    bool accepted;
  };
  // Each row changes one box. The coefficient takes 90 but not 0 or 91, and box 392 takes 1000 but
  // not 1001. Text that is no number is refused even where no range applies, as the empty box 358
  // shows.
  const Case cases[] = {
      {521, "0", false},   {521, "91", false}, {521, "90", true}, {521, "x", false},
      {391, "10001", false}, {392, "1001", false}, {392, "1000", true},
      {358, "-20", true},  // band values have no range
      {793, "-1", true},   {358, "", false},
  };
  for (const Case& c : cases) {
    ScriptedMessageBox box;
    CDlgPSet d(Start(), 1, box, nullptr);
    d.show();
    d.Edit(c.edit)->setText(c.text);
    Click(d, "c1");
    EXPECT_EQ(d.result() == QDialog::Accepted, c.accepted) << c.edit << " " << c.text;
    EXPECT_EQ(d.isVisible(), !c.accepted) << c.edit << " " << c.text;
    EXPECT_EQ(box.shown().size(), c.accepted ? 0u : 1u) << c.edit << " " << c.text;
  }
}

TEST(DlgPSet, TheUserContestButtonIsForContest14Only) {
  ScriptedMessageBox box;
  int reads = 0;
  // The target keeps its default here, so the 500 checked at the end must come from Start(). The
  // counter shows that the click reads once and that building the dialogs reads nothing.
  auto read = [&reads] {
    ++reads;
    PointSetValues v;
    v.points = UniformPointTables(7);
    v.coefficient = 2;
    return v;
  };
  for (int contest : {0, 1, 16, 76}) {
    CDlgPSet d(Start(), contest, box, read);
    EXPECT_FALSE(d.findChild<QPushButton*>("c1897")->isEnabled()) << contest;
  }
  CDlgPSet d(Start(), 14, box, read);
  d.show();
  ASSERT_TRUE(d.findChild<QPushButton*>("c1897")->isEnabled());
  Click(d, "c1897");
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(d.Edit(385)->text(), "7");
  EXPECT_EQ(d.Edit(521)->text(), "2");
  EXPECT_EQ(d.Edit(793)->text(), "500");  // the target stays
}

}  // namespace
}  // namespace qbx
