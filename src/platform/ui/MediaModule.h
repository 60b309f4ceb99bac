// The sound and printing module (quelbrix_media.so): Qt Multimedia and Qt PrintSupport, with
// the sound libraries they pull in, are mapped only when the program first plays, records,
// lists sound devices or prints. The program links neither; it asks the module's table for
// the devices. Everything made by the module is deleted through its interface.
#pragma once

#include <cstdint>
#include <string>

#include "platform/SharedModule.h"

class QIODevice;

namespace qbx {

class IAudioDevices;
class IAudioFilePlayer;
class IAudioInput;
class IAudioStreamOutput;
class IPrinterDevice;
struct AudioFormat;

// A sound device playing from a source of samples until stopped.
class IAudioPlayingSink {
 public:
  virtual ~IAudioPlayingSink() = default;
  virtual void Stop() = 0;
};

// Raised whenever the table or any interface it hands out changes.
inline constexpr std::uint32_t kMediaModuleVersion = 1;

struct MediaModuleTable {
  ModuleTableHead head;
  IAudioDevices* (*newDevices)();
  IAudioFilePlayer* (*newFilePlayer)();
  IAudioInput* (*newInput)();
  IAudioStreamOutput* (*newStreamOutput)();
  // The default output device reading the source (which must outlive the sink) in that format;
  // null when there is no device or it does not take the format. GUI thread.
  IAudioPlayingSink* (*playOnDefaultOutput)(QIODevice* source, const AudioFormat& format);
  IPrinterDevice* (*newPrinter)();
};

// The module, loaded at the first call (on the GUI thread) from the places of
// MediaModulePlaces; null when it cannot be, with the reason (CP932) in error. A failure is
// kept: later calls give the same reason without looking again.
const MediaModuleTable* MediaModule(std::string* error = nullptr);

}  // namespace qbx
