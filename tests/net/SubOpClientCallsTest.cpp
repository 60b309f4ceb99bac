/*
 * Checks the client's call list and its memo file. List commands change the rows and send frames
 * through a client on a scripted connection, so a test compares both the rows and the bytes sent.
 * The client numbers the calls, and those ids, not the row positions, tell the other side which
 * call is meant. The memo tests stand apart: they write to a temporary folder under a fixed clock
 * and look at the file and the message box.
 */
#include <gtest/gtest.h>

#include "fakes/RecordingSubOpViews.h"
#include "fakes/ScriptedTcpClient.h"
#include "net/SubOpClientCalls.h"
#include "net/SubOpCodec.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "windows/CommonDialogs.h"

namespace qbx {
namespace {

// Stands in for the dialogs with a prepared answer: 1 is OK and replaces the text, 2 is cancel and
// leaves it. It records the prompt and the text the box opened with.
struct EditAnswer : ICommonDialogs {
  int answer = 1;
  std::string typed;
  std::string shown, prompt;
  int YesNo(YesNoRequest&) override { return 0; }
  int InputGeneral(const std::string&, const std::string&, std::string&) override { return 2; }
  int EditBoxGeneral(const std::string& title, std::string& text) override {
    prompt = title;
    shown = text;
    if (answer == 1) text = typed;
    return answer;
  }
  int BrowseForFolder(const std::string&, std::string&, int) override { return 2; }
};

// client is built from sockets and view, and calls from client, so the declaration order matters.
struct CallsFixture : ::testing::Test {
  ScriptedTcpClientFactory sockets;
  RecordingSubOpClientView view;
  SubOpClient client{sockets, view};
  SubOpClientCalls calls{client};
  ScriptedTcpConnection* link = nullptr;

  void SetUp() override {
    client.Init();
    client.ConnectSubOpClient("192.0.2.1", 50001);
    sockets.last().Accept();
    link = &sockets.last();
    // Whatever was sent on connecting is dropped, so the tests see only the frames of the list
    // commands.
    link->sent.clear();
    calls.Open();
  }
  // Returns the bytes sent since the last call and clears them, so each check covers one command.
  std::string Sent() {
    std::string s = link->sent;
    link->sent.clear();
    return s;
  }
  std::vector<std::string> RowTexts() {
    std::vector<std::string> rows;
    for (const SubOpCallRow& r : calls.Rows()) rows.push_back(r.call + "/" + r.Counter());
    return rows;
  }
};

TEST_F(CallsFixture, RowsAndFramesFollowTheListsCommands) {
  for (const char* call : {"JA1ABC", "K1ABC", "DL1ABC"}) calls.EnterCall(call, std::nullopt);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"JA1ABC/000000", "K1ABC/000001", "DL1ABC/000002"}));
  EXPECT_EQ(Sent(), BuildSubOpCallInfo(0, "JA1ABC") + BuildSubOpCallInfo(1, "K1ABC") + BuildSubOpCallInfo(2, "DL1ABC"));

  // The argument is a row position while the frame carries the row's id. Here both are 1, but
  // afterwards DL1ABC sits at position 1 with id 2, and the edit below must send 2.
  calls.DeleteRows({1});
  EXPECT_EQ(Sent(), "DC:0006000001");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"JA1ABC/000000", "DL1ABC/000002"}));

  EditAnswer dialogs;
  dialogs.typed = "JA1XYZ";
  EXPECT_TRUE(calls.EditRow(1, dialogs));
  EXPECT_EQ(dialogs.shown, "DL1ABC");
  EXPECT_EQ(dialogs.prompt, J("コールサインを訂正してください"));
  EXPECT_EQ(Sent(), BuildSubOpCallInfo(2, "JA1XYZ"));
  EXPECT_EQ(client.CallCounter(), 3) << "an edit keeps the row's id";

  // Sending a row again uses the next id, 3, in the frame, while the row goes on showing 000000.
  calls.ResendRow(0);
  EXPECT_EQ(Sent(), BuildSubOpCallInfo(3, "JA1ABC"));

  EXPECT_EQ(calls.EnterCall("", std::nullopt), std::nullopt);
  EXPECT_EQ(Sent(), BuildSubOpCallInfo(4, "")) << "an empty call still uses up an id";
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"JA1ABC/000000", "JA1XYZ/000002"}));

  // A cancelled edit returns false and sends no frame.
  dialogs.answer = 2;
  EXPECT_FALSE(calls.EditRow(0, dialogs));
  EXPECT_EQ(Sent(), "");
}

