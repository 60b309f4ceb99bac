// The entry form's direction picture: an arrow along the station's shown bearing, in the exact
// colour when the bearing came from the call's own grid locator, else in the ordinary one;
// empty while no bearing is shown.
#pragma once

#include <cstdint>
#include <functional>

#include <QWidget>

namespace qbx {

class DirectionPicture : public QWidget {
 public:
  // bearing: the shown bearing (-1 none); exact: 1 when it came from the call's own locator.
  DirectionPicture(std::function<int()> bearing, std::function<int()> exact, QWidget* parent = nullptr);

  // [TextColor] DIRECTION and DIRECTIONRight (0x00BBGGRR).
  void SetColours(std::uint32_t ordinary, std::uint32_t exact);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<int()> bearing_;
  std::function<int()> exact_;
  std::uint32_t ordinary_ = 0x0000FF;
  std::uint32_t exactColour_ = 0xFA0000;
};

}  // namespace qbx
