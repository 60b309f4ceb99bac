// The message macros: the call copy, the cut numbers, the periodic texts and the worked-before
// flag, the markers, the greeting, the received exchange, the contest variants and the one end
// marker of a text that never grows past 255 characters.
#include <gtest/gtest.h>

#include <functional>

#include "keying/CwMacros.h"

namespace qbx {
namespace {

CwMacroView BaseView() {
  CwMacroView v;
  v.call = "JA1ABC";
  v.rcvd = "59913";
  v.sent = "599007";
  v.ownCall = "JA1ZZZ";
  v.mode = kModeCW;
  v.localHour = 9;
  return v;
}

std::string Expand(const std::string& message, const CwMacroView& v = BaseView(),
                   const CwMacroSettings& s = CwMacroSettings{}) {
  CwMacroState state;
  return ExpandCwMacros(message, v, s, state).text;
}

struct MessageCase {
  const char* name;
  std::string message;
  std::function<void(CwMacroView&, CwMacroSettings&)> setup;
  std::string text;
};

class CwMacroMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CwMacroMessages, ExpandToTheTextAndOneEndMarker) {
  CwMacroView v = BaseView();
  CwMacroSettings s;
  if (GetParam().setup) GetParam().setup(v, s);
  EXPECT_EQ(Expand(GetParam().message, v, s), GetParam().text);
}

void Call(CwMacroView& v, const char* call) { v.call = call; }

INSTANTIATE_TEST_SUITE_P(
    Messages, CwMacroMessages,
    ::testing::Values(
        // Call copy: '.' and space become '?', a second '?' merges, 18 characters, the checkpoint.
        MessageCase{"CallWithDot", "$c", [](auto& v, auto&) { Call(v, "JA1.BC"); }, "JA1?BC\x60^"},
        MessageCase{"CallWithTwoDots", "$c", [](auto& v, auto&) { Call(v, "JA1..BC"); }, "JA1?BC\x60^"},
        MessageCase{"CallWithSpaceAndQuery", "$c", [](auto& v, auto&) { Call(v, "JA1 ?BC"); }, "JA1?BC\x60^"},
        MessageCase{"LongCallCut", "$c", [](auto& v, auto&) { Call(v, "ABCDEFGHIJKLMNOPQRST"); },
                    "ABCDEFGHIJKLMNOPQR\x60^"},
        MessageCase{"CallWithoutCheckpoint", "$f", [](auto& v, auto&) { Call(v, "JA1.BC"); }, "JA1?BC^"},
        MessageCase{"QueryAfterAQuery", "?$f", [](auto& v, auto&) { Call(v, ".JA1"); }, "?JA1^"},
        MessageCase{"CallAgainOnlyWhenCorrected", "$q", nullptr, "^"},
        MessageCase{"CallAgainWhenCorrected", "$q", [](auto& v, auto&) { v.callConfirmed = 0; }, "JA1ABC^"},
        // Own call, end markers, unknown macros.
        MessageCase{"OwnCallAtTheEnd", "TU $i", nullptr, "TU JA1ZZZ^"},
        MessageCase{"OwnCallUpToItsBlank", "$i", [](auto& v, auto&) { v.ownCall = "JA1ZZZ /1"; }, "JA1ZZZ^"},
        MessageCase{"EndMarkerInsideDropped", "A^B", nullptr, "AB^"},
        MessageCase{"EndMarkerInABoxDropped", "$c", [](auto& v, auto&) { Call(v, "JA^1"); }, "JA1\x60^"},
        MessageCase{"UnknownMacroVanishes", "$z", nullptr, "^"},
        MessageCase{"DollarBeforeNoLetter", "$5 $", nullptr, "5 ^"},
        MessageCase{"EmptyMessage", "", nullptr, "^"},
        // Greeting by the local hour.
        MessageCase{"Morning", "$g", [](auto& v, auto&) { v.localHour = 0; }, "GM^"},
        MessageCase{"Afternoon", "$g", [](auto& v, auto&) { v.localHour = 12; }, "GA^"},
        MessageCase{"Evening", "$g", [](auto& v, auto&) { v.localHour = 18; }, "GE^"},
        MessageCase{"HourUnknown", "$g", [](auto& v, auto&) { v.localHour = -1; }, "GE^"},
        // Prosign: the marker (with a WinKeyer the two characters too); one character only: nothing.
        MessageCase{"Prosign", "$jARK", nullptr, "\x1FK^"},
        MessageCase{"ProsignToAWinKeyer", "$jAR", [](auto&, auto& s) { s.winKeyer = true; }, "\x1F" "AR^"},
        MessageCase{"ProsignMissingItsSecondCharacter", "$jA", nullptr, "A^"},
        // Received exchange without the report.
        MessageCase{"ReceivedInCw", "$y", nullptr, "13^"},
        MessageCase{"ReceivedInSsb", "$y", [](auto& v, auto&) { v.mode = kModeSSB; v.rcvd = "5913"; }, "13^"},
        MessageCase{"ReceivedTooShort", "$y", [](auto& v, auto&) { v.rcvd = "599"; }, "^"},
        MessageCase{"ReceivedKeepsItsSpaces", "$y", [](auto& v, auto&) { v.rcvd = "599A B"; }, "A B^"},
        // The exchange check's text only when the check fails.
        MessageCase{"ExchangeFine", "$e", [](auto& v, auto& s) {
                      s.eText = "NR?";
                      v.exchangeInvalid = [] { return false; };
                    }, "^"},
        MessageCase{"ExchangeFails", "$e", [](auto& v, auto& s) {
                      s.eText = "NR?";
                      v.exchangeInvalid = [] { return true; };
                    }, "NR?^"},
        // 255 with the end marker, a macro cut where the limit falls.
        MessageCase{"LongMessageCut", std::string(300, 'E'), nullptr, std::string(254, 'E') + "^"},
        MessageCase{"LongMacroCut", std::string(250, 'E') + "$i", nullptr, std::string(250, 'E') + "JA1Z^"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CwMacros, TheCallSentIsKeptForTheCheckpointAndTheProsignElementsForTheKeyer) {
  CwMacroView v = BaseView();
  v.call = "JA1.BC";
  CwMacroState state;
  const CwExpansion e = ExpandCwMacros("$c $jAR", v, CwMacroSettings{}, state);
  EXPECT_EQ(e.callAtSend, "JA1.BC");
  EXPECT_EQ(e.prosign, "131314");  // A without its letter space, then R
}

struct CutCase {
  const char* name;
  std::string sent;
  int serialMode, leadingZero, zero;
  std::function<void(CwMacroView&, CwMacroSettings&)> setup;
  std::string u, m;  // $u and $m
};

class CwCutNumbers : public ::testing::TestWithParam<CutCase> {};

TEST_P(CwCutNumbers, SentExchangeWithCutDigits) {
  const CutCase& c = GetParam();
  CwMacroView v = BaseView();
  v.sent = c.sent;
  v.serialMode = c.serialMode;
  CwMacroSettings s;
  s.leadingZeroCode = c.leadingZero;
  s.zeroCode = c.zero;
  if (c.setup) c.setup(v, s);
  EXPECT_EQ(Expand("$u", v, s), c.u + "^");
  EXPECT_EQ(Expand("$m", v, s), c.m + "^");
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, CwCutNumbers,
    ::testing::Values(
        CutCase{"LeadingZerosAsT", "599007", 1, 2, 0, nullptr, "5NNTT7", "TT7"},
        CutCase{"LeadingZerosLeftOut", "599007", 1, 1, 0, nullptr, "5NN7", "7"},
        CutCase{"LeadingZerosAsO", "599007", 1, 3, 0, nullptr, "5NNOO7", "OO7"},
        CutCase{"InnerZerosAsT", "599100", 1, 0, 1, nullptr, "5NN1TT", "1TT"},
        CutCase{"InnerZerosAsO", "599100", 1, 0, 2, nullptr, "5NN1OO", "1OO"},
        // Settings the dialog never offers: the digit itself.
        CutCase{"UnknownCodesSendTheDigit", "599007", 1, 7, 9, nullptr, "5NN007", "007"},
        // Outside the serial-number mode the zeros are inner zeros.
        CutCase{"NoSerialMode", "599007", 0, 2, 1, nullptr, "5NNTT7", "TT7"},
        CutCase{"ShortPauseAfterTheReport", "599012", 1, 0, 0,
                [](auto&, auto& s) {
                  s.spaceAdd = 1;
                  s.spaceHalf = 1;
                },
                "5NN_012", "012"},
        CutCase{"SpaceAfterTheReport", "599012", 1, 0, 0, [](auto&, auto& s) { s.spaceAdd = 1; }, "5NN 012", "012"},
        CutCase{"OnesAndNines", "599119", 0, 0, 0,
                [](auto&, auto& s) {
                  s.oneToA = 1;
                  s.nineToN = 1;
                },
                "5NNAAN", "AAN"},
        CutCase{"UpToTheFirstSpace", "599007 X", 1, 2, 0, nullptr, "5NNTT7", "TT7"},
        CutCase{"PhoneReportIsTwoDigits", "59007", 1, 2, 0, [](auto& v, auto&) { v.mode = kModeSSB; },
                "5N007", "007"},
        // Contest 25: the serial number is at positions 5-7.
        CutCase{"KcwaSerialAtFive", "59925007", 1, 2, 0, [](auto& v, auto&) { v.contest = 25; }, "5NN25TT7",
                "25TT7"},
        // Contest 162: a leading number and a name, zeros cut whatever the mode.
        CutCase{"CwOpenNumberAndName", "007JOHN", 0, 2, 0,
                [](auto& v, auto& s) {
                  v.contest = 162;
                  s.spaceAdd = 1;
                },
                "TT7 JOHN", "007JOHN"},
        CutCase{"EmptyBox", "", 1, 2, 0, nullptr, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CwCutNumbers, SpeedTogglesOfTheReportAndTheNumber) {
  CwMacroView v = BaseView();
  v.serialMode = 1;
  const std::pair<const char*, const char*> cases[] = {
      {"$v", "'5NN'007^"},
      {"$w", "5NN&007&^"},
      // Once a $w is expanded, every later one does the same.
      {"$u $w $u", "5NN007 5NN&007& 5NN&007&^"},
      {"$w $v", "5NN&007& '5NN'&007&^"},
  };
  for (const auto& [message, text] : cases) EXPECT_EQ(Expand(message, v), text) << message;
  CwMacroSettings s;
  s.spaceAdd = 1;
  EXPECT_EQ(Expand("$w $v", v, s), "5NN &007& '5NN '&007&^");
  v.sent.clear();
  EXPECT_EQ(Expand("$v", v), "'^");
  EXPECT_EQ(Expand("$w", v), "&^");
}

TEST(CwPeriodicTexts, DaAndDbAreSentOnEveryNthUse) {
  CwMacroView v = BaseView();
  CwMacroSettings s;
  s.daText = "QQ1QQQ ";
  s.dbText = "DE $i";
  s.daNumMax = 2;
  s.dbNumMax = 5;
  CwMacroState state{2, 5, 0};
  std::string a, b;
  for (int use = 1; use <= 11; ++use) {
    if (ExpandCwMacros("$a", v, s, state).text != "^") a += std::to_string(use) + " ";
    if (ExpandCwMacros("$b", v, s, state).text != "^") b += std::to_string(use) + " ";
  }
  EXPECT_EQ(a, "1 3 5 7 9 11 ");
  EXPECT_EQ(b, "1 6 11 ");
  // "$i" in the text is the whole own call, its blank included.
  v.ownCall = "JA1ZZZ /1";
  state.dbCountdown = 5;
  EXPECT_EQ(ExpandCwMacros("$b", v, s, state).text, "DE JA1ZZZ /1^");
  state.daCountdown = 2;
  EXPECT_EQ(ExpandCwMacros("$a", v, s, state).text, "QQ1QQQ ^");
}

TEST(CwWorkedBefore, DSetsTheFlagThatTheNextOClears) {
  CwMacroView v = BaseView();
  v.workedBeforeCall = "JA2XYZ 1";
  CwMacroState state;
  EXPECT_EQ(ExpandCwMacros("$d $o(TU)", v, CwMacroSettings{}, state).text, "JA2XYZ ^");
  EXPECT_EQ(state.workedBeforeSent, 0);
  EXPECT_EQ(ExpandCwMacros("$o(TU)", v, CwMacroSettings{}, state).text, "TU^");
  EXPECT_EQ(ExpandCwMacros("$d", v, CwMacroSettings{}, state).text, "JA2XYZ^");
  EXPECT_EQ(state.workedBeforeSent, 1);
  v.workedBeforeCall.clear();
  EXPECT_EQ(ExpandCwMacros("$d$o(TU", v, CwMacroSettings{}, state).text, "TU^");  // no ')': to the end
  EXPECT_EQ(ExpandCwMacros("$oTU", v, CwMacroSettings{}, state).text, "TU^");      // no '(': nothing
}

TEST(CwQtcLine, ZerosOfTheFirstFourCharactersAndOfTheLastWordFollowZeroCode) {
  struct Case {
    const char* line;
    int zeroCode;
    const char* sent;
  };
  const Case cases[] = {
      {"0102/JA1ABC/1000", 1, "T1T2/JA1ABC/1TTT"},  // one word: all of it is the last word
      {"1000 JA1ABC 0100", 1, "1TTT JA1ABC T1TT"},
      {"1000 JA10BC 100", 2, "1OOO JA10BC 1OO"},    // a '0' in the middle word stays
      {"1000 JA1ABC 100", 0, "1000 JA1ABC 100"},
      {"1000 JA1ABC 100", 7, "1000 JA1ABC 100"},    // an unknown code sends the digit
      {"QTC 1/10", 1, "QTC 1/10"},                  // a line starting with Q is sent as it is
      {"", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutZerosOfQtcLine(c.line, c.zeroCode), c.sent) << c.line;
}

TEST(CwWorkedBefore, RemoveDupeMacro) {
  const std::pair<const char*, const char*> cases[] = {
      {"$d WKD B4 TU", "WKD B4 TU"}, {"TU $dX", "TU X"}, {"$d", "$d"}, {"NO", "NO"}, {"A$d", "A"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(RemoveDupeMacro(in), out) << in;
}

}  // namespace
}  // namespace qbx
