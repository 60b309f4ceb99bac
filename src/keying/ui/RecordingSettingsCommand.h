// The QSO recorder's settings command.
#pragma once

#include <functional>

class QWidget;

namespace qbx {

class IniStore;
class VoiceComponents;

// The recording settings dialog; OK stores and applies them, opens or closes the memo window
// (memoWindow(show)) and sets the record button of the memo window open then (memo()). True
// on OK.
bool RunRecordingSettings(VoiceComponents& voice, IniStore& ini, const std::function<void(bool show)>& memoWindow,
                          const std::function<QWidget*()>& memo, QWidget* parent);

}  // namespace qbx
