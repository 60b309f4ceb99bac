// The rules of the oath dialog ("宣誓文変更") that need no window: the title and the prefix
// shown for an organiser, and the byte limits of its boxes.
#pragma once

#include <string>

namespace qbx {

// Box 1921: organiser + "主催コンテスト用サマリーシート", at most 128 bytes.
std::string SummaryOathTitle(const std::string& organiser);
// Box 1901: "私は、" + organiser, at most 128 bytes.
std::string SummaryOathPrefix(const std::string& organiser);

// The four texts of the dialog (CP932).
struct SummaryOathFields {
  std::string oathBody, oath2, organiser, prefix;
};
// The texts the boxes open with: the lines cut to 512 bytes, the organiser to 64.
SummaryOathFields OpeningOathFields(const std::string& oathBody, const std::string& oath2,
                                    const std::string& organiser);
// The texts OK takes from the boxes: the lines at most 511 bytes, the organiser and the prefix
// at most 63; never cut inside a double-byte character.
SummaryOathFields TakenOathFields(const std::string& oathBody, const std::string& oath2,
                                  const std::string& organiser, const std::string& prefix);

}  // namespace qbx
