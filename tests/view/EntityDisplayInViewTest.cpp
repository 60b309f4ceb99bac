// The station's entity and bearing displays on the entry view: the display after a check,
// Ctrl+G and Ctrl+E through the key router, and the arrow taken away by a cancel.
#include "EntryViewFixture.h"
#include "dupe/GridLocatorStore.h"
#include "fakes/TableEntityLookup.h"
#include "ports/ActiveRig.h"
#include "station/StationGeography.h"
#include "station/StationRigSelect.h"
#include "view/EntryViewEntityHost.h"
#include "view/KeyRouter.h"

namespace qbx {
namespace {

// Joins the view to a real locator store, geography and rig object, so a typed call has to travel
// the whole way to the bearing the rig object shows.
class EntityDisplayInViewTest : public EntryViewTest {
 protected:
  void SetUp() override {
    // K1ABC has its own locator here while entity K has a different one, so FN42 in the status
    // text shows that the call's own entry wins.
    folder.Write("quelbrMy.gl", "K1ABC FN42\r\n");
    folder.Write("Hamlog_dx_code.md", "K x FN31\r\n");
    grid.LoadGridLocatorDb();
    grid.LoadEntityLocators();
    geo.SetStationLocator("PM95VQ");
    rig.SetGeography(&geo, nullptr);
    station = &rig;
    Make();
    // The host is built from the view and the dupe object by reference, so it can only come after
    // Make().
    host = std::make_unique<EntryViewEntityHost>(*view, *dupe, entities, grid, EntryViewEntityHost::Sources{});
    rig.SetEntityDisplay(host.get(), nullptr);
  }
  // host is declared after rig and is destroyed first; unhooking it here keeps rig from holding a
  // pointer to a dead host.
  void TearDown() override { rig.SetEntityDisplay(nullptr, nullptr); }
  bool CtrlKey(int vk) { return view->Keys().PreTranslateKey({KeyMessage::KeyDown, vk, kModCtrl, 0, 0}, KeyFocus::CallBox); }

  TableEntityLookup entities = TableEntityLookup::Standard();
  GridLocatorStore grid{folder.path(), box};
  StationGeography geo{box};
  ActiveRig active;
  StationRigSelect rig{active, [] {}};
  std::unique_ptr<EntryViewEntityHost> host;
};

TEST_F(EntityDisplayInViewTest, CheckShowsEntityZoneAndBearing) {
  Type(kCtlCallBox, "K1ABC");
  view->CheckDupeAndShow(0, 0, 0, 0);
  EXPECT_EQ(win.texts[kCtlStatus], "OK! No QSO before.  K Zone:05");
  EXPECT_EQ(win.texts[kCtlStatus2], "NA  " + J(" 22°10,775km FN42"));
  EXPECT_EQ(rig.ShownBearing(), 22);
  EXPECT_EQ(rig.ShownBearingExact(), 1);
  view->OnCancelButton();
  EXPECT_EQ(rig.ShownBearing(), -1);
}

TEST_F(EntityDisplayInViewTest, CtrlKeysReachTheStation) {
  Type(kCtlCallBox, "fn42");
  EXPECT_TRUE(CtrlKey('G'));
  // A typed locator gives the same 22 degrees as K1ABC above, but the bearing is not flagged
  // exact.
  EXPECT_EQ(win.texts[kCtlStatus2], J(" 22°10,775km"));
  EXPECT_EQ(view->BoxText(kCtlCallBox), "fn42");
  EXPECT_EQ(rig.ShownBearingExact(), 0);

  Type(kCtlCallBox, "K2XX");
  EXPECT_TRUE(CtrlKey('E'));
  EXPECT_EQ(win.texts[kCtlStatus], "K NA Zone:05");
  EXPECT_GE(rig.ShownBearing(), 0);
  EXPECT_EQ(rig.ShownBearingExact(), 0);

  // An exchange check without a bearing takes the arrow away.
  view->Lines().SetBearing(-1);
  EXPECT_EQ(rig.ShownBearing(), -1);
}

}  // namespace
}  // namespace qbx
