// What the partial-check window's font and colour commands ask instead of their dialogs.
#pragma once

#include <functional>
#include <optional>

#include "settings/catalogue/ColorRef.h"

class QFont;

namespace qbx {

using FontChooser = std::function<std::optional<QFont>(const QFont& initial)>;
using ColourChooser = std::function<std::optional<ColorRef>(ColorRef initial, const char* key)>;

}  // namespace qbx
