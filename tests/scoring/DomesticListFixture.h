// The list files of the Japanese domestic contests as small fixtures of a few lines, written
// into a scoring host's program folder (contents CP932, file names as the program finds them).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "FakeScoringHost.h"
#include "platform/Cp932.h"

namespace qbx {

// Writes a list (text given in UTF-8, stored as CP932 with CRLF line ends) into the folder.
inline void WriteDomesticList(const FakeScoringHost& host, const std::string& name, const std::string& utf8Lines) {
  // J turns the whole text into CP932 first, and the loop then works on bytes. That is sound
  // because the second byte of a CP932 double-byte character is never below 0x40, so a '\n' byte
  // is a real line end. Pass lines ending in '\n' alone: "\r\n" would become "\r\r\n".
  std::string text;
  for (char c : J(utf8Lines)) {
    if (c == '\n') text += '\r';
    text += c;
  }
  // Binary mode keeps the line ends as built above, where text mode on Windows would add a second
  // '\r'. An earlier list of that name is replaced. The temporary stream closes at the end of the
  // statement, so the list can be read as soon as the function returns.
  std::ofstream(host.ListFolder() + "/" + name, std::ios::binary | std::ios::trunc) << text;
}

// Lets a test take away one list after the whole set was written. Removing a file that does not
// exist is no error for std::filesystem::remove, it just returns false.
inline void RemoveDomesticList(const FakeScoringHost& host, const std::string& name) {
  std::filesystem::remove(host.ListFolder() + "/" + name);
}

inline void WriteDomesticLists(const FakeScoringHost& host) {
  // Lists that share a code differ in the name, so an expected name also shows which file was
  // read: 1234 is Sapporo here and Sapporo03 in the next list.
  WriteDomesticList(host, "ALLJA8.md", "1234 Sapporo\n0101 Ishikari\n");
  WriteDomesticList(host, "ALLJA803.md", "1234 Sapporo03\n");
  WriteDomesticList(host, "kyoto.md", "25 KyotoFu\n2501 Kita\n251 Fushimi\n");
  WriteDomesticList(host, "kyoto55.md", "QQ3KY QQ3KZ\n");
  WriteDomesticList(host, "hiroshima.md", "3401 HiroshimaShi\n35?? Yamaguchi\n");
  WriteDomesticList(host, "osaka.md", "2701 Kita\n");
  WriteDomesticList(host, "静岡県市町村.md", "1801 静岡市\n");
  WriteDomesticList(host, "chiba.md", "120 Chiba\n1201 ChibaShi\n");
  WriteDomesticList(host, "石狩後志-管外(点数付).md", "0101 Sapporo 3\n");
  WriteDomesticList(host, "石狩後志-管内(点数付).md", "0101 Sapporo 1\n");
  WriteDomesticList(host, "山口.md", "3301 Shimonoseki\n3501 Yamaguchi\n");
  WriteDomesticList(host, "山梨.md", "19 Yamanashi\n1901 Kofu\n2* Other\n");
  WriteDomesticList(host, "胆振日高.md", "0105 Muroran\n011 Iburi\n");
  WriteDomesticList(host, "愛_地球博記念_点数付.md", "2001 Nagoya 3\n");
  WriteDomesticList(host, "愛地球SPstn.md", "QQ2EXP 7\n");
  WriteDomesticList(host, "NTT.md", "0123 Telecom\n01234 Telecom5\n");
  WriteDomesticList(host, "横浜.md", "$ QQ1YOK\n1400 YokoShi\n1401 Tsurumi\n");
  WriteDomesticList(host, "鹿児島.md", "461 鹿児島\n4601 KagoShi\n");
  WriteDomesticList(host, "大分.md", "441 Oita\n");
  WriteDomesticList(host, "kcj.md", "01 Soya 2\nAB Foo 3\n");
  WriteDomesticList(host, "kcj21.md", "01 Soya 4\n");
  WriteDomesticList(host, "JA9VU.md", "09 Toyama\n");
  WriteDomesticList(host, "IWATEwinter.md", "0301 Morioka\n0401 Sendai\n");
  WriteDomesticList(host, "Saitama.md", "13 Saitama\n1301 SaitamaShi\n");
  // Line order matters: "10" finds Tokyo before the wildcard line "*01" is reached, while "10S"
  // falls through to it and gets Hokkaido.
  WriteDomesticList(host, "都府県支庁.md", "10 Tokyo\n*01 Hokkaido\n");
  WriteDomesticList(host, "kanagawa.md", "1401 Yokohama\n140 Kanagawa\n");
  WriteDomesticList(host, "kcwa.md", "2? Kinki\n");
  WriteDomesticList(host, "関西VHF.md", "2701 Osaka\n27 OsakaFu\n");
  WriteDomesticList(host, "ja0vhf.md", "0901 Niigata\n091 NiigataKen\n");
  WriteDomesticList(host, "tokyo.md", "100101 Chiyoda\n");
  // 4401 is OitaCity here and OitaOld in oita.md, which tells the two sources of the city name
  // lookup apart.
  WriteDomesticList(host, "44jccg.md", "4401 OitaCity\n");
  WriteDomesticList(host, "oita.md", "4401 OitaOld\n");
  WriteDomesticList(host, "pref.md", "Hokkaido Aomori Iwate\n");
  WriteDomesticList(host, "kanham.md", "JA3KAN\n");
  WriteDomesticList(host, "滋賀SPstn.md", "QQ3SGA 10\n");
  WriteDomesticList(host, "TokyoGuest.md", "QQ1GST\n");
  WriteDomesticList(host, "XPOstn.md", "QQ1XPO 9\n");
  WriteDomesticList(host, "JAG.md", "QQ1JAG 4\n");
}

}  // namespace qbx
