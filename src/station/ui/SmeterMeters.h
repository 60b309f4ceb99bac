// The view's S-meter operations on Qt: the creators of the two meter windows, the feeding of
// the open ones, the rig they show and the face pictures they share.
#pragma once

#include <QFont>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "station/SmeterDisplay.h"
#include "station/SmeterSettings.h"
#include "station/ui/SmeterFaces.h"
#include "station/ui/SmeterPictures.h"
#include "windows/ChildWindows.h"

class QWidget;

namespace qbx {

class CDlgSmeterA;
class CDlgSmeterV;

struct SmeterLinks {
  const StationSettings::RigCtl* rigctl = nullptr;  // the view's S-meter settings
  std::function<int()> activeRig;
  std::function<bool()> rigControlOn;          // [RIGCTL] ONOFF 1
  std::function<std::uint32_t()> needleColour;  // [MainColor] SmeterV
  std::function<QFont()> font;                  // the SmeterA font family
};

class SmeterMeters : public ISmeterDisplay, public SmeterFaces {
 public:
  // The links as the program has set them.
  const SmeterLinks& Links() const { return links_; }
  // folder: where the face pictures lie (UTF-8).
  SmeterMeters(std::string folder, SmeterLinks links);
  ~SmeterMeters() override;

  // The creators of the two slots.
  QWidget* CreateAnalog(ChildWindows* windows, const ChildWindowRequest& request);
  QWidget* CreateBar(ChildWindows* windows, const ChildWindowRequest& request);
  CDlgSmeterA* Analog() const;
  CDlgSmeterV* Bar() const;

  // The rig the meters show (1 or 2) and its settings.
  int MeterRig() const override;
  SmeterRigSettings Settings(int rig) const override;
  bool KeepBarProportions() const override;
  std::uint32_t NeedleColour() const override;
  QFont Font() const override;
  SmeterPictureCache& Pictures() override { return pictures_; }
  std::optional<PictureSize> PictureSizeOf(const std::string& name) override;

  // ISmeterDisplay.
  void UpdateSmeterPictures() override;
  void UpdateSmeters(int value, int test) override;
  void UpdateSmeterMulti(const SmeterMultiValues& values) override;
  void UpdateSmeterPower(int watts) override;
  void UpdateVerticalSmeter(int value) override;
  void SetPreviewRig(int rig) override;

 private:
  SmeterPictureCache pictures_;
  SmeterLinks links_;
  int previewRig_ = 0;
  QPointer<CDlgSmeterA> analog_;
  QPointer<CDlgSmeterV> bar_;
};

}  // namespace qbx
