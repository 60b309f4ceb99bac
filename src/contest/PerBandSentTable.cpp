#include "contest/PerBandSentTable.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

namespace {
constexpr const char* kSection = "UrCnum";
}  // namespace

std::string ReadPerBandSentText(const IniStore& ini, BandCode band, bool show18) {
  return ini.GetString(kSection, BandText(band, show18), "");
}

void WritePerBandSentText(IniStore& ini, BandCode band, bool show18, std::string_view text) {
  ini.WriteString(kSection, BandText(band, show18), text);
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
