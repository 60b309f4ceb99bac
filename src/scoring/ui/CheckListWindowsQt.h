// The check-list windows on the common frame: zone (CDlgWW), JA3 VHF (CDlgJa3vhf), Tokyo
// (CDlgTokyo), JA0 VHF (CDlgJa0vhf), the list with points (CDlgUserTestPoint) and the worked
// countries (CDlgDxcc). Each has its keys, its slot, its popup and its paint model; the windows
// on a list file say once per opening that it is missing.
#pragma once

#include "scoring/ui/MultiListWindowQt.h"
#include "scoring/windows/DxccWindowModel.h"
#include "scoring/windows/JccWindowModel.h"

namespace qbx {

class DlgWW : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgWW(IMultiWindowHost& host);

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry&) override { return 0; }
  void resizeEvent(QResizeEvent* event) override;
};

class DlgJa3vhf : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgJa3vhf(IMultiWindowHost& host);

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry&) override { return 0; }
};

class DlgTokyo : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgTokyo(IMultiWindowHost& host);
  std::string ListPath() const override { return path_; }

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry& geo) override;
  const char* MissingListText() const override { return "Tokyo fileが開けません"; }

 private:
  std::string path_;
};

class DlgJa0vhf : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgJa0vhf(IMultiWindowHost& host);
  std::string ListPath() const override { return path_; }

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry& geo) override;
  const char* MissingListText() const override { return "JA0VHF fileが開けません"; }

 private:
  std::string path_;
};

class DlgUserTestPoint : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgUserTestPoint(IMultiWindowHost& host);
  std::string ListPath() const override { return listPath_; }
  int Pitch() const { return pitch_; }
  int PitchOffset() const { return pitchOffset_; }
  void OnSpacingChange() override;

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry& geo) override;
  const char* MissingListText() const override;
  void AddPopupCommands(QMenu* menu) override;
  virtual bool RunSpacingDialog(int contest);

 private:
  std::string listPath_;
  int pitch_ = 11;
  int pitchOffset_ = 0;
};

class DlgDxcc : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgDxcc(IMultiWindowHost& host);
  // What the last paint drew, as "文字コピー" puts it on the clipboard (CP932).
  const std::string& CopyText() const { return copyText_; }
  void OnCopyText();
  void OnCopyImage();

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry& geo) override;
  void AddPopupCommands(QMenu* menu) override;

 private:
  std::string copyText_;
};

class DlgArrl : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgArrl(IMultiWindowHost& host);
  const std::string& CopyText() const { return copyText_; }
  bool CanadaLineBreak() const { return canadaBreak_; }
  void OnCanadaLineBreak();

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry&) override { return 0; }
  void AddPopupCommands(QMenu* menu) override;

 private:
  std::string copyText_;
  bool canadaBreak_ = true;
};

class DlgPref : public MultiListWindowQt {
  Q_OBJECT
 public:
  explicit DlgPref(IMultiWindowHost& host);
  const std::string& CopyText() const { return copyText_; }

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry& geo) override;
  const char* MissingListText() const override { return "ファイルPREF.MDが開けません"; }
  std::optional<std::string> ReadList() override { return host().PrefListText(); }
  void AddPopupCommands(QMenu* menu) override;

 private:
  std::string copyText_;
};

// A JCC/JCG window of one prefecture (its list path), of a call area or of all Japan (the
// program folder's per-prefecture lists). The close box only hides it; it keeps its own
// scroll state.
class DlgJcc : public MultiListWindowQt {
  Q_OBJECT
 public:
  DlgJcc(IMultiWindowHost& host, std::string listPath, std::string selectorCp932);
  void FindMultiInJccWindow(const std::string& text) override;
  const std::string& WindowText() const { return windowText_; }

 protected:
  PaintModel Model(const ListGeometry& geo) override;
  int ContentHeight(const ListGeometry& geo) override;
  void ReportMissingLists() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::vector<std::optional<std::string>> ReadFiles();

  std::string listPath_;
  std::string selector_;
  std::string windowText_ = " ";
};

// The openers' steps: the window in the slot is destroyed, a new one made, stored in the slot
// and shown. The list with points goes to UserTestPointWindow for contest 16, else to
// UserTestWindow.
DlgWW* OpenZoneWindow(IMultiWindowHost& host);
DlgJa3vhf* OpenJa3vhfWindow(IMultiWindowHost& host);
DlgTokyo* OpenTokyoWindow(IMultiWindowHost& host);
DlgJa0vhf* OpenJa0vhfWindow(IMultiWindowHost& host);
DlgUserTestPoint* OpenUserTestPointWindow(IMultiWindowHost& host);
DlgDxcc* OpenDxccWindow(IMultiWindowHost& host);
DlgArrl* OpenArrlWindow(IMultiWindowHost& host);
DlgPref* OpenPrefWindow(IMultiWindowHost& host);
// A JCC/JCG window for a prefecture (1-47), or for a call area / all Japan by its selector
// ("1area" .. "0area", empty): listed in ListWindowSlots; an area window also becomes
// JccAreaWindow.
DlgJcc* OpenJccPrefectureWindow(IMultiWindowHost& host, int prefecture);
DlgJcc* OpenJccAreaWindow(IMultiWindowHost& host, const std::string& selector);

}  // namespace qbx
