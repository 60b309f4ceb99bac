#pragma once

#include <functional>
#include <utility>

// The "ﾌｫﾝﾄ変更" and "文字色変更" items of a window's pop-up menu: they run the main menu's font
// command of the window's family and the colour dialog, set by the appearance wiring.
class PopupAppearanceCommands {
 public:
  void Set(std::function<void()> font, std::function<void()> colours) {
    font_ = std::move(font);
    colours_ = std::move(colours);
  }
  void Font() const {
    if (font_) font_();
  }
  void Colours() const {
    if (colours_) colours_();
  }

 private:
  std::function<void()> font_;
  std::function<void()> colours_;
};
