#pragma once

#include <QFont>

namespace qbx {

class IniStore;

// A window's font family as its [Font] keys give it (the size in pixels; none for a family
// without a size key). The RTTY terminal, its 4-button window and the Now-Call list share it.
QFont RttyWindowFont(const IniStore& ini, const char* family);

}  // namespace qbx
