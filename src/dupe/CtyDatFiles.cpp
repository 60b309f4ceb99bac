// The file side of the cty.dat conversions (the conversion itself is in CtyDatConvert.cpp).
#include <cerrno>

#include "dupe/CtyDatConvert.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

// Starts from an empty result, so nothing of an earlier run lingers. Warnings from the parser do
// not stop the write: the text converted before an error is still written and true is returned, so
// a caller has to look at the messages as well as the return value.
bool ConvertCtyDat(const std::string& ctyPath, const std::string& outPath, int choice, bool csv,
                   const CallPredicate& inPartialCheck, CtyDatResult& result) {
  result = CtyDatResult{};
  const std::optional<std::string> text = ReadWholeFile(ctyPath);
  if (!text) {
    result.messages.push_back(J("cty.datファイルがオープンできません"));
    return false;
  }
  result = ConvertCtyDatText(*text, choice, csv, inPartialCheck);
  if (!WriteFileAtomic(outPath, result.output)) {
    // errno is copied at once, since building the message may change it.
    const int error = errno;
    result.messages.push_back(WithSystemReason(J("sort後の書き込み用ファイルが開けませんでした"), error));
    return false;
  }
  return true;
}

// Same steps as ConvertCtyDat; a failed write adds its warning behind the parser's.
bool BuildPckFromCtyDat(const std::string& ctyPath, const std::string& outPath, int choice, CtyDatResult& result) {
  result = CtyDatResult{};
  const std::optional<std::string> text = ReadWholeFile(ctyPath);
  if (!text) {
    result.messages.push_back(J("cty.datファイルがオープンできません"));
    return false;
  }
  result = BuildPckTextFromCtyDat(*text, choice);
  if (!WriteFileAtomic(outPath, result.output)) {
    const int error = errno;
    result.messages.push_back(WithSystemReason(J("PCKﾌｧｲﾙがオープンできません"), error));
    return false;
  }
  return true;
}

}  // namespace qbx
