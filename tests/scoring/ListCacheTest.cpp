// The kept readings of the list files: an edited list answers anew at its next lookup, the
// RTTY point tables stay as first read, and the kept readings answer as the plain first-match
// walk over the file does.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "FakeListFileHost.h"
#include "contest/MultiKey.h"
#include "scoring/ListFileReaders.h"
#include "scoring/MultiListFiles.h"

namespace qbx {
namespace {

// The host is declared before the files object because members are built in that order and the
// files object takes the host in its constructor.
class ListCacheTest : public ::testing::Test {
 protected:
  FakeListFileHost host;
  MultiListFiles files{host};
  const ListLookup pairs{ListForm::Pairs, ListMatch::Wildcard, true};

  // Gives 1 for a match, 0 for none and -1 for a missing file. The key is taken by value, so the
  // rewriting done by the wildcard mask never reaches the caller.
  int Lookup(const char* file, std::string key, std::string& name) {
    int points = 0;
    return files.LookupMultiList(file, pairs, key, name, points, MissingListReport::Silent());
  }
  // Makes the file look old, so its reading is trusted.
  void Age(const char* file) {
    std::filesystem::last_write_time(host.PathOf(file),
                                      std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }
};

// A list written moments ago cannot be trusted by its time stamp, since a second write may carry
// the same one; the first edit comes without ageing to cover this. After Age the reading may be
// kept, yet the next edit and then the removal must still be noticed.
TEST_F(ListCacheTest, AnEditedListAnswersAnewAtTheNextLookup) {
  std::string name;
  host.Write("kyoto.md", "101 Kita\n");
  EXPECT_EQ(Lookup("kyoto.md", "101", name), 1);
  host.Write("kyoto.md", "101 Sakyo\n");  // same size, at once
  EXPECT_EQ(Lookup("kyoto.md", "101", name), 1);
  EXPECT_EQ(name, "Sakyo");
  Age("kyoto.md");
  EXPECT_EQ(Lookup("kyoto.md", "101", name), 1);
  host.Write("kyoto.md", "102 Kamigyo\n");
  EXPECT_EQ(Lookup("kyoto.md", "101", name), 0);
  host.Remove("kyoto.md");
  EXPECT_EQ(Lookup("kyoto.md", "102", name), -1);
  // Inside one operation the file is checked once.
  host.Write("kyoto.md", "103 Nakagyo\n");
  Age("kyoto.md");
  // The object's lifetime marks the operation, here up to the end of the test. The removed file
  // still answers 1 because the lookup before it already did the one check; without the object the
  // same removal gave -1 above.
  MultiListFiles::Operation once(files);
  EXPECT_EQ(Lookup("kyoto.md", "103", name), 1);
  host.Remove("kyoto.md");
  EXPECT_EQ(Lookup("kyoto.md", "103", name), 1);
}

// Key 2 picks the second number, 6. The file is rewritten without ageing it, which would make an
// ordinary list be read again, but this table must go on answering 6.
TEST_F(ListCacheTest, TheRttyPointTableStaysAsFirstRead) {
  host.Write("DRCGRTTY.md", "5 6 7\n");
  EXPECT_EQ(files.GetDrcgRttyPoints("2"), 6);
  host.Write("DRCGRTTY.md", "9 9 9\n");
  EXPECT_EQ(files.GetDrcgRttyPoints("2"), 6);
}

// The lookup as the file is read: entry after entry, the first match wins.
int PlainWalk(const std::string& text, ListForm form, ListMatch match, bool mask, std::string& key, std::string& name,
              int& points) {
  // Name and points are reset first, so a walk without a match leaves an empty name and 0 points,
  // as the real lookup must.
  name.clear();
  points = 0;
  std::vector<ListTriple> entries;
  if (form == ListForm::Triples) {
    entries = ListWordTriples(text);
  } else if (form == ListForm::Pairs) {
    for (const auto& p : ListWordPairs(text)) entries.push_back({p.code, p.name, 0});
  } else {
    for (const auto& w : ListWords(text)) entries.push_back({w, "", 0});
  }
  for (const ListTriple& e : entries) {
    // The list entry is the pattern and goes first. In exact matching a ? or * in the entry is an
    // ordinary character.
    const bool hit = match == ListMatch::Exact ? e.code == key : CompareMultiKey(e.code, key) == 0;
    if (!hit) continue;
    // The key is rewritten only on a hit, so a failed lookup hands it back as it came.
    if (mask) ApplyWildcardMask(e.code, key);
    name = e.name;
    points = e.points;
    return 1;
  }
  return 0;
}

TEST_F(ListCacheTest, KeptReadingsAnswerAsThePlainWalkOnRandomLists) {
  // The seed is fixed, so a failing list comes up again on every run.
  std::mt19937 rng(20261214);
  // Four characters and words of one to four keep collisions frequent, so that many keys hit
  // several entries and the first-match order matters.
  const std::string alphabet = "AB12";
  auto word = [&](bool wild) {
    std::string w;
    const int n = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < n; ++i) {
      const unsigned r = rng() % 10;
      // A ? can stand anywhere, but a * is only ever put at the end of a word.
      if (wild && r == 0) w += '?';
      else if (wild && r == 1 && i == n - 1) w += '*';
      else w += alphabet[rng() % alphabet.size()];
    }
    return w;
  };
  for (int round = 0; round < 40; ++round) {
    const ListForm form = round % 3 == 0 ? ListForm::Words : round % 3 == 1 ? ListForm::Pairs : ListForm::Triples;
    std::string text;
    const int lines = 1 + static_cast<int>(rng() % 30);
    for (int i = 0; i < lines; ++i) {
      text += word(true);
      // The name carries the line number, so picking the wrong one of two matching entries shows
      // up as a different name.
      if (form != ListForm::Words) text += " N" + std::to_string(i);
      if (form == ListForm::Triples) text += " " + std::to_string(rng() % 9);
      text += "\r\n";
    }
    const std::string file = "r" + std::to_string(round) + ".md";
    host.Write(file, text);
    // The form changes with a period of three and the ageing with a period of two, so each form is
    // tried both ways.
    if (round % 2 == 0) Age(file.c_str());  // kept reading trusted, or read again each time
    for (int k = 0; k < 60; ++k) {
      // Key 0 is the empty key, and every tenth key after it may itself contain wildcards.
      const std::string key = k == 0 ? std::string() : word(k % 10 == 0);
      for (ListMatch match : {ListMatch::Wildcard, ListMatch::Exact}) {
        for (bool mask : {false, true}) {
          // Each side needs its own copy of the key because a masked hit rewrites it.
          std::string keyA = key, keyB = key, nameA, nameB;
          int pointsA = -1, pointsB = -1;
          const int a = files.LookupMultiList(file, {form, match, mask}, keyA, nameA, pointsA, MissingListReport::Silent());
          const int b = PlainWalk(text, form, match, mask, keyB, nameB, pointsB);
          ASSERT_EQ(a, b) << text << " key " << key;
          ASSERT_EQ(nameA, nameB) << text << " key " << key;
          ASSERT_EQ(pointsA, pointsB) << text << " key " << key;
          ASSERT_EQ(keyA, keyB) << text << " key " << key;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qbx
