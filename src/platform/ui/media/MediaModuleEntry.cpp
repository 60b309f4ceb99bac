// The sound and printing module's one entry point: its table of factories.
#include "platform/AudioDevices.h"
#include "platform/AudioFilePlayer.h"
#include "platform/AudioInput.h"
#include "platform/AudioStream.h"
#include "platform/ui/MediaModule.h"
#include "platform/ui/media/QtAudioDevices.h"
#include "platform/ui/media/QtAudioFilePlayer.h"
#include "platform/ui/media/QtAudioInput.h"
#include "platform/ui/media/QtAudioPlayingSink.h"
#include "platform/ui/media/QtAudioStreamOutput.h"
#include "platform/ui/media/QtPrinterDevice.h"

namespace qbx {
namespace {

const MediaModuleTable kTable{
    {kMediaModuleVersion, sizeof(MediaModuleTable)},
    []() -> IAudioDevices* { return new QtAudioDevices; },
    []() -> IAudioFilePlayer* { return new QtAudioFilePlayer; },
    []() -> IAudioInput* { return new QtAudioInput; },
    []() -> IAudioStreamOutput* { return new QtAudioStreamOutput; },
    [](QIODevice* source, const AudioFormat& format) -> IAudioPlayingSink* {
      return QtAudioPlayingSink::OnDefaultOutput(source, format);
    },
    []() -> IPrinterDevice* { return new QtPrinterDevice; },
};

}  // namespace
}  // namespace qbx

extern "C" __attribute__((visibility("default"))) const qbx::ModuleTableHead* qbx_media_module() {
  return &qbx::kTable.head;
}
