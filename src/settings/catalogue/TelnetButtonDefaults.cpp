/*
 * Supplies the first-use label and command of each telnet macro button from one table, so that a
 * button's two texts stay paired.
 */
#include "settings/catalogue/TelnetButtonDefaults.h"

namespace qbx {
namespace {

// Each button needs its own entry: raising kTelnetMacroButtons alone would leave null pointers at
// the end of the table, which must not be turned into a std::string.
struct ButtonDefault {
  const char* label;
  const char* command;
};

// Commands 6-8 carry two blanks before "and skimwpm>0".
constexpr ButtonDefault kButtons[kTelnetMacroButtons] = {
    {"Call", "MyCall"},
    {"Bye", "BYE"},
    {"切断", "QUIT"},
    {"Help", "HELP"},
    {"Set", "SET"},
    {"JA CW 1.8M", "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and (freq>=1801 and freq<=1820)  and skimwpm>0"},
    {"JA CW 3.5M", "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and (freq>=3510 and freq<=3530)  and skimwpm>0"},
    {"JA CW 7M", "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and (freq>=7010 and freq<=7040)  and skimwpm>0"},
    {"JA CW ALL",
     "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and ((freq>=1801 and freq<=1820) or (freq>=3510 and "
     "freq<=3530) or (freq>=7010 and freq<=7040) or (freq>=14050 and freq<=14080) or (freq>=21050 and "
     "freq<=21080) or (freq>=28050 and freq<=28080) or (freq>=50050 and freq<=50090) or (freq>=144050 and "
     "freq<=144090) or freq>=430050) and skimwpm>0"},
    {"CW ALL", "set dx fil skimwpm>0"},
    {"ALL(NoFil)", "set dx fil"},
};

}  // namespace

const char* DefaultTelnetButtonLabelUtf8(int k) {
  // Buttons count from 1 and the table from 0, so k = 11 reads entry 10, "ALL(NoFil)".
  return (k >= 1 && k <= kTelnetMacroButtons) ? kButtons[k - 1].label : "";
}

const char* DefaultTelnetButtonCommandText(int k) {
  return (k >= 1 && k <= kTelnetMacroButtons) ? kButtons[k - 1].command : "";
}

}  // namespace qbx
