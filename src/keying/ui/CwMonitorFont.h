// The CW monitor's font command.
#pragma once

#include <functional>

class QFont;
class QWidget;

namespace qbx {

class IniStore;

// The font dialog (or `choose`, true on OK) on [Font] FontCWmon, SizeCWmon, ItalicCWmon and
// WeightCWmon; on OK the chosen font is stored there. True when it was stored.
bool ChooseCwMonitorFont(IniStore& ini, QWidget* parent, const std::function<bool(QFont&)>& choose = {});

}  // namespace qbx
