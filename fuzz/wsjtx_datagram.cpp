// Arbitrary datagrams (up to 65,536 bytes) through the WSJT-X receiver's path to the QSO it
// would log: the length checks, the ADIF record parse and the exchange source of every
// contest kind; whatever comes in, a QSO logged has a call, a mode of the table and
// fixed-size texts.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/ContestIds.h"
#include "logio/WsjtxImport.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace {

class MemoryTarget : public qbx::IWsjtxLogTarget {
 public:
  qbx::QsoList log;
  const qbx::QsoList& Log() const override { return log; }
  bool AppendImportedQso(const qbx::CQsoData& qso) override {
    log.push_back(qso);
    return true;
  }
  void AfterOneQsoImported(const qbx::CQsoData&) override {}
  void AfterQsosImported() override {}
  std::string DistanceText(int, qbx::ModeCode, const std::string&, const std::string&) override { return "1km"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 65537) return 0;
  static const int kContests[] = {0, qbx::kContestWwDigi, qbx::kContestFtChallenge, qbx::kContestJagDigital,
                                  qbx::kContestQrpSprintDigital2025, qbx::kContestArrlIntlDigital};
  const int contest = kContests[data[0] % (sizeof kContests / sizeof kContests[0])];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  static qbx::IniStore ini("/nonexistent-quelbrix-fuzz/quelbrix.ini");
  static qbx::ScriptedMessageBox box;
  static qbx::ManualClock clock{1709600523};
  MemoryTarget target;
  qbx::WsjtxInput input(qbx::WsjtxInputContext{ini, box, clock, target, {}, [contest] { return contest; }, {}, {}});
  const bool taken = input.OnWsjtxDatagram(bytes);
  if (bytes.empty() || bytes.size() > qbx::kWsjtxDatagramMax) {
    if (taken || !target.log.empty()) std::abort();
  }
  for (const qbx::CQsoData& q : target.log) {
    if (q.GetCall()[0] == '\0') std::abort();
    if (q.GetMode() >= qbx::kModeCount) std::abort();  // a mode of the table, never the unknown mark
    if (std::strlen(q.GetRemarks()) >= qbx::CQsoData::kRemarksSize) std::abort();
  }
  return 0;
}
