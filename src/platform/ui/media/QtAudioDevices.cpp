#include "platform/ui/media/QtAudioDevices.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/Cp932.h"

namespace qbx {

namespace {

std::vector<std::string> Names(const QList<QAudioDevice>& list) {
  std::vector<std::string> out;
  for (const QAudioDevice& d : list) out.push_back(Utf8ToCp932(d.description().toStdString()));
  return out;
}

}  // namespace

std::vector<std::string> QtAudioDevices::InputNames() const { return Names(QMediaDevices::audioInputs()); }
std::vector<std::string> QtAudioDevices::OutputNames() const { return Names(QMediaDevices::audioOutputs()); }

}  // namespace qbx
