/*
 * Lets the user keep a list of cluster nodes and choose one to connect to. The list dialog loads
 * the nodes into a vector, shows one tree row per node in the same order, and uses the selected
 * row's number as the index into the vector. Add, edit and delete change the vector first, then
 * rebuild the tree and save. The one-node dialog turns a node into text fields and back, and can
 * be replaced by a callback. Connect copies the chosen node into the result strings, which the
 * caller reads after the dialog closes.
 */
#include "cluster/ui/DlgTelnetHostList.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppStartup.h"
#include "contest/ui/OkCancelButtons.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

// Counted in CP932 bytes, not characters: a double-byte character takes two, so 32 of them fill a
// field.
constexpr std::size_t kEditFieldMax = 64;

}  // namespace

// ---------------------------------------------------------------- one node

CDlgTelnetHostEdit::CDlgTelnetHostEdit(bool add, const ClusterNode& node, QWidget* parent) : QDialog(parent) {
  setWindowTitle(add ? U("ホスト局の新規追加") : U("ホスト局の編集"));
  auto* form = new QFormLayout;
  name_ = new QLineEdit(FromCp932(node.name), this);
  host_ = new QLineEdit(FromCp932(node.host), this);
  // A new node starts with an empty port field, although OnAdd passes a node whose port is already
  // the default.
  port_ = new QLineEdit(add ? QString() : QString::number(node.port), this);
  remarks_ = new QLineEdit(FromCp932(node.remarks), this);
  form->addRow(U("ホスト名"), name_);
  form->addRow(U("ドメイン"), host_);
  form->addRow(U("ポート番号"), port_);
  form->addRow(QString(), new QLabel(U("23の場合は省略可"), this));
  form->addRow(U("備考"), remarks_);
  // With no layout passed, the row comes back unplaced, so that it can be set below the form.
  QHBoxLayout* buttons = AddOkCancelRow(this, nullptr).row;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

QLineEdit* CDlgTelnetHostEdit::Field(int id) const {
  switch (id) {
    case 1140: return name_;
    case 1141: return host_;
    case 1142: return port_;
    case 1143: return remarks_;
    default: return nullptr;
  }
}

ClusterNode CDlgTelnetHostEdit::Node() const {
  ClusterNode node;
  node.name = CutCp932(ToCp932(name_->text()), kEditFieldMax);
  node.host = CutCp932(ToCp932(host_->text()), kEditFieldMax);
  // Trimmed before the test for empty, so a port of blanks also gives the default port.
  const std::string port = CutCp932(ToCp932(port_->text().trimmed()), kEditFieldMax);
  // The typed text is passed on with a colon in front, so 7300 goes in as :7300.
  node.port = port.empty() ? kDefaultTelnetPort : ParseNodePort(":" + port);
  node.remarks = CutCp932(ToCp932(remarks_->text()), kEditFieldMax);
  return node;
}

// ---------------------------------------------------------------- the list

CDlgTelnetHostList::CDlgTelnetHostList(std::string folder, IMessageBox& box, std::string presetName, NodeEditor edit,
                                       QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), box_(box), edit_(std::move(edit)), name_(std::move(presetName)) {
  setWindowTitle(U("Telnet ホスト"));
  list_ = new QTreeWidget(this);
  list_->setColumnCount(4);
  list_->setHeaderLabels({U("Host"), U("Domain"), U("Port"), U("Remarks")});
  list_->setRootIsDecorated(false);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int widths[4] = {60, 120, 45, 60};
  for (int c = 0; c < 4; ++c) list_->setColumnWidth(c, widths[c]);
  // A double click edits the node; connecting takes the button or Enter.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });

  auto* connectButton = new QPushButton(U("接続"), this);
  auto* cancel = new QPushButton(U("キャンセル"), this);
  auto* add = new QPushButton(U("追加"), this);
  auto* change = new QPushButton(U("修正"), this);
  auto* remove = new QPushButton(U("削除"), this);
  connectButton->setDefault(true);
  connect(connectButton, &QPushButton::clicked, this, [this] { OnConnectButton(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
  connect(change, &QPushButton::clicked, this, [this] { OnEdit(); });
  connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add, change, remove}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(connectButton);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(340, 260);

  // A failed read is reported but does not close the dialog: it goes on with whatever nodes_
  // holds, and nodes can still be added.
  const NodeListResult read = ReadNodeList(folder_, nodes_);
  if (!read.ok) box_.Show(read.message, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  Fill();
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    // An empty preset selects nothing, not even a node without a name. With duplicate names the
    // first one wins.
    if (!name_.empty() && nodes_[i].name == name_) {
      SelectRow(static_cast<int>(i));
      break;
    }
  }
  list_->setFocus();
}

// Rebuilds the rows from nodes_ in order, so that row i shows nodes_[i]; the other methods index
// the vector by row and rely on this. Clearing the tree also drops the selection, so a caller that
// wants it kept must select the row again.
void CDlgTelnetHostList::Fill() {
  list_->clear();
  for (const ClusterNode& n : nodes_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, FromCp932(n.name));
    item->setText(1, FromCp932(n.host));
    item->setText(2, QString::number(n.port));
    item->setText(3, FromCp932(n.remarks));
  }
}

void CDlgTelnetHostList::SelectRow(int row) {
  QTreeWidgetItem* item = list_->topLevelItem(row);
  if (!item) return;
  list_->setCurrentItem(item);
  item->setSelected(true);
  list_->scrollToItem(item);
}

// Gives -1 with no selection. Callers test for this before they index nodes_.
int CDlgTelnetHostList::CurrentRow() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return -1;
  return list_->indexOfTopLevelItem(selected.front());
}

void CDlgTelnetHostList::OnConnectButton() {
  const int row = CurrentRow();
  if (row >= 0 && row < static_cast<int>(nodes_.size())) {
    const ClusterNode& n = nodes_[static_cast<std::size_t>(row)];
    host_ = n.host;
    port_ = std::to_string(n.port);
    name_ = n.name;
  } else {
    // Without a row, host and port end up empty while name_ keeps the preset. The dialog is still
    // accepted, so the caller has to check for the empty texts.
    host_.clear();
    port_.clear();
  }
  accept();
}

void CDlgTelnetHostList::OnAdd() {
  ClusterNode node;
  node.port = kDefaultTelnetPort;
  bool ok = false;
  // A callback given to the constructor takes the place of the modal dialog and changes the node
  // directly.
  if (edit_) {
    ok = edit_(this, true, node);
  } else {
    CDlgTelnetHostEdit dlg(true, node, this);
    ok = dlg.exec() == QDialog::Accepted;
    if (ok) node = dlg.Node();
  }
  if (!ok) return;
  nodes_.push_back(node);
  // The new node goes to the end of the list and is not selected.
  Fill();
  Save();
}

void CDlgTelnetHostList::OnEdit() {
  const int row = CurrentRow();
  if (row < 0) {
    box_.Show(J("修正行が選択されていません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Works on a copy, so that cancelling leaves the list entry as it was.
  ClusterNode node = nodes_[static_cast<std::size_t>(row)];
  bool ok = false;
  if (edit_) {
    ok = edit_(this, false, node);
  } else {
    CDlgTelnetHostEdit dlg(false, node, this);
    ok = dlg.exec() == QDialog::Accepted;
    if (ok) node = dlg.Node();
  }
  if (!ok) return;
  nodes_[static_cast<std::size_t>(row)] = node;
  Fill();
  // Fill has dropped the selection; the row number still fits, as an edit does not move the node.
  SelectRow(row);
  Save();
}

void CDlgTelnetHostList::OnDelete() {
  const int row = CurrentRow();
  if (row < 0) {
    box_.Show(J("削除行が選択されていません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  } else if (box_.Show(J("本当に削除していいですか?"), kAppCaption, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    nodes_.erase(nodes_.begin() + row);
    Fill();
  }
  Save();  // in every case: the user's file starts from the list shown
}

void CDlgTelnetHostList::Save() {
  const NodeListResult saved = SaveNodeList(folder_, nodes_);
  // A failed save is reported and not undone: the change stays in nodes_ and in the rows shown,
  // and the next save writes it again.
  if (!saved.ok) box_.Show(saved.message, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qbx