TEST_F(CallsFixture, DeletingSeveralRowsSendsTheirIdsFromTheTop) {
  for (const char* call : {"A1", "B2", "C3", "D4"}) calls.EnterCall(call, std::nullopt);
  Sent();
  // Position 3 is given twice and 9 does not exist: the first is deleted once and the second
  // ignored. The ids go out in row order whatever the order of the list.
  calls.DeleteRows({3, 0, 3, 9});
  EXPECT_EQ(Sent(), "DC:0006000000DC:0006000003");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"B2/000001", "C3/000002"}));
}

// With a pick from the partial list, the typed JA1A is neither shown nor sent.
TEST_F(CallsFixture, ThePartialListsPickReplacesTheTypedText) {
  calls.EnterCall("JA1A", std::string("JA1ABC"));
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"JA1ABC/000000"}));
  EXPECT_EQ(Sent(), BuildSubOpCallInfo(0, "JA1ABC"));
}

TEST_F(CallsFixture, OpeningTheWindowAgainStartsTheIdsAtZero) {
  calls.EnterCall("JA1ABC", std::nullopt);
  client.SetChatHighlight(true);
  // Opening again clears the rows and the chat highlight as well as the id count.
  calls.Open();
  EXPECT_TRUE(calls.Rows().empty());
  EXPECT_FALSE(client.ChatHighlight());
  calls.EnterCall("K1ABC", std::nullopt);
  EXPECT_EQ(calls.Rows()[0].id, 0);
}

TEST_F(CallsFixture, MyRstGoesOutCutTo29Bytes) {
  calls.EnterMyRst(std::string(40, '5'));
  EXPECT_EQ(Sent(), BuildSubOpText("MI", std::string(29, '5')));
}

TEST(SubOpMemo, TheFileIsNamedForTheLocalSecondAndWrittenWithCrlf) {
  // TZ=Asia/Tokyo: 2023-11-14 22:13:20 UTC is 2023-11-15 07:13:20 local.
  EXPECT_EQ(SubOpMemoFileName(1700000000), "memo231115071320.txt");
  TempFolder folder;
  ManualClock clock(1700000000);
  ScriptedMessageBox box;
  EXPECT_EQ(SaveSubOpMemo(folder.path(), "", clock, box), "") << "an empty memo writes nothing";
  EXPECT_FALSE(FileExists(folder.File("memo231115071320.txt")));
  // A lone line feed becomes CR LF, and the existing CR LF is not doubled.
  const std::string path = SaveSubOpMemo(folder.path(), "abc\ndef\r\nx", clock, box);
  EXPECT_EQ(path, folder.File("memo231115071320.txt"));
  EXPECT_EQ(ReadWholeFile(path), "abc\r\ndef\r\nx");
  // The same second again replaces the file.
  SaveSubOpMemo(folder.path(), "new", clock, box);
  EXPECT_EQ(ReadWholeFile(path), "new");
  EXPECT_TRUE(box.shown().empty());
}

// On failure the returned path is empty and the message is shown once.
TEST(SubOpMemo, AFolderThatCannotBeWrittenShowsTheBoxAndKeepsNothingHalfWritten) {
  TempFolder folder;
  ManualClock clock(1700000000);
  ScriptedMessageBox box;
  EXPECT_EQ(SaveSubOpMemo(folder.File("missing"), "abc", clock, box), "");
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("memo fileが開けませんでした"));
}

TEST(SubOpMemo, ALongMemoIsCutWithoutSplittingACharacter) {
  TempFolder folder;
  ManualClock clock(1700000000);
  ScriptedMessageBox box;
  // After the single a, the bytes form two-byte characters, so only an odd length ends on a whole
  // one: 32765 is 1 + 2 x 16382. An even length would leave a lone lead byte at the end.
  const std::string memo = "a" + std::string(40000, '\x82');  // lead bytes pair up after the 'a'
  const std::optional<std::string> text = ReadWholeFile(SaveSubOpMemo(folder.path(), memo, clock, box));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), 32765u);
}

}  // namespace
}  // namespace qbx
