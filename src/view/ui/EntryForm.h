// The entry form: Call, received and sent boxes, status lines, band, mode, remarks,
// operator, the buttons and the QSO list, bound to the entry view. Controls carry the object
// names "ctl<id>" of their control ids.
#pragma once

#include <optional>

#include <map>
#include <vector>

#include <QColor>
#include <QWidget>

#include "app/MenuCommandIds.h"
#include "platform/WindowServices.h"
#include "settings/appearance/FormLayout.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"
#include "view/EntryControls.h"
#include "view/IEntryWindow.h"
#include "view/ui/KeyRouterQt.h"

class QLineEdit;
class QComboBox;
class QLabel;
class QPushButton;

namespace qbx {

// The window menu's "元のWindow Size".

class CEntryView;
class QsoListView;
class DirectionPicture;

class CEntryForm : public QWidget, public IEntryWindow {
  Q_OBJECT

 public:
  // Attaches itself to the view as its window; detaches when destroyed.
  explicit CEntryForm(CEntryView& view, QWidget* parent = nullptr);
  ~CEntryForm() override;

  // IEntryWindow
  void SetControlText(int ctl, const std::string& text) override;
  void SetControlTextColours(int ctl, const std::string& text, int firstChars, std::uint32_t firstColour,
                             std::uint32_t restColour) override;
  void MoveFocus(int ctl, int selStart, int selEnd) override;
  void SetStatus(int ctl, const std::string& text, StatusColour colour) override;
  void ShowLastQsoRow() override;
  int FirstSelectedQsoNumber() override;
  std::vector<int> SelectedQsoNumbers() override;
  void SelectQsoNumbers(const std::vector<int>& numbers) override;
  void ShowQsoRow(int row) override;
  void SetOperatorItems(const std::vector<std::string>& items) override;
  void Beep() override;
  void SetRemarkButtonTooltips(const std::vector<std::string>& texts) override;
  void SetControlToolTip(int ctl, const std::string& text) override;
  void ShowTooltips(bool on) override;
  void CloseInputMethod(int ctl) override;
  void SelectAllQsoRows(bool select) override;
  void RepaintArrow() override;

  void RefreshColours() override;

  QWidget* Control(int ctl) const;
  // Where the form posts the view's messages (mode-box click, the right clicks of 486 and
  // 316); null: the mode-box click goes to the view directly and the right clicks do nothing.
  void SetMessageQueue(IMessageQueue* queue) { queue_ = queue; }
  // The colour settings the boxes are coloured by (the rules are EntryFormBoxColours).
  void SetColourSettings(const ColourSettings& colours);
  // The direction arrow's colours (0x00BBGGRR): ordinary and from the call's own locator.
  void SetArrowColours(std::uint32_t ordinary, std::uint32_t exact);
  // The QSO list's background.
  void SetQsoListBackground(std::uint32_t colour);
  // Every control placed for the view's size mode and client size (the size settings are
  // written); run by the start-up, a size change and the entry-form font commands.
  void LayoutForm();
  // "元のWindow Size": the design rectangles again; false when they are already in use (the
  // frame then keeps its size).
  bool RestoreWindowSize();
  // Widths of the QSO list's columns in pixels, in column order (0 keeps a column's width).
  void SetColumnWidths(const std::vector<int>& widths);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QLineEdit* AddEdit(int ctl, bool readOnly);
  QPushButton* AddButton(int ctl, const QString& caption);
  // The label that shows a box's text in colours over the box ("ctl<id>colours").
  QLabel* ColourOverlay(QLineEdit* edit, bool create);
  void PlaceControls(const FormPlacement& placement);
  void ApplyColours(int ctl);
  void ApplyCursors();
  // The style's own text, field and button colours, read once per style: building the style's
  // palette is costly, and a recount may set the status line for every QSO of the log.
  struct StandardColours {
    QColor text, base, button;
  };
  const StandardColours& Standard();

  CEntryView& view_;
  std::map<int, QWidget*> controls_;
  QsoListView* list_ = nullptr;
  DirectionPicture* arrow_ = nullptr;
  KeyboardLayout layout_ = KeyboardLayout::Us;
  QComboBox* operator_ = nullptr;
  IMessageQueue* queue_ = nullptr;
  QObject* tooltipBlocker_ = nullptr;  // on every control while the tooltips are off
  ColourSettings colours_ = DefaultViewSettings().colours;
  std::optional<StandardColours> standard_;
  void Post(unsigned message);
  // The edits that act as buttons (CCallEdit): no edit menu, a right click does what it does.
  static constexpr int kButtonLikeBoxes[] = {kCtlBand,          kCtlMultiBox,       kCtlCount,
                                             kCtlEndTimerField, kCtlPartialFileBox, kCtlSmallBox487,
                                             kCtlSentNumberBox, kCtlRemarkSetBox};
};

}  // namespace qbx
