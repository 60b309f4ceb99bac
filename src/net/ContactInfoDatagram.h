// The contact-info datagram: one small XML document announcing one logged QSO to other
// programs on this PC or the LAN. Every text piece is converted from CP932 to UTF-8 (the
// document says so) and escaped, so no call, exchange or own call breaks a listener's parser;
// for plain ASCII the bytes are those of the pieces as they stand.
#pragma once

#include <string>
#include <string_view>

#include "app/QsoData.h"

namespace qbx {

// What the datagram takes from the program at the moment of sending.
struct ContactInfoContext {
  std::string ownCall;          // [MYLOC] CALL as the view holds it (CP932), may be empty
  bool rigControlOn = false;    // [RIGCTL] ONOFF is 1
  double rigMHz = -1;           // the rig's published frequency, -1 for none
  bool noReportContest = false; // the contest's exchange carries no signal report
};

// The datagram of one QSO, exactly its bytes (no NUL, no line break).
std::string ContactInfoDatagram(const CQsoData& qso, const ContactInfoContext& context);

// A CP932 text as the content of an XML element: converted to UTF-8, & < > " ' escaped, and
// the control characters XML cannot hold (all below 0x20 but tab, line feed and return) as '?'.
std::string XmlText(std::string_view cp932);

}  // namespace qbx
