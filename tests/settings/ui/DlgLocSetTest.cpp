// The own-location dialog's controls: the opening values and entity name, the Japan preset,
// the look-up button, and OK refused until the checks pass.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "settings/ui/DlgLocSet.h"

namespace qbx {
namespace {

class DlgLocSetTest : public ::testing::Test {
 protected:
  static LocationDialogLinks Links() {
    LocationDialogLinks l;
    // Only JA and K count as found; another prefix still gets a name, but with found false.
    l.entityName = [](std::string_view prefix) {
      LocationEntityName a;
      a.fileOpen = true;
      a.found = prefix == "JA" || prefix == "K";
      a.name = prefix == "JA" ? "Japan" : "United States";
      return a;
    };
    // The fields are entity, continent, WW zone and ITU zone, so 5 and 8 must not be swapped.
    l.lookupCall = [](std::string_view) { return LocationCallEntity{"K", "NA", 5, 8}; };
    // Judges a grid by length alone and returns the problem's text, empty for none: "pm95" has
    // four characters and passes, an empty box is refused.
    l.gridProblem = [](std::string_view g) {
      return g.size() == 4 || g.size() == 6 ? std::string() : std::string("GridLocatorが異常です");
    };
    return l;
  }
  // Declared before logic, which is built on it; the tests read the refused messages back from
  // here.
  ScriptedMessageBox box;
  LocationDialogLogic logic{box, Links()};
};

TEST_F(DlgLocSetTest, JapanPresetThenOkWithEmptyGridIsRefused) {
  LocationValues v;
  v.entity = "K", v.ituZone = 8, v.wwZone = 5, v.continent = 2, v.call = "W1AW";
  CDlgLocSet dialog(logic, v);
  EXPECT_EQ(dialog.Box(CDlgLocSet::kNameBox)->text(), QString("United States"));
  EXPECT_EQ(dialog.ContinentList()->currentText(), QString("NA"));
  // The preset replaces entity, both zones, continent and name but leaves the call sign as it was.
  dialog.Button(CDlgLocSet::kJapanButton)->click();
  EXPECT_EQ(dialog.Box(CDlgLocSet::kEntityBox)->text(), QString("JA"));
  EXPECT_EQ(dialog.Box(CDlgLocSet::kItuBox)->text(), QString("45"));
  EXPECT_EQ(dialog.Box(CDlgLocSet::kWwBox)->text(), QString("25"));
  EXPECT_EQ(dialog.ContinentList()->currentText(), QString("AS"));
  EXPECT_EQ(dialog.Box(CDlgLocSet::kNameBox)->text(), QString("Japan"));
  EXPECT_EQ(dialog.Box(CDlgLocSet::kCallBox)->text(), QString("W1AW"));

  dialog.Button(1)->click();
  // Compared with Accepted rather than Rejected because no closing has happened yet: the refused
  // dialog simply stays open.
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("GridLocatorが異常です"));
  // Values() keeps the opening entity until OK succeeds, even though the box already shows JA.
  EXPECT_EQ(dialog.Values().entity, "K");  // nothing taken

  dialog.Box(CDlgLocSet::kGridBox)->setText("pm95");
  dialog.Button(1)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values().grid, "pm95");
  EXPECT_EQ(dialog.Values().entity, "JA");
  EXPECT_EQ(dialog.Values().ituZone, 45);
}

TEST_F(DlgLocSetTest, LookupFillsEntityContinentAndZones) {
  CDlgLocSet dialog(logic, LocationValues{});
  dialog.Box(CDlgLocSet::kCallBox)->setText("W1AW");
  dialog.Button(CDlgLocSet::kLookupButton)->click();
  EXPECT_EQ(dialog.Box(CDlgLocSet::kEntityBox)->text(), QString("K"));
  EXPECT_EQ(dialog.ContinentList()->currentText(), QString("NA"));
  EXPECT_EQ(dialog.Box(CDlgLocSet::kWwBox)->text(), QString("5"));
  EXPECT_EQ(dialog.Box(CDlgLocSet::kItuBox)->text(), QString("8"));
  // The look-up result carries no name; this one comes from entityName for the K just filled in.
  EXPECT_EQ(dialog.Box(CDlgLocSet::kNameBox)->text(), QString("United States"));
}

}  // namespace
}  // namespace qbx
