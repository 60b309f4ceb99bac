// The multiplier list files shipped in res/: made again from their sources, kept in the forms
// their readers expect, read through the program's own lookups, copied on first start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "contest/UserContestFile.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowServices.h"
#include "scoring/ListFileHost.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MultiListFiles.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

namespace fs = std::filesystem;

// The folder comes from the build, so the tests read the source tree's res/ whatever folder they
// are started in.
const std::string kRes = QBX_RES_DIR;

// res/ lies directly in the project root. The configured path must not end in a slash, since
// parent_path would then give res/ itself.
std::string ProjectRoot() { return fs::path(kRes).parent_path().string(); }

// ../shared/data/sources from the project root or from a folder above it; empty when absent.
std::string SourcesFolder() {
  // The climb starts one level above the project root. The file system's root is its own parent,
  // and that equality ends the loop when no level has the folder.
  for (fs::path dir = fs::path(ProjectRoot()).parent_path();; dir = dir.parent_path()) {
    const fs::path candidate = dir / "shared" / "data" / "sources";
    if (fs::is_directory(candidate)) return candidate.string();
    if (dir == dir.parent_path()) return {};
  }
}

// The exit code stays -1 when the command could not be started, and is set to -1 when it did not
// end by a normal exit, so neither reads as success.
struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

