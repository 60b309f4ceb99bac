// The QTC marker of a remark: a QSO kept only for its QTC traffic.
#pragma once

#include <string_view>

namespace qbx {

// 1 when the first '[' of the remarks stands at position 40 or lower and opens "[QTC_only".
int IsQtcOnlyRemark(std::string_view remarks);

}  // namespace qbx
