/*
 * Lets the user set the sound file of each message key, working on data_, a copy of the settings
 * handed in. CP932 strings are converted to QString for the fields and back when EditTexts gathers
 * them. accept() puts the fields and switches into data_, while the device choice goes there as it
 * is made. RunVoiceFileSettings reads the settings, runs the dialog and applies data_ after OK.
 * The register button writes at once, so Cancel doesn't undo it.
 */
#include "keying/ui/DlgWavFileSel.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "keying/VoiceKeyer.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

std::string ChooseSoundFile(QWidget* parent) {
  const QString path = QFileDialog::getOpenFileName(
      parent, U("音声ファイル(wav,wmaまたはmp3)を指定してください"), QString(),
      U("audio files(wav,mp3,wma) (*.wav *.mp3 *.wma);;wav Files(*.wav) (*.wav);;MP3 Files(*.mp3) (*.mp3);;"
        "WMA Files(*.wma) (*.wma);;All Files(*.*) (*)"));
  return path.toStdString();
}

}  // namespace

CDlgWavFileSel::CDlgWavFileSel(WavFileSelEnv env, VoiceFileSettingsData data, QWidget* parent)
    : QDialog(parent), env_(std::move(env)), data_(std::move(data)) {
  setWindowTitle(U("WAV/MP3ファイル設定"));
  auto* top = new QVBoxLayout(this);
  play_ = new QCheckBox(U("WAV/MP3再生を行う"), this);
  play_->setChecked(data_.playEnable == 1);
  top->addWidget(play_);
  auto* grid = new QGridLayout;
  for (int i = 0; i < kVoiceKeyCount; ++i) {
    browse_[i] = new QPushButton(QString("F%1").arg(i + 5), this);
    edits_[i] = new QLineEdit(FromCp932(data_.names[static_cast<std::size_t>(i)]), this);
    // This limit counts characters; the byte limits are applied in EditTexts, after the conversion
    // to CP932, where a character can take two bytes.
    edits_[i]->setMaxLength(1024);
    grid->addWidget(browse_[i], i, 0);
    grid->addWidget(edits_[i], i, 1);
    connect(browse_[i], &QPushButton::clicked, this, [this, i] { OnBrowseFile(i); });
  }
  top->addLayout(grid);
  top->addWidget(new QLabel(U("wav/mp3/wmaファイルを再生したくない場合はファイル名を消してください。"), this));
  auto* opRow = new QHBoxLayout;
  operators_ = new QComboBox(this);
  // The common set must stay entry 0, because NamedOperatorSelected() takes any index above 0 as a
  // club operator.
  operators_->addItem(U("個人局"));
  for (const std::string& op : ClubOperators(*env_.ini)) operators_->addItem(FromCp932(op));
  operators_->setCurrentIndex(0);
  register_ = new QPushButton(U("OP毎のファイル名登録"), this);
  opRow->addWidget(operators_);
  opRow->addWidget(register_);
  top->addLayout(opRow);
  opEach_ = new QCheckBox(U("wavファイル再生をOPごと変更する"), this);
  opEach_->setChecked(data_.opEach == 1);
  top->addWidget(opEach_);
  auto* group = new QGroupBox(U("出力サウンドデバイス"), this);
  auto* groupLayout = new QVBoxLayout(group);
  devices_ = new QComboBox(group);
  devices_->addItem("Default");
  for (const std::string& name : env_.outputDevices) devices_->addItem(FromCp932(name));
  // An index beyond the list stands for the default device.
  const int selected = data_.outputDevice + 1;
  // Entry 0 is the default, so a stored index is shifted by one: with two devices, 1 selects entry
  // 2, while 5 gives 6, beyond the three entries, and falls back to 0.
  devices_->setCurrentIndex(selected >= 0 && selected < devices_->count() ? selected : 0);
  groupLayout->addWidget(devices_);
  groupLayout->addWidget(
      new QLabel(U("wavファイルは、任意のサウンドデバイスを指定できます。\nmp3,wmaは、defaultデバイスのみで再生可能です。"), group));
  top->addWidget(group);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(U("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(U("キャンセル"), QDialogButtonBox::RejectRole);
  top->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgWavFileSel::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CDlgWavFileSel::reject);
  connect(play_, &QCheckBox::toggled, this, [this] { OnPlayEnableCheck(); });
  // activated comes from the user's choice and not from setCurrentIndex. It also comes when the
  // same entry is picked again, which reloads that entry's files over the edits.
  connect(operators_, &QComboBox::activated, this, [this] { OnOperatorChange(); });
  connect(register_, &QPushButton::clicked, this, [this] { OnRegisterOperatorFiles(); });
  // Connected after the selection above, so a fallback to the default leaves the stored index in
  // data_ until the user picks another entry.
  connect(devices_, &QComboBox::currentIndexChanged, this, [this](int i) { data_.outputDevice = i - 1; });
  OnPlayEnableCheck();
}

std::string CDlgWavFileSel::Operator() const { return ToCp932(operators_->currentText()); }

std::array<std::string, kVoiceKeyCount> CDlgWavFileSel::EditTexts(std::size_t maxBytes) const {
  std::array<std::string, kVoiceKeyCount> names;
  for (int i = 0; i < kVoiceKeyCount; ++i)
    names[static_cast<std::size_t>(i)] = CutCp932(ToCp932(edits_[i]->text()), maxBytes);
  return names;
}

void CDlgWavFileSel::OnPlayEnableCheck() {
  const bool on = play_->isChecked();
  for (int i = 0; i < kVoiceKeyCount; ++i) {
    browse_[i]->setEnabled(on);
    edits_[i]->setEnabled(on);
  }
  operators_->setEnabled(on);
  register_->setEnabled(on);
  opEach_->setEnabled(on);
  devices_->setEnabled(on);
}

void CDlgWavFileSel::OnOperatorChange() {
  std::array<std::string, kVoiceKeyCount> names;
  if (!NamedOperatorSelected()) names = ReadCommonVoiceFiles(*env_.ini, env_.programFolder);
  else names = LoadOperatorVoiceFiles(env_.programFolder, Operator());
  for (int i = 0; i < kVoiceKeyCount; ++i) edits_[i]->setText(FromCp932(names[static_cast<std::size_t>(i)]));
}

void CDlgWavFileSel::OnRegisterOperatorFiles() {
  if (!NamedOperatorSelected()) {
    // The names are cut to 259 bytes here, against the 1024 that accept() keeps in data_.
    WriteCommonVoiceFiles(*env_.ini, EditTexts(259), 259);
    return;
  }
  RegisterOperatorVoiceFiles(env_.programFolder, Operator(), EditTexts(259), *env_.box);
}

void CDlgWavFileSel::OnBrowseFile(int key) {
  const std::string path = env_.browse ? env_.browse(this) : ChooseSoundFile(this);
  // A cancelled choice keeps the name already in the field.
  if (path.empty()) return;
  edits_[key]->setText(FromCp932(CutCp932(Utf8ToCp932(path), 1024)));
}

void CDlgWavFileSel::accept() {
  if (NamedOperatorSelected()) {
    RegisterOperatorVoiceFiles(env_.programFolder, Operator(), EditTexts(259), *env_.box);
    // The fields hold the operator's own files here and the common ones in the other branch;
    // storeNames tells the two cases apart, as names is filled below in both.
    data_.storeNames = 0;
  } else {
    data_.storeNames = 1;
  }
  data_.opEach = opEach_->isChecked() ? 1 : 0;
  data_.names = EditTexts(1024);
  data_.playEnable = play_->isChecked() ? 1 : 0;
  QDialog::accept();
}

bool RunVoiceFileSettings(WavFileSelEnv env, VoiceKeyer& keyer, QWidget* parent) {
  IniStore& ini = *env.ini;
  // The folder is copied before env is moved into the dialog: the order in which the constructor's
  // arguments are evaluated isn't fixed, so env.programFolder might be read after the move.
  const std::string folder = env.programFolder;
  CDlgWavFileSel dialog(std::move(env), ReadVoiceFileSettings(ini, folder, keyer), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  ApplyVoiceFileSettings(dialog.Data(), ini, keyer);
  return true;
}

}  // namespace qbx
