// The ordered texts with their index: every text added is found after the index has grown
// many times (short texts, texts of 8 and more bytes, texts one byte apart), a text added
// again is kept again in the order, and a cleared list holds nothing until filled anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/IndexedTexts.h"

namespace qbx {
namespace {

std::vector<std::string> ManyTexts() {
  std::vector<std::string> texts = {"A", "AA", "AAA", "12345678", "123456789", "1234567812345678", "DL", "DL1"};
  for (int i = 0; i < 3000; ++i) texts.push_back("K" + std::to_string(i));
  return texts;
}

TEST(IndexedTextsTest, FindsEveryTextAfterGrowing) {
  IndexedTexts list;
  const std::vector<std::string> texts = ManyTexts();
  for (const std::string& t : texts) {
    EXPECT_FALSE(list.Contains(t)) << t;
    list.Add(t);
  }
  EXPECT_EQ(list.Texts(), texts);
  for (const std::string& t : texts) EXPECT_TRUE(list.Contains(t)) << t;
  for (const char* absent : {"", "B", "AAAA", "1234567", "12345679", "K3000", "K-1", "DL2", "D"})
    EXPECT_FALSE(list.Contains(absent)) << absent;
}

TEST(IndexedTextsTest, RepeatsAreKeptInOrderAndClearEmptiesTheList) {
  IndexedTexts list;
  list.Add("PM74");
  list.Add("A");
  list.Add("A");
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"PM74", "A", "A"}));
  EXPECT_EQ(list.Size(), 3u);
  EXPECT_TRUE(list.Contains("A"));

  for (const std::string& t : ManyTexts()) list.Add(t);
  list.Clear();
  EXPECT_EQ(list.Size(), 0u);
  for (const std::string& t : ManyTexts()) EXPECT_FALSE(list.Contains(t)) << t;
  list.Add("K17");
  EXPECT_TRUE(list.Contains("K17"));
  EXPECT_FALSE(list.Contains("PM74"));
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"K17"}));
}

}  // namespace
}  // namespace qbx
