// What the two S-meter windows read of their owner: the rig they show and its settings, the
// face pictures they share, the needle colour and the font.
#pragma once

#include <QFont>
#include <cstdint>
#include <optional>
#include <string>

#include "station/SmeterSettings.h"
#include "station/ui/SmeterPictures.h"

namespace qbx {

class SmeterFaces {
 public:
  virtual ~SmeterFaces() = default;
  // The rig the meters show (1 or 2) and its settings.
  virtual int MeterRig() const = 0;
  virtual SmeterRigSettings Settings(int rig) const = 0;
  virtual bool KeepBarProportions() const = 0;
  virtual std::uint32_t NeedleColour() const = 0;
  virtual QFont Font() const = 0;
  virtual SmeterPictureCache& Pictures() = 0;
  virtual std::optional<PictureSize> PictureSizeOf(const std::string& name) = 0;
};

}  // namespace qbx
