// [CurrentData] mqzr@pw81tx@: the flag that offers the extra switching options (the skimmer
// scan's antenna switching among them). The program reads it once at start-up and hands the
// value to the windows that offer them.
#pragma once

namespace qbx {

class IniStore;

bool ReadExtraOptionsFlag(const IniStore& ini);

}  // namespace qbx
