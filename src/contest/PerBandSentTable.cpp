#include "contest/PerBandSentTable.h"

#include "platform/AsciiChars.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

namespace {
constexpr const char* kSection = "UrCnum";

bool IsQuoted(std::string_view text) {
  return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
}
}  // namespace

// A settings value loses the blanks around it when read, so a text that starts or ends with
// one (" 25" after "599" makes "599 25") is written in double quotes, which the read takes
// off again; so is a text already in quotes, so that it reads back with them.
std::string ReadPerBandSentText(const IniStore& ini, BandCode band, bool show18) {
  const std::string value = ini.GetString(kSection, BandText(band, show18), "");
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

void WritePerBandSentText(IniStore& ini, BandCode band, bool show18, std::string_view text) {
  const bool quote = !text.empty() && (IsSpaceOrTab(text.front()) || IsSpaceOrTab(text.back()) || IsQuoted(text));
  ini.WriteString(kSection, BandText(band, show18), quote ? "\"" + std::string(text) + "\"" : std::string(text));
}

UrTexts ReadPerBandSentTable(const IniStore& ini, bool show18) {
  UrTexts texts;
  for (BandCode band = 0; band < kBandCount; ++band) {
    texts[band] = ReadPerBandSentText(ini, band, show18);
  }
  return texts;
}

void WritePerBandSentTable(IniStore& ini, const UrTexts& texts, bool show18) {
  for (BandCode band = 0; band < kBandCount; ++band) {
    WritePerBandSentText(ini, band, show18, CutCp932(texts[band], kPerBandSentBytes));
  }
}

}  // namespace qbx
