/*
 * Compares the commands in the main window's menus with the command ids that have a name in the
 * code. NamedMenuCommands gathers the ids from the headers, CollectCommands walks the menus of a
 * real frame, and both keep duplicates so that the tests can count them. One test looks at the
 * names alone; the other builds the frame and compares in both directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include <QMenu>
#include <QMenuBar>

#include "app/MenuCommandIds.h"
#include "dupe/CtyDatCommands.h"
#include "logio/ELogWriter.h"
#include "logio/HamlogCommands.h"
#include "logio/LogIOCommands.h"
#include "print/PrintCommands.h"
#include "station/RotatorCommands.h"
#include "station/StationCommands.h"
#include "view/FrameTestDoubles.h"
#include "view/GridLocatorCommands.h"
#include "view/PartialCheckView.h"
#include "view/ui/MainFrame.h"

namespace qbx {
namespace {

// The least a frame needs as its view: an empty title state and commands that do nothing, as no
// command is run here.
class MenuView : public IFrameView {
 public:
  FrameTitleInput TitleState() const override { return {}; }
  void StepSentNumber(int) override {}
  void OnCommand(int) override {}
  void ShutDown() override {}
};

// Every named command a menu of the frame may carry: the ids of the shared header and the
// families the output, printing, station and edit menus keep in their own folders.
std::vector<int> NamedMenuCommands() {
  std::vector<int> ids(std::begin(kMenuCommandIds), std::end(kMenuCommandIds));
  // Takes the table by reference, so an array keeps its length and std::begin and std::end work on
  // it. Nothing is filtered: an id that stands in two tables comes out twice.
  const auto add = [&ids](const auto& table) { ids.insert(ids.end(), std::begin(table), std::end(table)); };
  add(print_cmd::kCommands);
  add(logio_cmd::kCommands);
  add(elog_cmd::kCommands);
  add(kHamlogCommands);
  add(grid_cmd::kCommands);
  add(ctydat_cmd::kCommands);
  add(station_cmd::kAntennaWindow);
  add(station_cmd::kAntennaSettings);
  // Ids listed one by one here; a command newly put in a menu needs an entry here or in one of the
  // tables above, or the menu test reports it as having no name.
  const int others[] = {partial_cmd::kShowPartial,     partial_cmd::kAddLogToFile, partial_cmd::kSaveData,
                        partial_cmd::kAddBuiltInData,  station_cmd::kRig1,         station_cmd::kRig2,
                        station_cmd::kRig3,            station_cmd::kRig4,         station_cmd::kRigNone,
                        station_cmd::kShowSo2r,        rotator_cmd::kClearMap,     rotator_cmd::kPlotFromGl,
                        rotator_cmd::kPlotJccPositions, rotator_cmd::kPlotJccNumbers, rotator_cmd::kColourTexts,
                        frame_cmd::kContestButton,     frame_cmd::kModeSelect,     frame_cmd::kBandSelect,
                        frame_cmd::kEditOneQso,        frame_cmd::kEditSeveralQsos, frame_cmd::kSelectAllQsos,
                        frame_cmd::kDeselectAllQsos,   frame_cmd::kSortLogByTime,  frame_cmd::kSetSentNumbers,
                        frame_cmd::kShowMultiWindow,   frame_cmd::kRateGraph,      frame_cmd::kMmtty,
                        frame_cmd::kMmvari,            frame_cmd::kAppAbout};
  add(others);
  return ids;
}

// Goes down into submenus depth first and adds the ids in menu order.
void CollectCommands(const QMenu& menu, std::vector<int>& out) {
  for (const QAction* action : menu.actions()) {
    // Tested first, so an action that opens a submenu counts as a branch and not as a command. An
    // action without data, as a separator would be, is passed over.
    if (const QMenu* sub = action->menu()) {
      CollectCommands(*sub, out);
    } else if (action->data().isValid()) {
      out.push_back(action->data().toInt());
    }
  }
}

TEST(MenuCommandIdsTest, NoIdHasTwoNames) {
  std::map<int, int> seen;
  // A new map entry starts at 0, so an id named in two places ends at 2 and fails below.
  for (int id : NamedMenuCommands()) ++seen[id];
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "id " << id << " is named more than once";
}

class MainFrameMenuIdsTest : public FrameDocumentTest {
 protected:
  MenuView view;
};

TEST_F(MainFrameMenuIdsTest, EveryMenuCommandIsANamedOneAndAddedOnce) {
  CMainFrame frame(ini, doc, view, telnet, box, dialog, nullptr);
  std::vector<int> commands;
  for (const QAction* top : frame.menuBar()->actions())
    if (const QMenu* menu = top->menu()) CollectCommands(*menu, commands);
  // With no commands the loops below would check nothing and still pass.
  ASSERT_FALSE(commands.empty());

  const std::vector<int> named = NamedMenuCommands();
  std::map<int, int> added;
  for (int id : commands) {
    ++added[id];
    EXPECT_NE(std::find(named.begin(), named.end(), id), named.end()) << "menu command " << id << " has no name";
  }
  // The ids of the family tables may be missing from the menus; those of kMenuCommandIds may not.
  for (const auto& [id, count] : added) EXPECT_EQ(count, 1) << "menu command " << id << " is added twice";
  // Every id of the shared header reaches a menu item.
  for (int id : kMenuCommandIds) EXPECT_EQ(added.count(id), 1u) << "id " << id << " is in no menu";
}

}  // namespace
}  // namespace qbx
