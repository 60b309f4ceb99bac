// The contact-info datagram: the exact bytes of a QSO, and the pieces that come and go with
// the contest, the rig and the texts.
#include <gtest/gtest.h>

#include "net/ContactInfoDatagram.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// 2024-03-05 01:02:03 UTC.
std::int64_t Instant() { return UtcFieldsToInstant(TimeFields{2024, 3, 5, 1, 2, 3}); }

// The defaults form a complete CW contact, so a case below names only the arguments up to the one
// it changes. Each exchange is a report followed directly by a number: 59913 stands for 599 and
// 13.
CQsoData Qso(const char* call = "K1ABC", ModeCode mode = kModeCW, BandCode band = kBand14, const char* sent = "59913",
             const char* rcvd = "59925") {
  CQsoData q;
  q.SetCall(call);
  q.SetMode(mode);
  q.SetBand(band);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetTime(Instant());
  return q;
}

// This is the state in which every optional piece is present: rig control on with a usable
// frequency, and a contest that sends reports.
ContactInfoContext Station() { return ContactInfoContext{"JA1ZZZ", true, 14.025, false}; }

// Frequencies are written in units of 10 Hz, so 14.025 MHz becomes 1402500, the same for receive
// and transmit. The blank after the timestamp element is part of the expected bytes.
TEST(ContactInfoDatagramTest, OneCwQsoByteForByte) {
  const std::string d = ContactInfoDatagram(Qso(), Station());
  EXPECT_EQ(d,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><contactinfo><app>QUELBRIX</app>"
            "<timestamp>2024-03-05 01:02:03</timestamp> <mycall>JA1ZZZ</mycall><band>14</band>"
            "<rxfreq>1402500</rxfreq><txfreq>1402500</txfreq><mode>CW</mode><call>K1ABC</call>"
            "<snt>599</snt><sntnr>13</sntnr><rcv>599</rcv><rcvnr>25</rcvnr>"
            "<IsOriginal>True</IsOriginal><IsClaimedQso>1</IsClaimedQso></contactinfo>");
  // A string terminator taken into the datagram would be sent along with it, so no zero byte may
  // appear anywhere.
  EXPECT_EQ(d.find('\0'), std::string::npos);
  EXPECT_EQ(d.find_first_of("\r\n"), std::string::npos);
}

// One variation of the datagram: each text in present must occur and none in absent may. Where a
// present text spans neighbouring elements, it also proves that nothing was written between them.
struct PieceCase {
  const char* what;
  CQsoData qso;
  ContactInfoContext context;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

TEST(ContactInfoDatagramTest, PiecesFollowTheContestTheRigAndTheTexts) {
  // Copies the normal station and applies a single change, so a failing case points to that one
  // field.
  auto with = [](auto change) {
    ContactInfoContext c = Station();
    change(c);
    return c;
  };
  // The report takes three characters in CW and two on phone, and the rest is the number: 5913 on
  // phone gives 59 and 13. An exchange no longer than its report leaves the number empty, but the
  // element stays. Frequencies vanish with rig control off, at 0.1 MHz and at -1. Values outside
  // the tables become question mark texts, markup is escaped, and CP932 turns into UTF-8. The
  // literal "599\x01" "1" is split because a digit after \x01 would otherwise join the escape.
  const std::vector<PieceCase> cases = {
      {"contest without reports", Qso(), with([](ContactInfoContext& c) { c.noReportContest = true; }),
       {"<mode>CW</mode><call>K1ABC</call><IsOriginal>"}, {"<snt>", "<sntnr>", "<rcv>", "<rcvnr>"}},
      {"rig control off", Qso(), with([](ContactInfoContext& c) { c.rigControlOn = false; }),
       {"<band>14</band><mode>CW</mode>"}, {"rxfreq", "txfreq"}},
      {"rig at 0.1 MHz", Qso(), with([](ContactInfoContext& c) { c.rigMHz = 0.1; }), {"<band>14</band><mode>"},
       {"rxfreq", "txfreq"}},
      {"no rig frequency", Qso(), with([](ContactInfoContext& c) { c.rigMHz = -1; }), {}, {"rxfreq"}},
      {"CW exchange shorter than its report", Qso("K1ABC", kModeCW, kBand14, "5", "59"), Station(),
       {"<snt>5</snt><sntnr></sntnr><rcv>59</rcv><rcvnr></rcvnr>"}, {}},
      {"phone report of two", Qso("K1ABC", kModeSSB, kBand14, "5913", "5925"), Station(),
       {"<mode>SSB</mode>", "<snt>59</snt><sntnr>13</sntnr><rcv>59</rcv><rcvnr>25</rcvnr>"}, {}},
      {"no own call", Qso(), with([](ContactInfoContext& c) { c.ownCall.clear(); }), {"<mycall></mycall><band>"}, {}},
      {"band outside the table", Qso("K1ABC", kModeCW, 23), Station(), {"<band>?</band>"}, {}},
      {"136 kHz", Qso("K1ABC", kModeCW, kBand136K), Station(), {"<band>0.136</band>"}, {}},
      {"mode outside the table", Qso("K1ABC", 26), Station(), {"<mode>?Mode</mode>"}, {}},
      {"call with markup", Qso("A&B<"), Station(), {"<call>A&amp;B&lt;</call>"}, {"A&B<"}},
      {"exchange with quotes and markup", Qso("K1ABC", kModeCW, kBand14, "599'1\"<>", "599&"), Station(),
       {"<sntnr>&apos;1&quot;&lt;&gt;</sntnr>", "<rcvnr>&amp;</rcvnr>"}, {}},
      {"own call in CP932", Qso(), with([](ContactInfoContext& c) { c.ownCall = J("JA1ZZZ/東京"); }),
       {"<mycall>JA1ZZZ/\xE6\x9D\xB1\xE4\xBA\xAC</mycall>"}, {}},
      {"control byte in the exchange", Qso("K1ABC", kModeCW, kBand14, "599\x01" "1", "599"), Station(),
       {"<sntnr>?1</sntnr>"}, {"\x01"}},
  };
  for (const PieceCase& c : cases) {
    // Names the case in any failure message, since all cases share the checks below.
    SCOPED_TRACE(c.what);
    const std::string d = ContactInfoDatagram(c.qso, c.context);
    for (const std::string& p : c.present) EXPECT_NE(d.find(p), std::string::npos) << p << "\n" << d;
    for (const std::string& a : c.absent) EXPECT_EQ(d.find(a), std::string::npos) << a << "\n" << d;
    EXPECT_EQ(d.find('\0'), std::string::npos);
  }
}

}  // namespace
}  // namespace qbx
