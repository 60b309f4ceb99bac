// The UDP contact output: one datagram per QSO to the stored destination while it is on,
// nothing (and no socket) while it is off, and the settings command's switching, new
// destination and refused port.
#include <gtest/gtest.h>

#include "fakes/ScriptedUdpSocket.h"
#include "net/UdpContactOutput.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

constexpr unsigned kLoopback = 0x7F000001;

class ScriptedUdpDialog : public IUdpOutputDialog {
 public:
  std::vector<UdpOutputDialogValues> opened;
  std::optional<UdpOutputDialogValues> answer;  // none: Cancel
  bool Run(UdpOutputDialogValues& values) override {
    opened.push_back(values);
    if (!answer) return false;
    values = *answer;
    return true;
  }
};

struct UdpOutputTest : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ScriptedUdpSocketFactory sockets;
  ScriptedUdpDialog dialog;
  UdpContactOutput output{ini, box, sockets, [] { return ContactInfoContext{"JA1ZZZ", false, -1, false}; }};

  void SetUp() override { output.SetDialog(&dialog); }
  CQsoData Qso(const char* call = "K1ABC") {
    CQsoData q;
    q.SetCall(call);
    q.SetSent("59913");
    q.SetRcvd("59925");
    return q;
  }
  void Answer(bool on, const std::string& address, const std::string& port) {
    dialog.answer = UdpOutputDialogValues{on, address, port, ""};
  }
};

TEST_F(UdpOutputTest, OffSendsNothingAndMakesNoSocket) {
  output.InitUdpOutput();
  output.SendContactInfo(Qso());
  EXPECT_FALSE(output.Enabled());
  EXPECT_TRUE(sockets.sockets.empty());
}

TEST_F(UdpOutputTest, OnSendsOneDatagramPerQsoToTheStoredDestination) {
  WriteIntSetting(ini, "UDPout", "Enable", 1);
  WriteIntSetting(ini, "UDPout", "Port", 52001);
  output.InitUdpOutput();
  output.SendContactInfo(Qso("K1ABC"));
  output.SendContactInfo(Qso("W1AW"));
  ASSERT_EQ(sockets.sockets.size(), 1u);
  const std::vector<ScriptedUdpDatagram>& sent = sockets.last().sent;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ipv4, kLoopback);
  EXPECT_EQ(sent[0].port, 52001);
  EXPECT_NE(sent[0].bytes.find("<mycall>JA1ZZZ</mycall>"), std::string::npos);
  EXPECT_NE(sent[0].bytes.find("<call>K1ABC</call>"), std::string::npos);
  EXPECT_NE(sent[1].bytes.find("<call>W1AW</call>"), std::string::npos);
}

// A socket that fails (the network module refused) says why once, in one box; a new socket (the
// output switched on again) says it again.
TEST_F(UdpOutputTest, AFailedSocketSaysWhyOncePerSocket) {
  WriteIntSetting(ini, "UDPout", "Enable", 1);
  output.InitUdpOutput();
  const std::string reason = J("quelbrix_net.so を読み込めません: file too short");
  output.SendContactInfo(Qso());
  sockets.last().Fail(reason);
  output.SendContactInfo(Qso());
  sockets.last().Fail(reason);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("UDP出力を送れません: ") + reason);
  EXPECT_EQ(box.shown()[0].flags, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
  output.InitUdpOutput();
  sockets.last().Fail(reason);
  EXPECT_EQ(box.shown().size(), 2u);
}

TEST_F(UdpOutputTest, DestinationsThatAreNoAddressSendNothing) {
  struct Case {
    const char* address;
    int port;
  };
  for (const Case& c : {Case{"localhost", 12060}, Case{"1.2.3", 12060}, Case{"127.0.0.1", 70000},
                        Case{"127.0.0.1", 0}}) {
    SCOPED_TRACE(c.address + std::string(" ") + std::to_string(c.port));
    WriteIntSetting(ini, "UDPout", "Enable", 1);
    WriteTextSetting(ini, "UDPout", "Adr", c.address);
    WriteIntSetting(ini, "UDPout", "Port", c.port);
    output.InitUdpOutput();
    output.SendContactInfo(Qso());
    EXPECT_TRUE(sockets.last().sent.empty());
  }
}

TEST_F(UdpOutputTest, TheSettingsCommandSwitchesAndMovesTheDestinationAtOnce) {
  output.InitUdpOutput();
  // The dialog opens on the stored values and the own call.
  dialog.answer.reset();
  EXPECT_TRUE(output.OnCommand(kCmdUdpOutputSettings));
  ASSERT_EQ(dialog.opened.size(), 1u);
  EXPECT_FALSE(dialog.opened[0].enabled);
  EXPECT_EQ(dialog.opened[0].address, "127.0.0.1");
  EXPECT_EQ(dialog.opened[0].port, "12060");
  EXPECT_EQ(dialog.opened[0].ownCall, "JA1ZZZ");
  EXPECT_TRUE(sockets.sockets.empty());

  // Off -> on: the new port at once.
  Answer(true, "127.0.0.1", "52002");
  output.OnUdpOutputSettings();
  EXPECT_EQ(ReadIntSetting(ini, "UDPout", "Enable"), 1);
  EXPECT_EQ(ReadIntSetting(ini, "UDPout", "Port"), 52002);
  output.SendContactInfo(Qso());
  ASSERT_EQ(sockets.last().sent.size(), 1u);
  EXPECT_EQ(sockets.last().sent[0].port, 52002);

  // A port outside 1-65535 is refused and the old one kept.
  for (const char* port : {"70000", "0", "", "123456", "12a"}) {
    SCOPED_TRACE(port);
    box.Clear();
    Answer(true, "127.0.0.1", port);
    output.OnUdpOutputSettings();
    EXPECT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(ReadIntSetting(ini, "UDPout", "Port"), 52002);
  }
  output.SendContactInfo(Qso());
  EXPECT_EQ(sockets.last().sent.back().port, 52002);

  // An address longer than 64 characters is stored cut.
  Answer(true, std::string(70, '1'), "52003");
  output.OnUdpOutputSettings();
  EXPECT_EQ(ReadTextSetting(ini, "UDPout", "Adr").size(), 64u);

  // On -> off closes the socket; nothing more is sent.
  ScriptedUdpEndpoint& open = sockets.last();
  Answer(false, "127.0.0.1", "52002");
  output.OnUdpOutputSettings();
  EXPECT_TRUE(open.closed);
  EXPECT_FALSE(output.HasSocket());
  output.SendContactInfo(Qso());
  EXPECT_EQ(sockets.sockets.size(), 2u);  // none made while off
}

}  // namespace
}  // namespace qbx
