// What the entry view uses of the appearance settings: the remark-button contents.
#pragma once

#include <string>

namespace qbx {

class IAppearance {
 public:
  virtual ~IAppearance() = default;
  // Opens the remark-button settings.
  virtual void OnRemarkButtonSettings() = 0;
  // Edits the club operator names and refills the operator combo box.
  virtual void OnClubOperatorNames() {}
};

}  // namespace qbx
