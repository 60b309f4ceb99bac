// North American entities other than the USA and Canada, as several contests count them.
#pragma once

#include <string>
#include <string_view>

#include "ports/EntityInfo.h"

namespace qbx {

// The entity prefix is the call itself when givenPrefix is set, else the prefix the lookup
// finds for the call. 1 with the prefix copied out when it is one of the North America
// entities of the list; 0 with an empty output for "K", "VE", "KL" and "KH6"; -1 with an
// empty output otherwise.
int ClassifyNorthAmericaEntity(IEntityLookup& lookup, std::string_view call, bool givenPrefix,
                               std::string& prefixOut);

}  // namespace qbx
