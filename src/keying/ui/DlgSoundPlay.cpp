/*
 * Builds the voice-memo window and passes its buttons and keys on to the SoundMemo and the
 * callbacks in the services. The constructor loads the stored settings before it connects the
 * handlers that write them back, and registers the window with the memo as its last step. From
 * then on range, position and level arrive through the ISoundMemoWindow methods and end in the two
 * progress bars. The constructor uses the memo and ini pointers unchecked, so both must be set.
 */
#include "keying/ui/DlgSoundPlay.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <algorithm>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

CDlgSoundPlay::CDlgSoundPlay(ChildWindows* windows, const ChildWindowRequest& request, SoundPlayServices services)
    : ReportingChildWindow(nullptr, Qt::Tool), windows_(windows), s_(std::move(services)) {
  setWindowTitle(U("音声メモ"));
  auto* grid = new QGridLayout(this);
  const char* playTexts[3] = {"30秒前から", "15秒前から", "10秒前から"};
  // Seconds into a 30-second memo, in the order of playTexts: the button for the last 10 seconds
  // passes 20, as 30 - 20 = 10.
  const int starts[3] = {0, 15, 20};
  for (int i = 0; i < 3; ++i) {
    play_[i] = new QPushButton(U(playTexts[i]), this);
    grid->addWidget(play_[i], 0, i);
    connect(play_[i], &QPushButton::clicked, this, [this, start = starts[i]] { OnPlay(start); });
  }
  stop_ = new QPushButton(U("停止"), this);
  pause_ = new QPushButton(U("ポーズ"), this);
  record_ = new QPushButton(U("録音"), this);
  grid->addWidget(stop_, 1, 0);
  grid->addWidget(pause_, 1, 1);
  grid->addWidget(record_, 1, 2);
  previous_ = new QCheckBox(U("１回前のデータ再生"), this);
  speedOn_ = new QCheckBox(U("速度変更"), this);
  filterOn_ = new QCheckBox(U("Filter"), this);
  speed_ = new QSpinBox(this);
  speed_->setRange(50, 200);
  filter_ = new QSpinBox(this);
  filter_->setRange(0, 64);
  grid->addWidget(previous_, 2, 0, 1, 3);
  grid->addWidget(speedOn_, 3, 0, 1, 2);
  grid->addWidget(speed_, 3, 2);
  grid->addWidget(filterOn_, 4, 0, 1, 2);
  grid->addWidget(filter_, 4, 2);
  level_ = new QProgressBar(this);
  level_->setOrientation(Qt::Vertical);
  level_->setRange(0, 16384);
  level_->setTextVisible(false);
  level_->setToolTip(U("Line In/Mic入力レベル"));
  grid->addWidget(level_, 0, 3, 5, 1);
  position_ = new QProgressBar(this);
  // A range of 0 to 0 would turn the bar into Qt's moving busy indicator, so the empty bar runs
  // from 0 to 1.
  position_->setRange(0, 1);
  position_->setValue(0);
  position_->setTextVisible(false);
  position_->setToolTip(U("再生状況"));
  grid->addWidget(position_, 5, 0, 1, 4);
  mute_ = new QCheckBox(U("LineIn/Micをスピーカ出力しない"), this);
  grid->addWidget(mute_, 6, 0, 1, 4);

  IniStore& ini = *s_.ini;
  speed_->setValue(std::clamp(ReadIntSetting(ini, "SOUND", "playspeed"), 50, 200));
  filter_->setValue(std::clamp(ReadIntSetting(ini, "SOUND", "filterstep"), 0, 64));
  mute_->setChecked(ReadIntSetting(ini, "SOUND", "LineInMute") == 1);
  // This platform has no mixer to mute the inputs with.
  mute_->setEnabled(false);
  EnableRecordButton(s_.recordingOn && s_.recordingOn());

  connect(stop_, &QPushButton::clicked, this, [this] {
    s_.memo->StopSoundMemo();
    pause_->setText(U("ポーズ"));
    RefreshTips();
  });
  connect(pause_, &QPushButton::clicked, this, [this] {
    s_.memo->ToggleSoundMemoPause();
    // The label follows the state the memo reports after the toggle, so it stays right if the
    // toggle changed nothing.
    pause_->setText(s_.memo->Paused() ? U("再開") : U("ポーズ"));
    RefreshTips();
  });
  connect(record_, &QPushButton::clicked, this, [this] {
    if (s_.takeMemoKey) s_.takeMemoKey();
  });
  connect(speed_, &QSpinBox::valueChanged, this, [this](int v) {
    WriteIntSetting(*s_.ini, "SOUND", "playspeed", v);
    RefreshTips();
  });
  connect(filter_, &QSpinBox::valueChanged, this,
          [this](int v) { WriteIntSetting(*s_.ini, "SOUND", "filterstep", std::clamp(v, 0, 64)); });
  connect(mute_, &QCheckBox::toggled, this, [this](bool on) {
    if (s_.muteInputs) s_.muteInputs(on ? 1 : 0);
    WriteIntSetting(*s_.ini, "SOUND", "LineInMute", on ? 1 : 0);
  });
  RefreshTips();
  resize(190 * 2, 152 * 2);
  PlaceChildWindow(this, request.rect, false, ReadIntSetting(ini, "Settings", "WindowAutoFit") == 1);
  s_.memo->SetWindow(this);
}

