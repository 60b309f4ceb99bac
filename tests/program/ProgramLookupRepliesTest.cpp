// The station-database lookup program's results in the whole program: the program listens on
// its companion socket as main() does, and an "S:" result sent there becomes a row at the end
// of the partial-check window (its number, the "Tessmark" remark, the columns fitted), one
// result at a time and in a burst; a one-word result already listed is not listed twice.
#include <QApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dupe/ui/DlgPart.h"
#include "platform/Files.h"
#include "support/EventLoopWait.h"
#include "support/LocalSocketClient.h"
#include "view/EntryViewHosts.h"
#include "view/LogDupeCheck.h"
#include "view/ui/MainFrameLookupServer.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

using test::PumpUntil;

struct Row {
  std::string call, number, remark;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) { *os << "{" << r.call << "|" << r.number << "|" << r.remark << "}"; }

class ProgramLookupReplies : public ProgramFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteFileAtomic(folder.File("club.scp"), "JA1ABC\r\nJA1ABD\r\nJA1XYZ\r\n"));
    WriteSettings("[Window]\r\npart=1\r\n[Partial]\r\nFilename=" + folder.File("club.scp") +
                  "\r\n[CurrentData]\r\nDupeWidth=1\r\n");
    if (HasFatalFailure()) return;
    StartProgram();
    lookup = std::make_unique<FrameLookupServer>(program->FrameView());
    ASSERT_TRUE(lookup->Listen(folder.File("quelbrix.sock")));
    // The shown one: an earlier window of the same class may still wait, hidden, for the event
    // loop to delete it, and the order of top-level widgets is not fixed.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = dynamic_cast<CDlgPart*>(w); found && found->isVisible()) window = found;
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    lookup.reset();
    ProgramFixture::TearDown();
  }
  // One connection per result, as the lookup program sends them (NUL-terminated).
  void Send(const std::vector<std::string>& results) {
    for (const std::string& r : results)
      ASSERT_TRUE(test::SendOverLocalSocket(folder.File("quelbrix.sock"), r + std::string(1, '\0')));
  }
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    QTreeWidget* list = window->List();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = list->topLevelItem(i);
      rows.push_back({item->text(1).toStdString(), item->text(2).toStdString(), item->text(6).toStdString()});
    }
    return rows;
  }
  std::size_t RowCount() const { return static_cast<std::size_t>(window->List()->topLevelItemCount()); }

  std::unique_ptr<FrameLookupServer> lookup;
  CDlgPart* window = nullptr;
};

TEST_F(ProgramLookupReplies, ResultsBecomeRowsOneAtATimeAndInABurst) {
  // The list file loads after the window is shown: search until its calls are there.
  ASSERT_TRUE(PumpUntil([&] {
    program->Dupe().StartPartialSearch("JA1AB");
    return !Rows().empty();
  }));
  const std::vector<Row> searched = Rows();

  Send({"S:1234 TESTREMARK"});
  ASSERT_TRUE(PumpUntil([&] { return RowCount() == searched.size() + 1; }));
  std::vector<Row> expected = searched;
  expected.push_back({"", "1234", "Tessmark  TESTREMARK"});
  EXPECT_EQ(Rows(), expected);
  // The columns fitted to their contents: the remark is shown whole.
  QTreeWidget* list = window->List();
  const QAbstractItemView& view = *list;
  EXPECT_EQ(list->columnWidth(6), view.sizeHintForColumn(6));

  // A burst: every result is a row, in order; other kinds are ignored.
  Send({"S:5678", "W:JA1ZZZ", "S:1234 TESTREMARK", "S:9012 TOKYO"});
  ASSERT_TRUE(PumpUntil([&] { return RowCount() == searched.size() + 4; }));
  expected.push_back({"", "5678", "Tessmark "});
  expected.push_back({"", "1234", "Tessmark  TESTREMARK"});  // its whole text is no number
  expected.push_back({"", "9012", "Tessmark  TOKYO"});
  test::PumpFor(100);
  EXPECT_EQ(Rows(), expected);

  // A one-word result already listed is not listed again.
  Send({"S:5678"});
  test::PumpFor(300);
  EXPECT_EQ(Rows(), expected);
}

}  // namespace
}  // namespace qbx
