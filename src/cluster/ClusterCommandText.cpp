#include "cluster/ClusterCommandText.h"

#include "platform/Cp932.h"
#include "settings/catalogue/TelnetButtonDefaults.h"

namespace qbx {
namespace {

constexpr const char* kArConditions[kArFilterBandCount] = {
    "(freq>=1801 and freq<=1820)",   "(freq>=3510 and freq<=3530)",   "(freq>=7010 and freq<=7040)",
    "(freq>=14050 and freq<=14080)", "(freq>=21050 and freq<=21080)", "(freq>=28050 and freq<=28080)",
    "(freq>=50050 and freq<=50090)", "(freq>=144050 and freq<=144090)", "freq>=430050",
};

constexpr BandCode kBandCommandBands[kBandCommandBandCount] = {
    kBand1R9, kBand3R5, kBand7, kBand14, kBand21, kBand28, kBand50, kBand144, kBand430, kBand1200,
};

constexpr int kFirstBandButton = 4;  // choice c sends button c + 3

}  // namespace

std::string DefaultTelnetButtonLabel(int k) {
  return Utf8ToCp932(DefaultTelnetButtonLabelUtf8(k));
}

std::string DefaultTelnetButtonCommand(int k) {
  return DefaultTelnetButtonCommandText(k);
}

std::string BuildArClusterFilter(const ArFilterBands& checked) {
  int count = 0;
  for (bool c : checked) count += c ? 1 : 0;
  if (count == 0) return {};
  std::string text = "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and ";
  if (count > 1) text += "(";
  int left = count;
  for (int i = 0; i < kArFilterBandCount; ++i) {
    if (!checked[static_cast<std::size_t>(i)]) continue;
    text += kArConditions[i];
    if (--left > 0) text += " or ";
  }
  if (count > 1) text += ")";
  text += " and skimwpm>0";
  return text;
}

int BandCommandIndex(BandCode band) {
  for (int i = 0; i < kBandCommandBandCount; ++i) {
    if (kBandCommandBands[i] == band) return i;
  }
  return -1;
}

int BandChangeButton(const std::array<int, 16>& digits, BandCode band) {
  const int i = BandCommandIndex(band);
  if (i < 0) return 0;
  const int choice = digits[static_cast<std::size_t>(i)];
  if (choice < 1 || choice > 8) return 0;
  return choice + kFirstBandButton - 1;
}

std::string BandFilterButtonsText(const BandCommandChoices& choices) {
  std::string text;
  for (int c : choices) text += (c >= 0 && c <= 9) ? static_cast<char>('0' + c) : '0';
  return text + "000000";
}

}  // namespace qbx
