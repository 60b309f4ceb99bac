// Every contact-info datagram is a well-formed XML document that gives the texts back: markup
// characters, CP932 text, control bytes and bytes that are no CP932 at all.
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "net/ContactInfoDatagram.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// The element texts of a document; empty with the error when it is not well formed.
std::map<std::string, std::string> Elements(const std::string& datagram, std::string& error) {
  std::map<std::string, std::string> out;
  QXmlStreamReader xml(QByteArray::fromStdString(datagram));
  QString name;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) name = xml.name().toString();
    if (xml.isCharacters() && !name.isEmpty()) out[name.toStdString()] += xml.text().toString().toStdString();
    if (xml.isEndElement()) name.clear();
  }
  if (xml.hasError()) {
    error = xml.errorString().toStdString();
    return {};
  }
  return out;
}

CQsoData Qso(const std::string& call, const std::string& sent, const std::string& rcvd, ModeCode mode = kModeCW) {
  CQsoData q;
  q.SetCall(call);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetMode(mode);
  q.SetBand(kBand14);
  q.SetTime(1709600523);
  return q;
}

TEST(ContactInfoXmlTest, DatagramsParseAndGiveTheTextsBack) {
  struct Case {
    CQsoData qso;
    ContactInfoContext context;
    std::map<std::string, std::string> texts;  // element -> UTF-8 text
  };
  const std::vector<Case> cases = {
      {Qso("K1ABC", "59913", "59925"), {"JA1ZZZ", true, 14.025, false},
       {{"call", "K1ABC"}, {"mycall", "JA1ZZZ"}, {"snt", "599"}, {"sntnr", "13"}, {"rcvnr", "25"},
        {"rxfreq", "1402500"}, {"band", "14"}, {"mode", "CW"}}},
      {Qso("A&B<", "599'\"", "599<&>"), {"", false, -1, false},
       {{"call", "A&B<"}, {"sntnr", "'\""}, {"rcvnr", "<&>"}}},
      {Qso("JA1ABC", J("59東京"), J("59大阪"), kModeSSB), {J("JA1ZZZ/東京"), false, -1, false},
       {{"sntnr", "東京"}, {"rcvnr", "大阪"}, {"mycall", "JA1ZZZ/東京"}}},
      {Qso("JA1ABC", "599\x01\x1f", "599"), {"\x81", false, -1, true}, {{"call", "JA1ABC"}}},
  };
  for (const Case& c : cases) {
    const std::string d = ContactInfoDatagram(c.qso, c.context);
    SCOPED_TRACE(d);
    std::string error;
    const std::map<std::string, std::string> got = Elements(d, error);
    ASSERT_TRUE(error.empty()) << error;
    for (const auto& [name, text] : c.texts) EXPECT_EQ(got.count(name) ? got.at(name) : "<missing>", text) << name;
  }
}

// Arbitrary bytes in every text piece still give a document that parses.
TEST(ContactInfoXmlTest, AnyTextsGiveAWellFormedDocument) {
  std::mt19937 random(1234);
  auto text = [&](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(random() % 255 + 1);
    return s;
  };
  for (int i = 0; i < 300; ++i) {
    const CQsoData q = Qso(text(19), text(29), text(29), static_cast<ModeCode>(random() % 30));
    const std::string d = ContactInfoDatagram(q, {text(40), true, 7.0, i % 2 == 0});
    std::string error;
    Elements(d, error);
    ASSERT_TRUE(error.empty()) << error << "\n" << d;
  }
}

}  // namespace
}  // namespace qbx
