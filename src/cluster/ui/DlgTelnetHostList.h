// The node list dialog ("Telnet ホスト") of a telnet window's Connect, and the one-node dialog
// ("ホストの新規追加、編集") it adds and edits with. The list is read from nodeMy.txt (else
// node.txt) in the program folder and written to nodeMy.txt after every change.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "cluster/NodeList.h"

class QLineEdit;
class QTreeWidget;

namespace qbx {

class IMessageBox;

class CDlgTelnetHostEdit : public QDialog {
 public:
  // add: the add mode's caption, else the edit mode's. Texts are CP932.
  CDlgTelnetHostEdit(bool add, const ClusterNode& node, QWidget* parent = nullptr);
  // The fields as taken into the list: each cut to 64 bytes, an empty port 23.
  ClusterNode Node() const;
  QLineEdit* Field(int id) const;  // 1140 name, 1141 host, 1142 port, 1143 remarks

 private:
  QLineEdit* name_;
  QLineEdit* host_;
  QLineEdit* port_;
  QLineEdit* remarks_;
};

class CDlgTelnetHostList : public QDialog {
 public:
  // One node edited in the one-node dialog: true on OK with the node changed.
  using NodeEditor = std::function<bool(QWidget* parent, bool add, ClusterNode& node)>;

  // presetName: the node to select (CP932). edit: null runs the one-node dialog.
  CDlgTelnetHostList(std::string folder, IMessageBox& box, std::string presetName, NodeEditor edit = {},
                     QWidget* parent = nullptr);

  // After OK: the chosen node's host and port text (both empty when no row was selected) and
  // its name (the preset when none was).
  const std::string& Host() const { return host_; }
  const std::string& PortText() const { return port_; }
  const std::string& Name() const { return name_; }

  const std::vector<ClusterNode>& Nodes() const { return nodes_; }
  QTreeWidget* List() const { return list_; }
  void SelectRow(int row);

  void OnConnectButton();
  void OnAdd();
  void OnEdit();
  void OnDelete();

 private:
  void Fill();
  void Save();
  int CurrentRow() const;

  std::string folder_;
  IMessageBox& box_;
  NodeEditor edit_;
  std::vector<ClusterNode> nodes_;
  QTreeWidget* list_;
  std::string host_, port_, name_;
};

}  // namespace qbx
