/*
 * Builds and runs the modal dialogs in which the operator sets the options for HAMLOG or LOGCSW
 * output. Run opens the main dialog on the caller's values and hands back the edited ones after
 * OK. The main and the data import dialog register their widgets by number in a map, and
 * constructor, UpdateEnables and Values look them up again there, so the numbers must agree in all
 * three. The two sub-dialogs open from buttons and their accepted settings go straight to the ini
 * store, so a later Cancel of the main dialog does not take them back.
 */
#include "logio/ui/DlgHamlog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/AppStartup.h"
#include "app/FileDialog.h"
#include "app/ModeCode.h"
#include "contest/OfficialContestName.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

QString Id(int id) { return QString::number(id); }

// Works on a copy of the label's own palette and replaces just the text role, so the other colours
// still follow the style.
void MakeRed(QLabel* label) {
  QPalette red = label->palette();
  red.setColor(QPalette::WindowText, QColor(200, 30, 30));
  label->setPalette(red);
}

// Builds controls named by their numbers into a map.
class Controls {
 public:
  // The map is held by reference, so every widget lands directly in the dialog's own widgets_. The
  // helper itself is needed no longer than the constructor runs.
  Controls(QWidget* owner, std::map<int, QWidget*>& map) : owner_(owner), map_(map) {}
  QCheckBox* Check(QLayout* layout, int id, const char* text, bool on) {
    auto* box = new QCheckBox(U(text), owner_);
    box->setChecked(on);
    return Add(layout, id, box);
  }
  QRadioButton* Radio(QLayout* layout, int id, const char* text, bool on) {
    auto* radio = new QRadioButton(U(text), owner_);
    radio->setChecked(on);
    return Add(layout, id, radio);
  }
  // The limit counts characters of the Unicode text, not CP932 bytes. Because it is set after the
  // text, Qt shortens a longer stored value to fit.
  QLineEdit* Edit(QLayout* layout, int id, const std::string& text, int maxLength) {
    auto* edit = new QLineEdit(FromCp932(text), owner_);
    edit->setMaxLength(maxLength);
    return Add(layout, id, edit);
  }
  QPushButton* Button(QLayout* layout, int id, const char* text) { return Add(layout, id, new QPushButton(U(text), owner_)); }
  QLabel* Label(QLayout* layout, int id, const char* text) { return Add(layout, id, new QLabel(U(text), owner_)); }
  // Numbers must be unique within one dialog: a second widget with the same number would take over
  // the map entry and the first could no longer be found. Adding to a layout also moves the widget
  // under the widget that owns the layout. Radios are exclusive among children of one parent, so
  // this is what keeps each group box a separate choice. With a null layout the caller places the
  // widget.
  template <typename T>
  T* Add(QLayout* layout, int id, T* widget) {
    widget->setObjectName(Id(id));
    map_[id] = widget;
    if (layout) layout->addWidget(widget);
    return widget;
  }

 private:
  QWidget* owner_;
  std::map<int, QWidget*>& map_;
};

// Gives null both for a number that is not in the map and for a widget of another type.
template <typename T>
T* As(const std::map<int, QWidget*>& map, int id) {
  const auto it = map.find(id);
  return it == map.end() ? nullptr : qobject_cast<T*>(it->second);
}

// Connects Cancel alone. Each caller connects OK itself, because the QSL character dialog has to
// check its texts before it may close.
QDialogButtonBox* OkCancel(QDialog* dialog, QLayout* layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return buttons;
}

}  // namespace

// ---- CDlgHamlogQSL ----

