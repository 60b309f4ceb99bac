// Short hands of the RTTY windows' code: texts into Qt (captions: U of QtConvert.h) and optional
// callbacks.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "platform/ui/QtConvert.h"

namespace qbx::rtty_ui {

// A CP932 text of the settings or the engine.
inline QString Q(std::string_view cp932) { return FromCp932(cp932); }
// Runs the action when the window was given one.
inline void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace qbx::rtty_ui
