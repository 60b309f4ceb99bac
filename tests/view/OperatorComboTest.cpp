// The entry form's operator combo: "個人局" and the club's operator names in their order, the
// empty ones left out, as the start-up fills it on every run.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "EntryViewFixture.h"

namespace qbx {
namespace {

class OperatorComboTest : public EntryViewTest {};

TEST_F(OperatorComboTest, ClubNamesFollowTheIndividualEntry) {
  Make();
  ini.WriteString("CLUB", "OP1", "TARO");
  ini.WriteString("CLUB", "OP2", "");
  ini.WriteString("CLUB", "OP30", J("山田"));
  view->Operator().FillOperatorCombo();
  EXPECT_EQ(win.operatorItems, (std::vector<std::string>{J("個人局"), "TARO", J("山田")}));
}

TEST_F(OperatorComboTest, TheNameEditorRefillsTheComboOnlyAfterOk) {
  struct Case { bool ok; std::vector<std::string> items; };
  const Case cases[] = {{true, {J("個人局"), "HANA"}}, {false, {}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.ok);
    Make();
    EntryViewLinks& links = view->Links();
    links.clubOperatorNames = [&] {
      ini.WriteString("CLUB", "OP1", "HANA");
      return k.ok;
    };
    win.operatorItems.clear();
    view->Operator().OnClubOperatorNames();
    EXPECT_EQ(win.operatorItems, k.items);
  }
}

}  // namespace
}  // namespace qbx