CDlgHamlogQSL::CDlgHamlogQSL(const HamlogQslChars& chars, IMessageBox& box, QWidget* parent)
    : QDialog(parent), box_(box) {
  setObjectName("CDlgHamlogQSL");
  setWindowTitle(U("QSL欄の文字設定"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Makes one label and edit pair and returns the edit for its member. The 15 characters allowed
  // here are more than the three named in the hint below, so an entry is judged when OK is
  // pressed, not while typing.
  const auto row = [&](int r, const char* text, int id, const std::string& value) {
    grid->addWidget(new QLabel(U(text), this), r, 0);
    auto* edit = new QLineEdit(FromCp932(value), this);
    edit->setObjectName(Id(id));
    edit->setMaxLength(15);
    grid->addWidget(edit, r, 1);
    return edit;
  };
  nJa_ = row(0, "N (JA局)", 1342, chars.nJa);
  nDx_ = row(1, "N (DX局)", 1345, chars.nDx);
  jJa_ = row(2, "J (JA局)", 1343, chars.jJa);
  jDx_ = row(3, "J (DX局)", 1344, chars.jDx);
  layout->addLayout(grid);
  layout->addWidget(new QLabel(U("３文字以内の半角英数字"), this));
  QDialogButtonBox* buttons = OkCancel(this, layout);
  // OK goes to OnOk instead of accept, otherwise the dialog would close with unchecked texts.
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgHamlogQSL::OnOk);
}

// The four texts are passed by position, so their order must stay in step with HamlogQslChars:
// both N texts first, then both J texts.
HamlogQslChars CDlgHamlogQSL::Values() const {
  return {ToCp932(nJa_->text()), ToCp932(nDx_->text()), ToCp932(jJa_->text()), ToCp932(jDx_->text())};
}

// HamlogQslCharsProblem answers with the message to show, and an empty answer means that the texts
// may be kept. After a message the entries remain as typed, ready to be corrected.
void CDlgHamlogQSL::OnOk() {
  const std::string problem = HamlogQslCharsProblem(Values());
  if (!problem.empty()) {
    box_.Show(problem, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return;  // the dialog stays open
  }
  accept();
}

// ---- CDlgHamlogDataImportSet ----

CDlgHamlogDataImportSet::CDlgHamlogDataImportSet(const HamlogDataImportSettings& s, int qslMode,
                                                 const HamlogDialogServices& services, QWidget* parent)
    : QDialog(parent), services_(services), qslMode_(qslMode), database_(s.database) {
  setObjectName("CDlgHamlogDataImportSet");
  setWindowTitle(U("Hamlogデータ取込設定"));
  Controls c(this, widgets_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(U("HAMLOGログファイル(hdb)"), this));
  auto* dbRow = new QHBoxLayout;
  QLineEdit* db = c.Edit(dbRow, 1215, database_, 260);
  // The path changes through the button alone. Values returns database_ and not this text, so
  // typing here would have no effect.
  db->setReadOnly(true);
  connect(c.Button(dbRow, 1214, "設定"), &QPushButton::clicked, this, &CDlgHamlogDataImportSet::OnChooseDatabase);
  layout->addLayout(dbRow);
  // Each call makes a box with its own layout, so the radios added to it exclude one another but
  // not those of the next box.
  const auto group = [&](const char* title) {
    auto* box = new QGroupBox(U(title), this);
    auto* inner = new QVBoxLayout(box);
    layout->addWidget(box);
    return inner;
  };
  QVBoxLayout* stop = group("検索の停止条件設定");
  // The number compared with s.fmode is the stored value of the choice. A stored value outside 0
  // to 2 checks no radio, and Values then reads the group as 0. The other radio groups of this
  // dialog work the same way.
  c.Radio(stop, 1219, "名前及びコード/QTHが見つかるまで探す", s.fmode == 0);
  c.Radio(stop, 1220, "コード/QTHが見つかったら、名前を探さず停止する", s.fmode == 1);
  c.Radio(stop, 1221, "名前が見つかったら、コード/QTHを探さず停止する", s.fmode == 2);
  QVBoxLayout* judge = group("コード/QTHの判定設定");
  c.Radio(judge, 1222, "コード無、QTH有は、見つからないと判定", s.qthJudge == 0);
  c.Radio(judge, 1223, "コード無、QTH有は、見つかったと判定", s.qthJudge == 1);
  QVBoxLayout* move = group("移動局のコード,QTHのデータ取込");
  c.Radio(move, 1217, "移動エリアが一致した時のみ", s.noMove == 0);
  c.Radio(move, 1218, "移動局は取込まない", s.noMove == 1);
  QVBoxLayout* gl = group("Grid Locatorの取込");
  c.Radio(gl, 1248, "上記移動局のコード取込設定に従う", s.noGl == 0);
  c.Radio(gl, 1249, "GLは取込まない", s.noGl == 1);
  auto* qslBox = new QGroupBox(U("QSL欄１文字目の設定 追加条件"), this);
  c.Add(nullptr, 1260, qslBox);
  auto* qsl = new QVBoxLayout(qslBox);
  layout->addWidget(qslBox);
  c.Radio(qsl, 1969,
          "過去同一バンド・モードでQSO済なら\"N\"にする。他のバンド・モード\nのQSOもしくは初QSOは\"J\"にする "
          "(QSLの受領・未受領に関係なく)",
          s.qslNset == 0);
  c.Radio(qsl, 1478, "過去同一バンド・モードのQSL受領済の場合のみQSL欄を\"N\"にする", s.qslNset == 1);
  c.Radio(qsl, 1479, "過去データの最新QSOのQSL欄を入れる (データ無ければ\"J\")", s.qslNset == 2);
  c.Check(qsl, 1188, "移動局なら\"J\"にする (優先)", s.qslMobileJset == 1);
  c.Check(qsl, 1189, "QSL未受領の判定条件 (QSL欄3文字目)", s.qslJset == 1);
  auto* noReceive = new QHBoxLayout;
  noReceive->addWidget(new QLabel(U("未受領判定文字"), this));
  c.Label(noReceive, 1570, "空白");
  // The three fields get the numbers 1567 to 1569, in the order of s.noReceive. UpdateEnables and
  // Values count through them in the same way.
  for (int i = 0; i < 3; ++i) c.Edit(noReceive, 1567 + i, s.noReceive[i], 1);
  qsl->addLayout(noReceive);
  c.Check(qsl, 1190, "但し、QSL欄1文字目が以下のいずれかなら\"N\"にしないで、\nそのHAMLOG過去データの文字にする",
          s.qslNExclude == 1);
  auto* exclude = new QHBoxLayout;
  // The six fields get the numbers 1572 to 1577, in the order of s.excludeChars.
  for (int i = 0; i < 6; ++i) c.Edit(exclude, 1572 + i, s.excludeChars[i], 1);
  qsl->addLayout(exclude);
  c.Check(qsl, 926, "HAMLOGの過去データの最新データが\"N\"なら\"J\"にする", s.nToJ == 1);
  MakeRed(c.Label(layout, 1216,
                  "本機能を使用するためには、Hamlog50.dllファイルが必要です。\nHamlogのフォルダーからQuelbrixの"
                  "フォルダーにコピーしてください。"));
  QDialogButtonBox* buttons = OkCancel(this, layout);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // These are the buttons on which other controls depend. They are connected after all widgets
  // exist, because UpdateEnables looks up numbers that must already be in the map. Changing a
  // radio toggles two buttons and so runs the update twice, which is harmless as it works
  // everything out anew from the current checks.
  for (int id : {1969, 1478, 1479, 1189, 1190})
    connect(qobject_cast<QAbstractButton*>(W(id)), &QAbstractButton::toggled, this, [this] { UpdateEnables(); });
  UpdateEnables();
}

// W throws for a number that was never registered, while a registered widget that is no button
// counts as unchecked.
bool CDlgHamlogDataImportSet::Checked(int id) const {
  auto* b = qobject_cast<QAbstractButton*>(W(id));
  return b != nullptr && b->isChecked();
}

// Nothing in the QSL part can be used unless the output dialog decides the QSL column from past
// data (qslMode_ 2). In that mode, choice 1478 gives nset 1 and opens 1189, 1190 and 926; 1479
// gives nset 2 and opens 926 alone; 1969 gives nset 0 and opens none of them. Greyed controls keep
// their checks and texts.
void CDlgHamlogDataImportSet::UpdateEnables() {
  const bool refer = qslMode_ == 2;
  const int nset = Checked(1478) ? 1 : Checked(1479) ? 2 : 0;
  for (int id : {1969, 1478, 1479, 1188}) W(id)->setEnabled(refer);
  W(1189)->setEnabled(refer && nset == 1);
  W(1190)->setEnabled(refer && nset == 1);
  W(926)->setEnabled(refer && nset != 0);
  // The characters need one condition more than their check box 1189: it must be checked too. The
  // six exclusion fields below depend on 1190 in the same way.
  for (int i = 0; i < 3; ++i) W(1567 + i)->setEnabled(refer && nset == 1 && Checked(1189));
  const bool exclude = refer ? (nset == 1 && Checked(1190)) : false;
  for (int i = 0; i < 6; ++i) W(1572 + i)->setEnabled(exclude);
}

// Reads greyed controls as well, so settings that do not apply in the present QSL mode are
// returned unchanged instead of being lost.
HamlogDataImportSettings CDlgHamlogDataImportSet::Values() const {
  HamlogDataImportSettings s;
  s.database = database_;
  s.fmode = Checked(1220) ? 1 : Checked(1221) ? 2 : 0;
  s.qthJudge = Checked(1223) ? 1 : 0;
  s.noMove = Checked(1218) ? 1 : 0;
  s.noGl = Checked(1249) ? 1 : 0;
  s.qslNset = Checked(1478) ? 1 : Checked(1479) ? 2 : 0;
  s.qslMobileJset = Checked(1188) ? 1 : 0;
  s.qslJset = Checked(1189) ? 1 : 0;
  // At most one CP932 byte is kept per field. An empty field gives an empty string, since substr
  // at position 0 is valid on an empty text.
  for (int i = 0; i < 3; ++i) s.noReceive[i] = ToCp932(qobject_cast<QLineEdit*>(W(1567 + i))->text()).substr(0, 1);
  s.qslNExclude = Checked(1190) ? 1 : 0;
  for (int i = 0; i < 6; ++i) s.excludeChars[i] = ToCp932(qobject_cast<QLineEdit*>(W(1572 + i))->text()).substr(0, 1);
  s.nToJ = Checked(926) ? 1 : 0;
  return s;
}

// The chosen path and its folder are written to the ini store here, before OK, so cancelling this
// dialog does not undo them. Without a file dialog or an ini store the button does nothing.
void CDlgHamlogDataImportSet::OnChooseDatabase() {
  if (services_.files == nullptr || services_.ini == nullptr) return;
  FileDialogRequest request;
  request.save = false;
  request.title = J("Hamlogのhdbファイルを指定してください");
  request.defaultExt = "hamlog hdb";
  request.filter = "Hamlog hdb file(*.hdb)|hamlog.hdb|All Files(*.*)|*.*||";
  // This is the folder that the last successful choice stored below, so the file dialog starts
  // where the operator was before.
  request.initialFolder = ReadPathSetting(*services_.ini, "Fpath", "HamlogHDB");
  request.proposedName = "*.hdb";
  const std::optional<std::string> path = services_.files->Ask(request);
  // A cancelled, empty or overlong choice leaves the old database in place without a message. The
  // length is counted in UTF-8 bytes: 87 kana of three bytes each make 261 and are refused.
  if (!path || path->empty() || path->size() > 260) return;
  // The file dialog delivers UTF-8. The member is kept in CP932 like the other setting texts,
  // while the ini calls and the edit field take the UTF-8 form.
  database_ = Utf8ToCp932(*path);
  WritePathSetting(*services_.ini, "Hamlog", "DataImportHDB", *path);
  std::string folder = FolderOf(*path);
  // The stored folder ends in a slash: "/logs" becomes "/logs/", "/logs/" stays as it is, and an
  // empty folder stays empty.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  WritePathSetting(*services_.ini, "Fpath", "HamlogHDB", folder);
  qobject_cast<QLineEdit*>(W(1215))->setText(QString::fromStdString(*path));
}

// ---- CDlgHamlog ----

CDlgHamlog::CDlgHamlog(const HamlogDialogSwitches& switches, const HamlogDialogValues& v,
                       const HamlogDialogServices& services, QWidget* parent)
    : QDialog(parent), switches_(switches), values_(v), services_(services) {
  // Both forms build the same full set of controls. What a form does not use is disabled later and
  // not left out, so Values can read every number without asking which form is shown.
  setObjectName("CDlgHamlog");
  setWindowTitle(U(switches.hamlogForm ? "Hamlog用データ設定" : "LOGCSW用データ設定"));
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  auto* page = new QWidget(scroll);
  auto* layout = new QVBoxLayout(page);
  scroll->setWidget(page);
  // The page scrolls inside the outer layout. OK and Cancel are added to the outer layout itself,
  // so they stay visible on a low screen.
  outer->addWidget(scroll);
  Controls c(page, widgets_);
  // The second argument says where the box goes, which allows a box inside another: the box with
  // the N conditions sits inside the QSL box. The box is returned next to its layout for callers
  // that keep or register it.
  const auto group = [&](const QString& title, QBoxLayout* into) {
    auto* box = new QGroupBox(title, page);
    auto* inner = new QVBoxLayout(box);
    into->addWidget(box);
    return std::pair{box, inner};
  };

  // Remarks.
  auto [r1Box, r1] = group(U(switches.hamlogForm ? "Remarks 1 の設定" : "Remarksコメント"), layout);
  rem1Group_ = r1Box;
  c.Edit(r1, 346, v.rem1, 99);
  c.Check(r1, 925, "送信ナンバー記録", v.rem1Sent);
  c.Check(r1, 927, "受信ナンバー記録", v.rem1Rcvd);
  auto [r2Box, r2] = group(U(switches.hamlogForm ? "Remarks 2 の設定" : "備考欄"), layout);
  rem2Group_ = r2Box;
  c.Edit(r2, 347, v.rem2, 99);
  c.Check(r2, 928, "送信ナンバー記録", v.rem2Sent);
  c.Check(r2, 929, "受信ナンバー記録", v.rem2Rcvd);
  c.Check(r2, 930, "QUELBRIXの備考を取り込む", v.remIn == 1);
  auto [orderBox, order] = group(U("Remarks1,2へのデータ出力順序"), layout);
  c.Radio(order, 1191, "備→送→受", v.outOrder == 0);
  c.Radio(order, 1192, "送→受→備", v.outOrder == 1);
  c.Radio(order, 1193, "受→送→備", v.outOrder == 2);
  c.Check(layout, 1188, "RSTを削除", v.delRst == 1);
  auto [nameBox, name] = group(U("コンテスト名追加"), layout);
  connect(c.Button(name, 1751, "ｺﾝﾃｽﾄ名取得"), &QPushButton::clicked, this, &CDlgHamlog::OnContestName);
  c.Radio(name, 1752, "Rem1へ追加", v.cnameRem1 == 0);
  c.Radio(name, 1753, "Rem2へ追加", v.cnameRem1 == 1);
  c.Check(name, 1754, "%で囲む", v.cnamePercent == 1);

  // Code column.
  auto [codeBox, code] =
      group(U("Code欄の手動設定 (全市全郡、6m&down/Field dayの2.4GHz以上は自動抽出)"), layout);
  c.Check(code, 988, "RSTを除く受信ナンバーを記録", v.codeFromRcvd);
  c.Check(code, 994, "4文字以上の時のみ記録", v.codeMin4);
  // The position in these lists is the value of codeCut, so the texts and the numbers must stay in
  // the same order. The number 995 comes last and stands for value 5. Values repeats the number
  // list and must be changed together with this one.
  const char* cuts[] = {"全文字", "右1文字を削除", "右2文字を削除", "右3文字を削除", "左3文字を削除", "数字以外を削除"};
  const int cutIds[] = {989, 990, 991, 992, 993, 995};
  auto* cutWidget = new QWidget(page);
  auto* cutLayout = new QGridLayout(cutWidget);
  for (int i = 0; i < 6; ++i) {
    // The radio is created without a layout and placed in rows of three: index 4 goes to row 1,
    // column 1.
    auto* radio = c.Radio(nullptr, cutIds[i], cuts[i], v.codeCut == i);
    cutLayout->addWidget(radio, i / 3, i % 3);
  }
  code->addWidget(cutWidget);
  c.Check(code, 1003, "移動局の場合のみ記録", v.codePortableOnly);
  c.Check(code, 1004, "JA8の移動は01と記録", v.ja8As01);

  // Time.
  auto [timeBox, time] = group(U("時間選択"), layout);
  c.Radio(time, 831, "JST", v.timeSel == 0);
  c.Radio(time, 832, "UTC", v.timeSel == 1);
  c.Radio(time, 833, "JA:JST\nDX:UTC", v.timeSel == 2);

  // QSL.
  auto [qslBox, qsl] = group(U("QSL欄 1文字目"), layout);
  c.Radio(qsl, 996, "J", v.qslSel == 0);
  c.Radio(qsl, 997, "N", v.qslSel == 1);
  c.Radio(qsl, 998, "HAMLOG過去データを参照して決定", v.qslSel == 2);
  auto [nBox, n] = group(U("Nにする (最優先)"), qsl);
  c.Check(n, 1566, "備考にNoQSLあり", v.noQslN == 1);
  c.Check(n, 1567, "NoQSL.txtにある局", v.findNoQslStation == 1);
  c.Check(qsl, 1568, "備考にQSLまたはJARLがあればJにする", v.qslJIfRem == 1);
  auto* jnRow = new QHBoxLayout;
  c.Check(jnRow, 1343, "J,Nを別文字に置換", v.qslJnChange == 1);
  connect(c.Button(jnRow, 1344, "置換文字設定"), &QPushButton::clicked, this, &CDlgHamlog::OnQslChars);
  qsl->addLayout(jnRow);

  // DX stations, reports, modes.
  c.Check(layout, 1000, "DX局はCode欄にEntity Codeを入れる", v.dxCode == 1);
  c.Check(layout, 1001, "DX局はQTH欄にEntity名を入れる", v.dxQth == 1);
  c.Check(layout, 1676, "RSTの無いコンテストは59/599を追加する", v.add599NoRst == 1);
  c.Check(layout, 1652, "QTC onlyは出力しない", v.noQtcOnly == 1);
  c.Check(layout, 1005, "デジタルモードに速度を入れる", v.digiSpeed == 1);
  auto* modeRow = new QHBoxLayout;
  c.Check(modeRow, 999, "モードを強制的に変更する", v.forceMode);
  auto* modes = c.Add(modeRow, 1808, new QComboBox(page));
  modes->addItem(U("全モード"));
  // The entry for all modes takes index 0, so a mode code sits one place further down: code 3 is
  // at index 4 and code 25 at index 26.
  for (ModeCode m = 0; m <= 25; ++m) modes->addItem(FromCp932(ModeText(m)));
  // An index outside 0 to 26, such as -1 or 27, falls back to all modes.
  modes->setCurrentIndex(v.forceModeList >= 0 && v.forceModeList <= 26 ? v.forceModeList : 0);
  c.Label(modeRow, 1054, "出力モード");
  c.Edit(modeRow, 1053, v.forcedMode, 31);
  layout->addLayout(modeRow);

  // Past data.
  auto* importRow = new QHBoxLayout;
  c.Check(importRow, 1002, "HAMLOGのログデータからQRA,QTH取込む", v.dataImport == 1);
  connect(c.Button(importRow, 1213, "HAMLOGデータ取込設定"), &QPushButton::clicked, this, &CDlgHamlog::OnDataImportSet);
  layout->addLayout(importRow);
  c.Check(layout, 1659, "受信ナンバーよりHAMLOG優先", v.hamlogPriority == 1);
  MakeRed(c.Label(layout, 1245, "Turbo HAMLOGを終了してからOKボタンを押してください"));
  auto [extBox, ext] = group(U("ファイル拡張子"), layout);
  c.Radio(ext, 1189, "TXT", v.extCsv == 0);
  c.Radio(ext, 1190, "CSV", v.extCsv == 1);
  auto [chkBox, chk] = group(U("チェックボックス指定"), layout);
  c.Check(chk, 1787, "1", v.chkBox1 == 1);
  c.Check(chk, 1788, "2", v.chkBox2 == 1);
  c.Check(chk, 1789, "CQ欄", v.chkBoxCq == 1);
  c.Check(layout, 1874, "選択行のみ出力", v.selectedOnly);

  // LOGCSW portable information.
  auto [placeBox, place] = group(U("LOGCSW 移動地情報"), layout);
  // The box is registered under its own number so that UpdateEnables can grey it together with its
  // labels and fields.
  c.Add(nullptr, 1032, placeBox);
  auto* placeGrid = new QGridLayout;
  const char* placeLabels[] = {"場所", "エリア", "No."};
  const std::string* placeValues[] = {&v.place, &v.area, &v.number};
  for (int i = 0; i < 3; ++i) {
    placeGrid->addWidget(c.Label(nullptr, 1033 + i, placeLabels[i]), i, 0);
    placeGrid->addWidget(c.Edit(nullptr, 1029 + i, *placeValues[i], 54), i, 1);
  }
  place->addLayout(placeGrid);

  QDialogButtonBox* buttons = OkCancel(this, outer);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  // The switches that fix values, then the enables.
  if (!switches.hamlogForm || !switches.v5Options) As<QCheckBox>(widgets_, 1002)->setChecked(false);
  // Each of these buttons decides whether other controls can be used. A new control with
  // dependents must be added here as well as in UpdateEnables.
  for (int id : {999, 1003, 1343, 1002, 996, 997, 998})
    connect(qobject_cast<QAbstractButton*>(widgets_[id]), &QAbstractButton::toggled, this, [this] { UpdateEnables(); });
  UpdateEnables();
  // The width is fixed; the height may shrink (the page then scrolls) up to the full height.
  const QSize full = sizeHint();
  setMinimumWidth(full.width());
  setMaximumWidth(full.width());
}

// Returns null for an unknown number, unlike W of the import dialog, which throws. Values uses the
// edits and the mode list without a null check, so their numbers must stay registered.
QWidget* CDlgHamlog::Control(int id) const {
  const auto it = widgets_.find(id);
  return it == widgets_.end() ? nullptr : it->second;
}

bool CDlgHamlog::Checked(int id) const {
  auto* b = qobject_cast<QAbstractButton*>(Control(id));
  return b != nullptr && b->isChecked();
}

// Gives 0 for J, 1 for N and 2 for past data. J is also the answer when none of the three is
// checked.
int CDlgHamlog::QslMode() const { return Checked(997) ? 1 : Checked(998) ? 2 : 0; }

// Derives every state from the fixed switches and the current checks. No number is in two lists,
// so the order of the calls does not matter. Enabling a widget emits no toggled signal, so the
// method cannot call itself again.
void CDlgHamlog::UpdateEnables() {
  const auto enable = [this](std::initializer_list<int> ids, bool on) {
    for (int id : ids)
      if (QWidget* w = Control(id)) w->setEnabled(on);
  };
  const bool form = switches_.hamlogForm;
  const bool v5 = form && switches_.v5Options;
  enable({1029, 1030, 1031, 1032, 1033, 1034, 1035}, !form);
  enable({1002, 1213, 1003, 1343, 1874}, v5);
  // A dependent control needs the condition of its parent as well. Otherwise a check left on a
  // greyed 1003 would still open 1004.
  enable({1004}, v5 && Checked(1003));
  enable({1344}, v5 && Checked(1343));
  enable({1245, 1659}, v5 && Checked(1002));
  // The mixed choice of JST for JA and UTC for DX needs the Hamlog form too, while plain JST and
  // UTC need just the time switch.
  enable({833}, form && switches_.timeSelectable);
  enable({831, 832}, switches_.timeSelectable);
  enable({998}, v5);
  const bool forced = Checked(999);
  enable({1053, 1054, 1808}, forced);
  const int mode = QslMode();
  enable({996}, true);
  enable({997}, !switches_.jOnly);
  // Conditions that force N make no sense when N is already chosen, and the one that forces J none
  // when J is. With past data, mode 2, all three can be used unless the switch allows J alone.
  enable({1566, 1567}, !switches_.jOnly && mode != 1);
  enable({1568}, !switches_.jOnly && mode != 0);
}

// Starts from the stored values, so fields without a control here survive, among them the four
// that OnDataImportSet updates. Greyed controls are read like the others.
HamlogDialogValues CDlgHamlog::Values() const {
  HamlogDialogValues v = values_;
  const auto text = [this](int id) { return ToCp932(qobject_cast<QLineEdit*>(Control(id))->text()); };
  const auto on = [this](int id) { return Checked(id) ? 1 : 0; };
  v.rem1 = text(346);
  v.rem2 = text(347);
  v.rem1Sent = Checked(925);
  v.rem1Rcvd = Checked(927);
  v.rem2Sent = Checked(928);
  v.rem2Rcvd = Checked(929);
  v.remIn = on(930);
  v.outOrder = Checked(1192) ? 1 : Checked(1193) ? 2 : 0;
  v.delRst = on(1188);
  v.codeFromRcvd = Checked(988);
  v.codeMin4 = Checked(994);
  const int cutIds[] = {989, 990, 991, 992, 993, 995};
  // With no radio checked, codeCut keeps its stored value, whereas the other radio groups fall
  // back to a fixed one.
  for (int i = 0; i < 6; ++i)
    if (Checked(cutIds[i])) v.codeCut = i;
  v.codePortableOnly = Checked(1003);
  v.ja8As01 = Checked(1004);
  v.timeSel = Checked(832) ? 1 : Checked(833) ? 2 : 0;
  v.qslSel = QslMode();
  v.noQslN = on(1566);
  v.findNoQslStation = on(1567);
  v.qslJIfRem = on(1568);
  v.qslJnChange = on(1343);
  v.dxCode = on(1000);
  v.dxQth = on(1001);
  v.add599NoRst = on(1676);
  v.noQtcOnly = on(1652);
  v.digiSpeed = on(1005);
  v.forceMode = Checked(999);
  v.forceModeList = qobject_cast<QComboBox*>(Control(1808))->currentIndex();
  v.forcedMode = text(1053);
  v.dataImport = on(1002);
  v.hamlogPriority = on(1659);
  // Tests the TXT radio, so CSV is the result when neither is checked.
  v.extCsv = Checked(1189) ? 0 : 1;
  v.cnameRem1 = Checked(1753) ? 1 : 0;
  v.cnamePercent = on(1754);
  v.chkBox1 = on(1787);
  v.chkBox2 = on(1788);
  v.chkBoxCq = on(1789);
  v.selectedOnly = Checked(1874);
  v.place = text(1029);
  v.area = text(1030);
  v.number = text(1031);
  return v;
}

// Does nothing without an ini store or when the lookup finds no name. A single name is taken
// directly; the chooser runs for two or more.
void CDlgHamlog::OnContestName() {
  if (services_.ini == nullptr) return;
  std::vector<std::string> names;
  const int contest = services_.contest ? services_.contest() : 0;
  if (LookupOfficialContestName(services_.programFolder, contest, *services_.ini, names) == 0 || names.empty()) return;
  std::string chosen = names[0];
  if (names.size() > 1 && services_.chooseName) {
    const int index = services_.chooseName(names);
    // An index outside the list, such as -1, leaves the first name chosen.
    if (index >= 0 && static_cast<std::size_t>(index) < names.size()) chosen = names[static_cast<std::size_t>(index)];
  }
  // Must come before the percent signs are added, so that the plain name is kept.
  if (services_.keepOfficialName) services_.keepOfficialName(chosen);
  if (Checked(1754)) chosen = "%" + chosen + "%";
  auto* target = qobject_cast<QLineEdit*>(Control(Checked(1753) ? 347 : 346));
  const std::string old = ToCp932(target->text());
  // A name is appended after a space: "TEST" and "%ABC%" give "TEST %ABC%". The edit cuts the
  // result at its limit of 99 characters.
  target->setText(FromCp932(old.empty() ? chosen : old + " " + chosen));
}

// Loads the settings afresh from the ini store each time, so a second opening shows what the first
// one saved. The QSL choice passed along is the one now on screen, even if it is not yet
// confirmed.
void CDlgHamlog::OnDataImportSet() {
  if (services_.ini == nullptr) return;
  HamlogDataImportSettings s = LoadHamlogDataImportSettings(*services_.ini);
  CDlgHamlogDataImportSet dialog(s, QslMode(), services_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  s = dialog.Values();
  SaveHamlogDataImportSettings(*services_.ini, s);
  // These four are also fields of the output values, and without the copy Values would return the
  // old ones. The remaining settings are saved to the ini store alone.
  values_.fmode = s.fmode;
  values_.qthJudge = s.qthJudge;
  values_.noMove = s.noMove;
  values_.noGl = s.noGl;
}

// The message box is needed as well as the ini store, because the sub-dialog takes it by reference
// for its error message.
void CDlgHamlog::OnQslChars() {
  if (services_.ini == nullptr || services_.box == nullptr) return;
  CDlgHamlogQSL dialog(LoadHamlogQslChars(*services_.ini), *services_.box, this);
  if (dialog.exec() != QDialog::Accepted) return;
  SaveHamlogQslChars(*services_.ini, dialog.Values());
}

// On Cancel the caller's values stay untouched.
bool QtHamlogOutputDialog::Run(const HamlogDialogSwitches& switches, HamlogDialogValues& values) {
  CDlgHamlog dialog(switches, values, services_, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  values = dialog.Values();
  return true;
}

}  // namespace qbx
