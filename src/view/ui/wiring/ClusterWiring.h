// The frequency list: the table of spots, the VFO row and the CQ markers that rig control,
// the view and the band maps share.
#pragma once

#include <memory>

namespace qbx {

class IClock;
class FreqListComponent;

// The program's frequency list on the program's clock.
std::unique_ptr<FreqListComponent> MakeFreqList(const IClock& clock);

}  // namespace qbx