CDlgSoundPlay::~CDlgSoundPlay() { ReportDestroyed(); }

// reported_ lets the report go out once, even if an explicit call comes before the destructor's.
// The memo's window is cleared only while it is still this one, since another may have registered
// meanwhile. After Detach() windows_ is null and gets no report.
void CDlgSoundPlay::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (s_.memo && s_.memo->Window() == this) s_.memo->SetWindow(nullptr);
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kSoundPlay, 0, WindowRectOf(this), isMinimized());
}

void CDlgSoundPlay::RefreshTips() {
  play_[0]->setToolTip(U("30秒前から再生"));
  play_[1]->setToolTip(U("15秒前から再生"));
  play_[2]->setToolTip(U("10秒前から再生"));
  stop_->setToolTip(U("停止"));
  pause_->setToolTip(s_.memo->Paused() ? U("再生続行") : U("一時停止"));
  record_->setToolTip(U("30秒前に遡って録音"));
  previous_->setToolTip(U("１回前のデータを再生"));
  speedOn_->setToolTip(U("%1%の速度で再生").arg(speed_->value()));
  filterOn_->setToolTip(U("filterをかけて再生"));
}

void CDlgSoundPlay::OnPlay(int startValue) {
  const int filter = filterOn_->isChecked() ? std::clamp(filter_->value(), 0, 64) : 0;
  // The third argument is inverted: 0 for the changed speed, 1 for the normal one. The percentage
  // isn't passed; changes to it go to playspeed in the settings.
  s_.memo->PlaySoundMemo(startValue, previous_->isChecked() ? 1 : 0, speedOn_->isChecked() ? 0 : 1, filter);
  pause_->setText(U("ポーズ"));
  RefreshTips();
}

void CDlgSoundPlay::SetRange(std::int64_t startByte, std::int64_t endByte) {
  // Both ends are cut to units of 1000 bytes before subtracting: 1500 to 4200 gives 4 - 1 = 3. An
  // end before the start counts as 0, and the maximum then becomes 1.
  const auto range = static_cast<int>(std::max<std::int64_t>(0, endByte / 1000 - startByte / 1000));
  position_->setRange(0, std::max(1, range));
  position_->setValue(0);
}

void CDlgSoundPlay::ResetPosition() { position_->setValue(0); }

void CDlgSoundPlay::ShowPosition(std::int64_t bytes) {
  // QProgressBar ignores a value outside its range, so a position past the end is cut to the
  // maximum to let the bar fill. The comparison is made in 64 bits, before the narrowing to int.
  position_->setValue(static_cast<int>(std::min<std::int64_t>(bytes / 1000, position_->maximum())));
}

// Negative levels count by their size, and larger ones are held at full scale: -20000 shows as
// 16384.
void CDlgSoundPlay::ShowLevel(int level) { level_->setValue(std::clamp(std::abs(level), 0, 16384)); }

void CDlgSoundPlay::EnableRecordButton(bool on) { record_->setEnabled(on); }

void CDlgSoundPlay::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return;  // swallowed
    case Qt::Key_Escape: s_.memo->StopSoundMemo(); return;
    case Qt::Key_F2:
      // Ctrl+F2 without a playMemoKey does nothing; it doesn't fall back to taking a memo.
      if (event->modifiers() & Qt::ControlModifier) {
        if (s_.playMemoKey) s_.playMemoKey();
      } else if (s_.takeMemoKey) {
        s_.takeMemoKey();
      }
      return;
    default: ReportingChildWindow::keyPressEvent(event);
  }
}

// The close box hides the window; the view then writes [Window] SoundPlay = 0 at shut-down.
void CDlgSoundPlay::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kSoundPlay, 0);
  // Ignoring the event keeps Qt from closing the window, so the object lives on, hidden and still
  // registered with the memo.
  event->ignore();
  hide();
}

}  // namespace qbx
