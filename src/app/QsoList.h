// The log's QSO records in log order. List positions stay valid while other records are added
// or removed, so other parts of the program keep them as handles to a QSO. The nodes come from
// a pool of their size (app/RecordPool.h).
#pragma once

#include <list>

#include "app/QsoData.h"
#include "app/RecordPool.h"

namespace qbx {

using QsoList = std::list<CQsoData, RecordPoolAllocator<CQsoData>>;
using QsoPos = QsoList::iterator;

}  // namespace qbx
