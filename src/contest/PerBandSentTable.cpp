#include "contest/PerBandSentTable.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

UrTexts ReadPerBandSentTable(const IniStore& ini, bool show18) {
  UrTexts texts;
  for (int band = 0; band < kBandCount; ++band) {
    texts[band] = ini.GetString("UrCnum", BandText(static_cast<BandCode>(band), show18), "");
  }
  return texts;
}

void WritePerBandSentTable(IniStore& ini, const UrTexts& texts, bool show18) {
  for (int band = 0; band < kBandCount; ++band) {
    ini.WriteString("UrCnum", BandText(static_cast<BandCode>(band), show18), CutCp932(texts[band], kPerBandSentBytes));
  }
}

}  // namespace qbx