RunResult RunGenerator(const std::string& sources, const std::string& output) {
  // The quotes keep a path with blanks in one piece. popen gives the command's standard output
  // alone, so the errors are joined to it; the tests look for the generator's messages there.
  const std::string command = "python3 '" + ProjectRoot() + "/scripts/make-lists.py' '" + sources +
                              "' '" + output + "' 2>&1";
  RunResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  // The pipe is read to its end first: closing it while the generator still writes could make it
  // fail on a broken pipe and change its exit code.
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A file that is missing reads as empty, so a caller that needs to tell the two apart has to check
// for it.
std::string ReadRes(const std::string& name) { return ReadWholeFile(kRes + "/" + name).value_or(""); }

// The shipped list files (UTF-8 names as on disk); DXCC.md is not a generated list, nor are
// the side tone CW_TONE.WAV, the licence notice LICENSE.txt and the two band plans (written by
// the band-plan writer from the band maps' defaults).
std::set<std::string> ShippedLists() {
  const std::set<std::string> others = {"DXCC.md", "CW_TONE.WAV", "LICENSE.txt", "bandmap_JA.bmf", "bandmap_DX.bmf"};
  std::set<std::string> names;
  for (const auto& entry : ListFolder(kRes)) {
    if (!entry.isDirectory && others.count(entry.name) == 0) names.insert(entry.name);
  }
  return names;
}

// Both runs write to the same folder. After each, the set of names is compared first, which finds
// a list too many as well as one too few, and then the bytes of each file made. Without the
// sources the test is skipped, not failed.
TEST(ShippedListFiles, GeneratorRebuildsTheShippedFilesByteForByte) {
  const std::string sources = SourcesFolder();
  if (sources.empty()) GTEST_SKIP() << "../shared/data/sources is absent: the lists cannot be made again";
  TempFolder out;
  for (int run = 1; run <= 2; ++run) {  // a second run over the first gives the same bytes
    const RunResult r = RunGenerator(sources, out.path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::set<std::string> made;
    for (const auto& entry : ListFolder(out.path())) made.insert(entry.name);
    EXPECT_EQ(made, ShippedLists()) << "run " << run;
    for (const std::string& name : made) {
      // The comparison is made inside EXPECT_TRUE, so a failure prints the name and not two whole
      // files in CP932.
      EXPECT_TRUE(ReadWholeFile(out.File(name)) == ReadRes(name)) << name << " differs from res/, run " << run;
    }
  }
}

// A source that lost an entry, or is missing, stops the generator with a message naming it,
// and nothing is written.
TEST(ShippedListFiles, GeneratorStopsNamingTheSourceThatIsShort) {
  const std::string sources = SourcesFolder();
  if (sources.empty()) GTEST_SKIP() << "../shared/data/sources is absent";
  struct Case { const char* file; const char* dropLineStartingWith; };  // nullptr: remove the file
  const Case cases[] = {
      {"zlog/ACAG.DAT", "0102 "},       // a city number
      {"zlog/XPO.DAT", "113 "},         // a Hokkaido district
      {"qxsl/city.ja", nullptr},
      {"tr4w/russian.dom", "Sp = "},    // a Russian region
      {"tr4w/rfobl.dat", nullptr},
      {"tr4w/croat.dom", "bj="},        // a list whose only check is its count
      {"tr4w/ea.dom", "Ab="},           // cross-checked against a second source too
      {"tlf/arrlsections", "EMA"},      // the cross-check of the ADIF sections
      {"adif/all.json", nullptr},
  };
  for (const auto& c : cases) {
    // Each case damages a fresh copy of the sources, so the generator meets one fault at a time
    // and the real sources stay as they are.
    TempFolder dir;
    const std::string copy = dir.File("sources"), out = dir.File("out");
    fs::copy(sources, copy, fs::copy_options::recursive);
    // The copies take over the permissions of the sources. Where those are read-only, the edit
    // below could not be made without adding the owner's write permission.
    for (const auto& e : fs::recursive_directory_iterator(copy)) {
      fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    const std::string path = copy + "/" + c.file;
    if (!c.dropLineStartingWith) {
      fs::remove(path);
    } else {
      const std::string text = ReadWholeFile(path).value_or("");
      const std::string start = c.dropLineStartingWith;
      std::size_t at = 0;
      // The line may be the first of the file, with no line break before it. Elsewhere the search
      // includes the break, so "113 " is found at the start of a line and not inside one.
      if (text.compare(0, start.size(), start) != 0) {
        at = text.find("\n" + start);
        // Going on without a match would be wrong: npos + 1 wraps to 0 and the first line of the
        // file would be dropped instead.
        ASSERT_NE(at, std::string::npos) << c.file;
        // Steps over the line break, which belongs to the line before and stays.
        ++at;
      }
      const std::size_t end = text.find('\n', at);
      // Cuts the line together with its own break. In "0101 a\n0102 b\n0103 c\n" the start "0102 "
      // is found at 7 and its end at 13, so the first 7 characters and the text from 14 on remain.
      ASSERT_TRUE(WriteFileAtomic(path, text.substr(0, at) + text.substr(end + 1)));
    }
    const RunResult r = RunGenerator(copy, out);
    EXPECT_NE(r.exitCode, 0) << c.file;
    // The message has to contain the source's path as it is written in the table, folder included.
    EXPECT_NE(r.output.find(c.file), std::string::npos) << c.file << ": " << r.output;
    // Output folder absent or output folder empty are both accepted; a single file in it is not.
    EXPECT_FALSE(fs::exists(out) && !fs::is_empty(out)) << c.file;
  }
}

// Words has one word on each line and Pairs a code and a name. Lines is free text held to a
// length, with its first word as the code.
enum class Form { Words, Pairs, Lines, KeyedLines };  // KeyedLines: the code is the second word

struct ListShape {
  std::string name;
  Form form;
  // 0 means that the number of lines is not checked for this list alone.
  std::size_t entries;
};

std::vector<ListShape> ListShapes() {
  std::vector<ListShape> shapes = {
      {"pref.md", Form::Words, 63},         {"都府県支庁.md", Form::Pairs, 61},
      {"ALLJA8.md", Form::Pairs, 61},        {"ja0vhf.md", Form::Pairs, 128},
      {"JIDX_DX.md", Form::Pairs, 50},       {"StateProvince.md", Form::Lines, 106},
      {"ARRL160m.md", Form::Lines, 85},      {"rac_1.md", Form::Pairs, 13},
      {"mexico.md", Form::Pairs, 32},        {"hawaii.md", Form::Lines, 14},
      {"BC_QSOP.md", Form::Lines, 42},       {"EUDX.md", Form::KeyedLines, 276},
      {"UBA.md", Form::Words, 39},           {"UBAclub.md", Form::Lines, 83},
      {"ARI.md", Form::Words, 110},          {"CROATIA.md", Form::Pairs, 34},
      {"DUTCH.md", Form::Pairs, 12},         {"EPC_UR.md", Form::Pairs, 27},
      {"URCDX_RTTY.md", Form::Lines, 27},    {"URDX.md", Form::Lines, 27},
      {"HADX.md", Form::Pairs, 20},          {"HB9.md", Form::Pairs, 26},
      {"HOLYLAND.md", Form::Pairs, 23},      {"LZDX.md", Form::Words, 28},
      {"OKOM.md", Form::Words, 165},         {"PMC.md", Form::Pairs, 105},
      {"portugal.md", Form::Pairs, 20},      {"RSGB.md", Form::Words, 124},
      {"Russia.md", Form::Lines, 87},        {"RussiaDigi.md", Form::Words, 87},
      {"SPDX.md", Form::Pairs, 16},          {"SPDXRTTY.md", Form::Words, 380},
      {"spain.md", Form::Words, 52},         {"UKEI.md", Form::Lines, 155},
      {"UNDX.md", Form::Words, 210},         {"WAPC.md", Form::Pairs, 31},
      {"YODX.md", Form::Words, 42},          {"YUDX.md", Form::Pairs, 30},
      {"sa.md", Form::Words, 32},
  };
  // The index is the prefecture number, so the first place is unused and there are 48 places for
  // 47 prefectures. Numbers 1, 10, 13, 25 and 47 have counts of their own.
  const std::size_t perPrefecture[48] = {0, 113, 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 58, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 69, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16};
  for (int i = 1; i <= 47; ++i) {
    char name[16];
    // The number is padded to two digits, as in the file names: 1 gives "01jccg.md".
    std::snprintf(name, sizeof name, "%02djccg.md", i);
    shapes.push_back({name, Form::Pairs, perPrefecture[i]});  // 0: counted in the total only
  }
  return shapes;
}

// Each list goes through the same steps: its encoding, its line ends, the shape of each line by
// its form, codes that do not repeat, and the number of lines. The names met on the way are
// collected and compared with the folder at the end.
TEST(ShippedListFiles, EveryListKeepsTheFormItsReadersExpect) {
  std::set<std::string> tabled;
  std::size_t jccgTotal = 0;
  for (const ListShape& shape : ListShapes()) {
    tabled.insert(shape.name);
    const std::string text = ReadRes(shape.name);
    // Has to stop the test here: with an empty text, size() - 2 below would wrap round and substr
    // would throw.
    ASSERT_FALSE(text.empty()) << shape.name;
    // CP932 throughout, CRLF after every line, no empty line.
    const std::string utf8 = Cp932ToUtf8(text);
    // These three bytes are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << shape.name;
    // The way there and back must give the same bytes, which also catches a character written in a
    // form that the conversion would not choose.
    EXPECT_EQ(Utf8ToCp932(utf8), text) << shape.name;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << shape.name;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find("\r\n", at);
      // Without this stop a last line with no CRLF would set the position to npos + 2, which wraps
      // to 1, and the loop would start over without end.
      ASSERT_NE(end, std::string::npos) << shape.name;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    std::set<std::string> codes;
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.empty()) << shape.name;
      // The text was split at the pair CR LF, so a CR or LF standing alone is still inside a line
      // and is found here.
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << shape.name;
      const std::vector<std::string> words = ListWords(line);
      // The first word is the code unless the form says otherwise; a line of blanks has no words
      // and gives an empty code.
      std::string code = words.empty() ? "" : words[0];
      switch (shape.form) {
        case Form::Words:
          EXPECT_EQ(words.size(), 1u) << shape.name << ": " << line;
          break;
        case Form::Pairs:
          EXPECT_EQ(words.size(), 2u) << shape.name << ": " << line;
          break;
        case Form::Lines:
          // The length is counted in CP932 bytes, where a kanji takes two, not in characters.
          EXPECT_LE(line.size(), kShortListLineMax) << shape.name;
          break;
        case Form::KeyedLines:
          // Asserted, not just expected, because the second word is read next. "DL* DE01" is thus
          // entered under DE01.
          ASSERT_EQ(words.size(), 2u) << shape.name << ": " << line;
          code = words[1];
          break;
      }
      if (shape.form == Form::Words || shape.form == Form::Pairs) {
        for (const std::string& w : words) EXPECT_LE(w.size(), kListWordMax) << shape.name << ": " << w;
      }
      // A repeated code fails even when the names beside it differ.
      EXPECT_TRUE(codes.insert(code).second) << shape.name << ": " << code << " repeats";
    }
    // All 47 prefecture files add to the total, so those without a count of their own are held to
    // it as well.
    if (shape.name.ends_with("jccg.md")) jccgTotal += lines.size();
    if (shape.entries) {
      EXPECT_EQ(lines.size(), shape.entries) << shape.name;
    }
  }
  // The five counted prefectures hold 113 + 54 + 58 + 69 + 16 = 310 lines, which leaves 1055 for
  // the other 42 together.
  EXPECT_EQ(jccgTotal, 1365u);
  EXPECT_EQ(tabled, ShippedLists());  // every shipped list has its row above
}

// The evaluators' host, with the shipped res/ as its program folder.
class ResListHost : public IListFileHost {
 public:
  std::string ListFolder() const override { return kRes; }
  int ContestNumber() const override { return contestNo; }
  void SetContestNumber(int n) override { contestNo = n; }
  bool BeepMode() const override { return false; }
  IMessageBox& MessageBox() override { return box; }
  void WarningBeep() override {}
  // Written by SetContestNumber, so a lookup that drops the contest leaves a number other than 1
  // behind.
  int contestNo = 1;
  ScriptedMessageBox box;
};

TEST(ShippedListFiles, PairListsAnswerTheLookups) {
  ResListHost host;
  MultiListFiles files(host);
  // The two ways of matching a key: the table below uses the exact one for the prefecture lists
  // and ja0vhf.md, and the wildcard one for the other lists.
  const ListLookup exact{ListForm::Pairs, ListMatch::Exact, false};
  const ListLookup wildcard{ListForm::Pairs, ListMatch::Wildcard, false};
  struct Case { const char* file; bool exactMatch; const char* key; int found; const char* name; };
  const Case cases[] = {
      {"01jccg.md", true, "0101", 1, "札幌市"},  // a designated city's own number
      {"01jccg.md", true, "010101", 1, "札幌市中央区"},
      {"01jccg.md", true, "0102", 1, "旭川市"},
      {"01jccg.md", true, "01001", 1, "阿寒郡"},
      {"01jccg.md", true, "01014", 1, "雨竜(空知)郡"},  // full-width bracket written ASCII
      {"10jccg.md", true, "100101", 1, "千代田区"},
      {"10jccg.md", true, "1002", 1, "八王子市"},
      {"10jccg.md", true, "10002", 1, "西多摩郡"},
      {"10jccg.md", true, "1001", 0, ""},  // Tokyo's ward area has no number of its own
      {"11jccg.md", true, "1112", 1, "秦野市"},
      {"25jccg.md", true, "2501", 1, "大阪市"},
      {"25jccg.md", true, "2502", 1, "堺市"},
      {"25jccg.md", true, "250101", 1, "大阪市北区"},
      {"ja0vhf.md", true, "080101", 1, "新潟市北区"},
      {"ja0vhf.md", true, "0801", 0, ""},  // the contest counts wards, not the city
      {"ja0vhf.md", true, "10", 1, "東京都"},
      {"ja0vhf.md", true, "08", 0, ""},
      {"ja0vhf.md", true, "113", 1, "檜山"},
      {"都府県支庁.md", false, "48", 1, "小笠原"},
      {"ALLJA8.md", false, "101", 1, "宗谷"},
      {"JIDX_DX.md", false, "10", 1, "東京都"},
      {"JIDX_DX.md", false, "25", 1, "大阪府"},
      {"JIDX_DX.md", false, "50", 1, "南鳥島"},
      {"HB9.md", false, "ZH", 1, "Zuerich"},
      {"SPDX.md", false, "R", 1, "Mazowieckie"},
      {"DUTCH.md", false, "GD", 1, "Gelderland"},
      {"DUTCH.md", false, "GE", 0, ""},
      {"rac_1.md", false, "QC", 1, "Quebec"},
      {"mexico.md", false, "CMX", 1, "Ciudad_de_Mexico"},
      {"HADX.md", false, "GY", 1, "Gyor"},
      {"portugal.md", false, "AC", 1, "Acores"},
      {"YUDX.md", false, "KMO", 1, "Kosovsko-mitrovacki_upravni_okr"},  // cut to 31 bytes
      {"HOLYLAND.md", false, "AK", 1, "AK"},
  };
  for (const auto& c : cases) {
    // Key and name are made anew for each case, so a name left by the last lookup cannot pass for
    // this one's answer.
    std::string key = J(c.key), name;
    int points = -1;
    EXPECT_EQ(files.LookupMultiList(c.file, c.exactMatch ? exact : wildcard, key, name, points,
                                    MissingListReport::Label("x")),
              c.found)
        << c.file << " " << c.key;
    // The name is compared after a hit only; a case with found 0 makes no claim about what the
    // lookup leaves in it.
    if (c.found == 1) {
      EXPECT_EQ(Cp932ToUtf8(name), c.name) << c.file << " " << c.key;
    }
  }
  // Neither the hits nor the misses above may show a message or change the contest: a key that is
  // not in a list is an ordinary answer.
  EXPECT_TRUE(host.box.shown().empty());
  EXPECT_EQ(host.contestNo, 1);
}

// These lists are used by position, by whole code or by whole line, so the test takes a few
// entries of each kind and checks them in the way they are looked up.
TEST(ShippedListFiles, WordAndLineListsHoldWhatTheirReadersLookFor) {
  ResListHost host;
  MultiListFiles files(host);
  // pref.md: the name of area n is word n from 0.
  const std::vector<std::string> pref = ListWords(ReadRes("pref.md"));
  struct Word { std::size_t index; const char* name; };
  for (const Word& w : {Word{0, "宗谷"}, Word{13, "渡島"}, Word{14, "青森県"}, Word{22, "東京都"},
                        Word{37, "大阪府"}, Word{60, "小笠原"}, Word{61, "沖ノ鳥島"}, Word{62, "南鳥島"}}) {
    // Stops before a word beyond the end is read. The highest index here is 62, the last of the
    // list's 63 words.
    ASSERT_LT(w.index, pref.size());
    EXPECT_EQ(Cp932ToUtf8(pref[w.index]), w.name) << w.index;
  }

  struct InList { const char* text; int in; };
  // The code is matched whole: "DE01" is in the list, while "BE011", one character longer than a
  // code of that form, is not. "DL*" is the first word of a line in EUDX.md and does not count as
  // a code.
  for (const InList& c : {InList{"DE01", 1}, InList{"BE11", 1}, InList{"LX01", 1}, InList{"AT10", 0},
                          InList{"BE011", 0}, InList{"DL*", 0}}) {
    EXPECT_EQ(files.IsInEuDxList(c.text), c.in) << c.text;
  }
  for (const InList& c : {InList{"PY", 1}, InList{"LU", 1}, InList{"VP8/h", 1}, InList{"EA8", 0},
                          InList{"W", 0}}) {
    EXPECT_EQ(files.IsInSouthAmericaList(c.text), c.in) << c.text;
  }

  // UBA.md: the provinces, then EU*, then the member states' prefixes.
  const std::vector<std::string> uba = ListWords(ReadRes("UBA.md"));
  // The positions below depend on this size: words 0 to 10 are the provinces, word 11 is EU*, and
  // the 27 words from 12 on are the prefixes.
  ASSERT_EQ(uba.size(), 39u);
  EXPECT_EQ(uba[10], "WV");
  EXPECT_EQ(uba[11], "EU*");
  // The search begins after EU*, so the prefix has to stand among the member states and not among
  // the provinces.
  EXPECT_NE(std::find(uba.begin() + 12, uba.end(), "DL"), uba.end());

  // Line lists: lines that must be there, and codes that must not.
  struct Line { const char* file; const char* line; bool present; };
  const Line lines[] = {
      {"EUDX.md", "DL* DE01", true},
      {"EUDX.md", "ON* BE11", true},
      {"Russia.md", "SP R1A 1A,1B,1F,1H,1J,1L,1M,", true},
      {"Russia.md", "RK R6K 6K,", true},
      {"Russia.md", "FJ R1FJ -", true},
      {"hawaii.md", "HIL Hawaii County", true},
      {"hawaii.md", "KAL Kalawao County", true},
      {"StateProvince.md", "QC Quebec", true},
      {"StateProvince.md", "NF Newfoundland and Labrador", true},
      {"StateProvince.md", "LB Labrador", true},
      {"StateProvince.md", "CMX Ciudad de Mexico", true},
      {"StateProvince.md", "QUE Quebec", true},
      {"StateProvince.md", "W1", false},  // call-area headings are not states
      {"ARRL160m.md", "EMA Eastern Massachusetts", true},
      {"ARRL160m.md", "TER Territories", true},
      {"URCDX_RTTY.md", "KV  Kyiv", true},  // the name starts at the fifth character
      {"URDX.md", "KV -", true},
      {"UKEI.md", "NK", true},
      {"BC_QSOP.md", "ABF", true},
  };
  for (const auto& c : lines) {
    const std::vector<std::string> all = ListLines(ReadRes(c.file), kShortListLineMax);
    bool found = false;
    // The whole line is compared, with its double blanks and closing commas, because they are part
    // of the form the list is kept in.
    for (const std::string& l : all) found = found || l == c.line;
    EXPECT_EQ(found, c.present) << c.file << ": " << c.line;
  }
  // The Chelyabinsk line carries the keys of its R9A block.
  for (const std::string& l : ListLines(ReadRes("Russia.md"))) {
    const LineFirstWord split = SplitFirstWord(l);
    if (split.word == "CB") {
      // Each key in these lines is closed by a comma, so the search includes it.
      EXPECT_NE(split.rest.find("9A,"), std::string::npos) << l;
    }
  }
  for (const std::string& l : ListLines(ReadRes("ARRL160m.md"))) {
    EXPECT_NE(SplitFirstWord(l).word, "NWT") << "NWT is no longer a section";
  }
}

// Each of the program's own list names is either shipped or known as not shipped, never both.
TEST(ShippedListFiles, EveryOwnListNameIsShippedOrKnownNotShipped) {
  // The lists that do not ship, and why.
  struct NotShipped { const char* name; const char* reason; };
  // The reasons serve the failure message: when a name on this list turns up in res/, it tells why
  // the list was thought not to ship.
  const char* const kSponsor = "the sponsor's own numbering, published nowhere else";
  const char* const kPerEvent = "special stations or guests, different at every event";
  const char* const kNoSource = "no source";
  const char* const kUnread = "named only, read by no reader";
  const NotShipped notShipped[] = {
      {"tokyo.md", kSponsor}, {"osaka.md", kSponsor}, {"kcwa.md", kSponsor}, {"kyoto.md", kSponsor},
      {"静岡県市町村.md", kSponsor}, {"chiba.md", kSponsor}, {"kanagawa.md", kSponsor},
      {"関西VHF.md", kSponsor}, {"oita.md", kSponsor}, {"JA9VU.md", kSponsor}, {"山口.md", kSponsor},
      {"山梨.md", kSponsor}, {"胆振日高.md", kSponsor}, {"NTT.md", kSponsor}, {"横浜.md", kSponsor},
      {"宮崎.md", kSponsor}, {"鹿児島.md", kSponsor}, {"大分.md", kSponsor}, {"電通大.md", kSponsor},
      {"hiroshima.md", kSponsor}, {"IWATEwinter.md", kSponsor}, {"Saitama.md", kSponsor},
      {"石狩後志-管外(点数付).md", kSponsor}, {"石狩後志-管内(点数付).md", kSponsor},
      {"愛_地球博記念_点数付.md", kSponsor}, {"ALLJA803.md", kSponsor}, {"ALLJA813.md", kSponsor},
      {"ALLJA823.md", kSponsor}, {"kcj.md", kSponsor}, {"kcj21.md", kSponsor}, {"KCJconv.md", kSponsor},
      {"XPOstn.md", kPerEvent}, {"JAG.md", kPerEvent}, {"滋賀SPstn.md", kPerEvent},
      {"愛地球SPstn.md", kPerEvent}, {"kyoto55.md", kPerEvent}, {"TokyoGuest.md", kPerEvent},
      {"kanham.md", kPerEvent}, {"YBDXPI_List.MD", kPerEvent},
      {"VK_shire.md", kNoSource}, {"ukrtty.md", kNoSource}, {"IARUHQ.md", kNoSource},
      {"DRCGRTTY.md", kNoSource}, {"VoltaRTTY.md", kNoSource}, {"dxccseanet.md", kNoSource},
      {"rac_2.md", kNoSource}, {"CQ-M.MD", kNoSource}, {"Hamlog_dx_code.md", kNoSource},
      {"GL_JCCJCG.txt", kNoSource},
      {"DXCCWW.MD", kUnread}, {"DXCCAA.MD", kUnread}, {"DXCCACCESS.MD", kUnread},
      {"EADX100.md", kUnread}, {"ituzone.md", kUnread}, {"愛・地球博記念(点数付).md", kUnread},
  };
  // Both sets hold upper-case CP932 names, so that "CQ-M.MD" and "tokyo.md" are compared without
  // regard to case.
  std::set<std::string> shipped, known;
  // Taken from everything in res/ and not from ShippedLists(), so a program list that the
  // generator does not make, such as DXCC.md, counts as shipped too.
  for (const auto& entry : ListFolder(kRes)) shipped.insert(UpperCp932(J(entry.name)));
  for (const auto& n : notShipped) {
    const std::string upper = UpperCp932(J(n.name));
    // The names are compared after the change to upper case, so two entries that differ only in
    // case are reported as a repeat.
    EXPECT_TRUE(known.insert(upper).second) << n.name << " twice";
    EXPECT_EQ(shipped.count(upper), 0u) << n.name << " ships after all (" << n.reason << ")";
  }
  std::vector<std::string> names = OwnListFileNames();
  for (const char* special : {"XPOstn.md", "JAG.md", "滋賀SPstn.md", "愛地球SPstn.md"}) {
    names.push_back(UpperCp932(J(special)));
  }
  for (const std::string& name : names) {
    // The sum is 0 only when the name is in neither set. A name in both has already failed the
    // check in the loop over the lists that do not ship.
    EXPECT_NE(shipped.count(name) + known.count(name), 0u) << Cp932ToUtf8(name) << " is neither shipped nor known";
  }
}

// The program folder is a path inside a temporary folder, and both variables are set before the
// folder is asked for, so the user's own program folder is not touched.
TEST(ShippedListFiles, FirstStartFillsAFreshProgramFolder) {
  TempFolder dir;
  const std::string home = dir.File("quelbrix");
  ScopedEnv h("QUELBRIX_HOME", home.c_str());
  ScopedEnv r("QUELBRIX_RES", nullptr);  // found beside the program or in the source tree
  ASSERT_TRUE(EnsureProgramFolder());
  // Goes over the plain files of res/, the sound, the licence and the band plans included, and not
  // just the generated lists.
  for (const auto& entry : ListFolder(kRes)) {
    if (entry.isDirectory) continue;
    // A file that was not copied gives an empty optional, which equals no string, so it fails even
    // where the shipped file has no content.
    EXPECT_TRUE(ReadWholeFile(home + "/" + entry.name) == ReadRes(entry.name)) << entry.name;
  }
}

}  // namespace
}  // namespace qbx
