// The XML-RPC codec the fldigi link speaks: method calls as fldigi reads them, responses as
// fldigi writes them (values, faults, base64 text), and what must come out as an error
// instead: garbage, truncated bodies, broken HTTP framing.
#include "digital/XmlRpc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qbx {
namespace {

using Kind = XmlRpcValue::Kind;

// The line breaks and tab around the value make the decoder skip white space between tags.
std::string Response(const std::string& value) {
  return "<?xml version=\"1.0\"?>\r\n<methodResponse><params><param>\r\n\t" + value + "\r\n</param></params></methodResponse>\r\n";
}

TEST(XmlRpcCall, CarriesTheMethodAndEscapedParameters) {
  // The three markup characters have to be escaped, while ^r must pass through unchanged.
  const std::string body = EncodeXmlRpcCall(
      "text.add_tx", {XmlRpcValue::String("CQ <A&B>^r"), XmlRpcValue::Int(1500), XmlRpcValue::Double(14080000.5)});
  EXPECT_NE(body.find("<methodName>text.add_tx</methodName>"), std::string::npos);
  EXPECT_NE(body.find("<value><string>CQ &lt;A&amp;B&gt;^r</string></value>"), std::string::npos);
  EXPECT_NE(body.find("<value><i4>1500</i4></value>"), std::string::npos);
  // Written with six decimals and no exponent, even for a number of this size.
  EXPECT_NE(body.find("<value><double>14080000.500000</double></value>"), std::string::npos);

  const std::string request = XmlRpcHttpRequest("127.0.0.1", 7362, "main.tx", {});
  const auto headEnd = request.find("\r\n\r\n");
  // Asserted because the length check below calculates with headEnd.
  ASSERT_NE(headEnd, std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(request.rfind("POST /RPC2 HTTP/1.1\r\n", 0), 0u);
  // The 4 is the blank line's \r\n\r\n, which belongs to neither headers nor body; the rest of the
  // request must equal the announced length.
  EXPECT_NE(request.find("Content-Length: " + std::to_string(request.size() - headEnd - 4) + "\r\n"),
            std::string::npos);
}

TEST(XmlRpcCall, EncodedCallsDecodeBackAsTheirValues) {
  // A response built from the same value encoder reads back as the value given.
  const std::vector<XmlRpcValue> values = {XmlRpcValue::String("a<b>&\"c\""), XmlRpcValue::Int(-7),
                                           XmlRpcValue::Int(5000000000LL), XmlRpcValue::Bool(true),
                                           XmlRpcValue::Base64(std::string("\0\xff\x80xyz", 6))};
  // The values cover markup and quotes, a negative number, one beyond 32 bits, and bytes that
  // start with a zero. That last string is built with an explicit length of 6, since it would
  // otherwise end at the zero.
  for (const XmlRpcValue& v : values) {
    const std::string call = EncodeXmlRpcCall("m", {v});
    const auto from = call.find("<value>");
    // Adding 8, the length of "</value>", keeps the closing tag in the piece that is cut out.
    const auto to = call.rfind("</value>") + 8;
    const XmlRpcReply r = DecodeXmlRpcResponse(Response(call.substr(from, to - from)));
    ASSERT_TRUE(r.ok()) << r.faultText;
    EXPECT_EQ(r.value.kind, v.kind);
    // Both fields are compared whatever the kind, so the one a kind does not use must come back
    // unchanged too. A Bool arrives in integer.
    EXPECT_EQ(r.value.integer, v.integer);
    EXPECT_EQ(r.value.text, v.text);
  }
}

// One body and what it must decode to. For a fault, text and integer hold the fault string and
// code; for kMalformed, the kind, text and integer are not checked.
struct DecodeCase {
  const char* name;
  std::string body;
  XmlRpcReply::Outcome outcome;
  Kind kind;
  std::string text;
  std::int64_t integer;
};

class XmlRpcDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(XmlRpcDecode, Reads) {
  const DecodeCase& c = GetParam();
  const XmlRpcReply r = DecodeXmlRpcResponse(c.body);
  // Asserted so that the value or fault fields are read only after the outcome is known to match.
  ASSERT_EQ(r.outcome, c.outcome) << c.name << ": " << r.faultText;
  if (c.outcome == XmlRpcReply::Outcome::kValue) {
    EXPECT_EQ(r.value.kind, c.kind) << c.name;
    EXPECT_EQ(r.value.text, c.text) << c.name;
    EXPECT_EQ(r.value.integer, c.integer) << c.name;
  } else if (c.outcome == XmlRpcReply::Outcome::kFault) {
    EXPECT_EQ(r.faultText, c.text) << c.name;
    EXPECT_EQ(r.faultCode, c.integer) << c.name;
  }
}

using O = XmlRpcReply::Outcome;
// The faultString value has no type tag inside, so the decoder must take it as a string here as
// well.
const char kFault[] =
    "<?xml version=\"1.0\"?>\r\n<methodResponse><fault>\r\n\t<value><struct><member><name>faultCode</name><value><i4>-1"
    "</i4></value></member><member><name>faultString</name><value>no.such: unknown method name</value></member>"
    "</struct></value>\r\n</fault></methodResponse>\r\n";

// A value without a type tag reads as a string, even when empty, while an empty params element
// gives kNil. The array row checks the kind but not the elements. In "cut in the value" the first
// 80 characters end just after </param>, so i4 and value are still open when param closes.
INSTANTIATE_TEST_SUITE_P(
    Replies, XmlRpcDecode,
    ::testing::Values(
        // What fldigi answers.
        DecodeCase{"version", Response("<value>4.1.23</value>"), O::kValue, Kind::kString, "4.1.23", 0},
        DecodeCase{"void method", Response("<value></value>"), O::kValue, Kind::kString, "", 0},
        DecodeCase{"carrier", Response("<value><i4>1500</i4></value>"), O::kValue, Kind::kInt, "", 1500},
        DecodeCase{"empty base64", Response("<value><base64></base64></value>"), O::kValue, Kind::kBase64, "", 0},
        DecodeCase{"received text", Response("<value><base64>Q1EgVEVTVA0K</base64></value>"), O::kValue,
                   Kind::kBase64, "CQ TEST\r\n", 0},
        DecodeCase{"unknown method", kFault, O::kFault, Kind::kNil, "no.such: unknown method name", -1},
        // Other servers' forms.
        DecodeCase{"no result", "<methodResponse><params/></methodResponse>", O::kValue, Kind::kNil, "", 0},
        DecodeCase{"entities", Response("<value><string>&lt;&#65;&#x42;&amp;</string></value>"), O::kValue,
                   Kind::kString, "<AB&", 0},
        DecodeCase{"boolean", Response("<value><boolean>1</boolean></value>"), O::kValue, Kind::kBool, "", 1},
        DecodeCase{"array", Response("<value><array><data><value>RTTY</value><value>BPSK31</value></data></array>"
                                     "</value>"),
                   O::kValue, Kind::kArray, "", 0},
        // Garbage and cut bodies.
        DecodeCase{"empty", "", O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"html", "<html><body>Not Found</body></html>", O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"binary", std::string("\x01\x02\xff<", 4), O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"cut in the value", Response("<value><i4>15").substr(0, 80), O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"cut before the end", "<methodResponse><params><param><value>x</value></param></params>",
                   O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"not a number", Response("<value><i4>15x</i4></value>"), O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"bad base64", Response("<value><base64>Q1E*</base64></value>"), O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"broken entity", Response("<value>a&bogus;</value>"), O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"mismatched tags", Response("<value><i4>1</int></value>"), O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"fault without code", "<methodResponse><fault><value><struct></struct></value></fault>"
                                         "</methodResponse>",
                   O::kMalformed, Kind::kNil, "", 0},
        DecodeCase{"text after the end", Response("<value>1</value>") + "<junk/>", O::kMalformed, Kind::kNil, "", 0}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so other
      // characters become underscores. Names must still differ after that, so "a b" and "a-b"
      // could not both be used.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// The tags are balanced, so the 200 levels of arrays are the only ground for refusing this body.
TEST(XmlRpcDecode, DeepNestingIsRefused) {
  std::string value;
  for (int i = 0; i < 200; ++i) value += "<value><array><data>";
  for (int i = 0; i < 200; ++i) value += "</data></array></value>";
  EXPECT_EQ(DecodeXmlRpcResponse(Response(value)).outcome, O::kMalformed);
}

// ---- HTTP framing ----

struct FrameCase {
  const char* name;
  std::vector<std::string> pieces;  // as they arrive
  bool peerCloses;                  // the stream ends after the last piece
  std::vector<std::string> bodies;  // the responses framed, in order
  // Whether the framer must report kBroken; bodies framed before that point are still compared.
  bool broken;
};

class HttpFraming : public ::testing::TestWithParam<FrameCase> {};

// Feeds the pieces as a connection would deliver them and collects the bodies that come out. Next
// takes complete responses after each piece, and Finish is asked once at the end if the peer
// closes.
TEST_P(HttpFraming, Frames) {
  const FrameCase& c = GetParam();
  HttpResponseFramer f;
  std::vector<std::string> bodies;
  bool broken = false;
  for (const std::string& piece : c.pieces) {
    f.Add(piece);
    HttpResponse r;
    // Drains the framer before adding more, since one piece can hold several responses, as in "two
    // in one read".
    for (auto s = f.Next(r); s != HttpResponseFramer::State::kNeedMore; s = f.Next(r)) {
      // The loop condition ends only at kNeedMore, so a broken stream needs its own way out.
      if (s == HttpResponseFramer::State::kBroken) {
        broken = true;
        break;
      }
      bodies.push_back(r.body);
    }
    if (broken) break;
  }
  // Closing decides what an unfinished body means: without a length it ends there and is complete,
  // but with part of an announced length missing it is broken.
  if (!broken && c.peerCloses) {
    HttpResponse r;
    const auto s = f.Finish(r);
    if (s == HttpResponseFramer::State::kBroken) broken = true;
    else if (s == HttpResponseFramer::State::kResponse) bodies.push_back(r.body);
  }
  EXPECT_EQ(broken, c.broken) << c.name << ": " << f.Error();
  EXPECT_EQ(bodies, c.bodies) << c.name;
}

// The lower-case l in Content-length makes the framer match header names without regard to case;
// other rows write Content-Length.
const std::string kHead = "HTTP/1.1 200 OK\r\nServer: XMLRPC++ 0.8\r\nContent-Type: text/xml\r\nContent-length: 5\r\n\r\n";

// "body still coming" and "cut short by the peer" hold the same bytes and differ only in the
// close: the first just waits, the second is broken. The chunked rows cover an extension after the
// size, a trailer after the zero chunk, and a chunk of size 2 followed by "ll" where its line end
// should be. The 20000 bytes without a line end must be given up, not buffered while waiting for
// more.
INSTANTIATE_TEST_SUITE_P(
    Streams, HttpFraming,
    ::testing::Values(
        FrameCase{"whole", {kHead + "hello"}, false, {"hello"}, false},
        FrameCase{"byte by byte", [] {
                    std::vector<std::string> v;
                    // The arguments are a count and a character, so each piece is a string one
                    // character long.
                    for (const char ch : kHead + "hello") v.emplace_back(1, ch);
                    return v;
                  }(),
                  false, {"hello"}, false},
        FrameCase{"two in one read", {kHead + "hello" + kHead + "world"}, false, {"hello", "world"}, false},
        FrameCase{"body still coming", {kHead + "hel"}, false, {}, false},
        FrameCase{"cut short by the peer", {kHead + "hel"}, true, {}, true},
        FrameCase{"chunked", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n", "2;x=y\r\nlo\r\n0\r\n\r\n"},
                  false, {"hello"}, false},
        FrameCase{"chunked with trailer", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\nX: 1\r\n\r\n"},
                  false, {"hello"}, false},
        FrameCase{"bad chunk size", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n"}, false, {}, true},
        FrameCase{"chunk longer than said", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhello\r\n"},
                  false, {}, true},
        FrameCase{"to the end of the stream", {"HTTP/1.0 200 OK\r\n\r\nhel", "lo"}, true, {"hello"}, false},
        FrameCase{"not http", {"SSH-2.0-OpenSSH\r\n\r\n"}, false, {}, true},
        FrameCase{"garbage without a line end", {std::string(20000, 'x')}, false, {}, true},
        FrameCase{"bad length", {"HTTP/1.1 200 OK\r\nContent-Length: 5x\r\n\r\nhello"}, false, {}, true},
        FrameCase{"header cut by the peer", {"HTTP/1.1 200 OK\r\nContent-Le"}, true, {}, true}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// A status of 500 is still a complete response, not a broken stream. With a length of 0 it is
// ready as soon as the headers end.
TEST(HttpFraming, ConnectionCloseIsReported) {
  HttpResponseFramer f;
  f.Add("HTTP/1.1 500 Internal\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
  HttpResponse r;
  ASSERT_EQ(f.Next(r), HttpResponseFramer::State::kResponse);
  EXPECT_EQ(r.status, 500);
  EXPECT_TRUE(r.closes);
}

TEST(Base64, RoundTripsEveryLengthAndRefusesBrokenText) {
  std::string bytes;
  // Lengths 0 to 9 cover each remainder of a division by 3, and so each form of padding. The bytes
  // start at 0xF0, which also tests values that are negative where char is signed.
  for (int n = 0; n < 10; ++n) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
    bytes += static_cast<char>(0xF0 + n);
  }
  // The line break between the groups is skipped: Q1Eg gives "CQ " and VEVT gives "TES".
  EXPECT_EQ(DecodeBase64("Q1Eg\r\nVEVT"), "CQ TES");
  // In order: a character outside the alphabet, too much padding, data after padding, and a lone
  // character, whose 6 bits cannot fill a byte.
  for (const char* bad : {"Q1E*", "Q===", "Q1==Q1==", "Q"}) EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace qbx
