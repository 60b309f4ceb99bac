/*
 * Tests only the first '[' within the first 50 bytes; a marker after an earlier bracket is not
 * found.
 */
#include "contest/QtcRemark.h"

namespace qbx {

int IsQtcOnlyRemark(std::string_view remarks) {
  const std::size_t open = remarks.substr(0, 50).find('[');
  if (open == std::string_view::npos || open > 40) return 0;
  return remarks.substr(open + 1).starts_with("QTC_only") ? 1 : 0;
}

}  // namespace qbx
