// The journal of the temporary copies: the records of the QSOs logged since the newest copy,
// appended (and flushed to the disk) when each is logged, before the copy that holds them is
// written. A record in the journal is a whole frame: a mark, its length, the record in the
// version-8 layout, a check sum; the reader stops at the first frame that is not whole (a
// write cut short by a power cut).
#pragma once

#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

// journal_<series>.jnl (journal_temp.jnl, journal_temp1.jnl for the second instance).
std::string JournalName(std::string_view series);

// One frame for the record (LogRecordBytes::RecordOf).
std::string JournalFrame(std::string_view record);

// The QSOs of the whole frames at the start of the bytes.
QsoList ReadJournal(std::string_view bytes);

}  // namespace qbx
