// The text importers that replace the log: the TXT log, Cabrillo, the Hamlog CSV, ADIF, the
// JARL log sheet / zLog text and the zLog .all. The first byte picks the reader, the rest is
// the file. Every QSO taken has a call and a band of the table (band 0 for a frequency no band
// covers).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "logio/AdifImport.h"
#include "logio/HamlogCsvImport.h"
#include "logio/ReplacingImport.h"
#include "logio/TextImporters.h"
#include "logio/ZlogImporters.h"

namespace {

class GoOn : public qbx::ITxtFileErrorBox {
 public:
  bool AskContinue(const std::string&) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  GoOn box;
  qbx::QsoList out;
  const int reader = data[0] % 6;
  switch (reader) {
    case 0: qbx::ParseTxtLog(bytes, out, box); break;
    case 1: qbx::ParseCabrillo(bytes, out, box); break;
    case 2: qbx::ParseHamlogCsv(bytes, {}, {}, box, out); break;
    case 3: {
      qbx::AdifOperatorChoice op;
      qbx::ParseAdifFile(bytes, {}, op, box, out);
      break;
    }
    case 4: qbx::ParseJarlOrZlogText(bytes, {}, out, box); break;
    default: qbx::ParseZlogAll(bytes, {}, out, box, {}); break;
  }
  for (const qbx::CQsoData& q : out) {
    if (q.GetCall()[0] == '\0') std::abort();
    if (reader != 3 && q.GetBand() >= qbx::kBandCount) std::abort();
    (void)q.FormatQsoLine(true, true, true);
  }
  return 0;
}
