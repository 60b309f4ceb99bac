// WSJT-X as the whole-program tests meet it on 127.0.0.1: its "logged ADIF" datagram (the
// record in WSJT-X 2.6.1's own layout, with the header it sends before it), its binary
// heartbeat, and the entry form's notice box where the receiver tells its state.
#pragma once

#include <QLineEdit>

#include <string>

#include "support/UdpPeer.h"
#include "view/EntryControls.h"
#include "view/ui/EntryForm.h"
#include "program/ProgramWiring.h"

namespace qbx::test {

// A QSO as WSJT-X logs it. modeFields: "<mode:3>FT8", or "<mode:4>MFSK <submode:3>Q65" for
// the modes it files under MFSK.
struct WsjtxQso {
  std::string call;
  std::string time = "010203";  // HHMMSS on 2024-03-05 UTC
  std::string band = "20m";
  std::string freq = "14.075123";
  std::string modeFields = "<mode:3>FT8";
};

inline std::string AdifField(const char* name, const std::string& value) {
  return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + value;
}

// The datagram WSJT-X sends to its logged-ADIF listener.
inline std::string WsjtxLoggedAdif(const WsjtxQso& q) {
  return "<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n" + AdifField("call", q.call) + " " +
         AdifField("gridsquare", "FN42") + " " + q.modeFields + " " + AdifField("rst_sent", "-10") + " " +
         AdifField("rst_rcvd", "-12") + " " + AdifField("qso_date", "20240305") + " " + AdifField("time_on", q.time) +
         " " + AdifField("qso_date_off", "20240305") + " " + AdifField("time_off", q.time) + " " +
         AdifField("band", q.band) + " " + AdifField("freq", q.freq) + " " + AdifField("station_callsign", "JA1ZZZ") +
         " " + AdifField("my_gridsquare", "PM95EQ") + " " + AdifField("tx_pwr", "50") + " " +
         AdifField("operator", "JA1ZZZ") + " <EOR>";
}

// WSJT-X's binary heartbeat (magic, schema 3, type 0, its id, top schema, version, revision).
inline std::string WsjtxHeartbeat() {
  static const char kBytes[] =
      "\xad\xbc\xcb\xda\0\0\0\x03\0\0\0\0\0\0\0\x06WSJT-X\0\0\0\x03\0\0\0\x05"
      "2.6.1\0\0\0\x07"
      "a0b2c3d";
  return std::string(kBytes, sizeof kBytes - 1);
}

// WSJT-X's sending end.
class WsjtxSender {
 public:
  explicit WsjtxSender(int port) : port_(port) {}
  void Send(const std::string& bytes) { socket_.SendTo(port_, bytes); }

 private:
  int port_;
  UdpPeer socket_;
};

// The text of the entry form's notice box (UTF-8).
inline std::string Box298(QuelbrixProgram& program) {
  auto* box = qobject_cast<QLineEdit*>(program.Form().Control(kCtlStatus2));
  return box != nullptr ? box->text().toStdString() : std::string();
}

}  // namespace qbx::test
