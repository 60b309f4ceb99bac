/*
 * Builds the oath dialog's texts by adding the fixed Japanese wording and cutting each result with
 * CutCp932 to its box's byte limit.
 */
#include "print/SummaryOath.h"

#include "platform/Cp932.h"

namespace qbx {

std::string SummaryOathTitle(const std::string& organiser) {
  return CutCp932(organiser + J("主催コンテスト用サマリーシート"), 128);
}

std::string SummaryOathPrefix(const std::string& organiser) { return CutCp932(J("私は、") + organiser, 128); }

SummaryOathFields OpeningOathFields(const std::string& oathBody, const std::string& oath2,
                                    const std::string& organiser) {
  SummaryOathFields f;
  f.oathBody = CutCp932(oathBody, 512);
  f.oath2 = CutCp932(oath2, 512);
  f.organiser = CutCp932(organiser, 64);
  // Uses the organiser already cut to 64 bytes, so f.organiser must be set before this line.
  f.prefix = SummaryOathPrefix(f.organiser);
  return f;
}

SummaryOathFields TakenOathFields(const std::string& oathBody, const std::string& oath2,
                                  const std::string& organiser, const std::string& prefix) {
  SummaryOathFields f;
  f.oathBody = CutCp932(oathBody, 511);
  f.oath2 = CutCp932(oath2, 511);
  f.organiser = CutCp932(organiser, 63);
  // The prefix is kept as the user left it, not rebuilt from the organiser.
  f.prefix = CutCp932(prefix, 63);
  return f;
}

}  // namespace qbx
