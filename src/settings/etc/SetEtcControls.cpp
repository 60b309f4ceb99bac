// The controls of the general settings pages, in the order OK stores them.
#include "settings/etc/SetEtcPages.h"

namespace qbx {

namespace {

// The base builder, which Inverse and Edit start from. It sets neither kind nor store, so both
// stay at EtcControl's own defaults. The section counts as much as the key: DispDir exists once in
// CurrentData and once in Partial.
EtcControl Check(int page, int id, const char* key, const char* label, const char* section = "CurrentData") {
  EtcControl c;
  c.page = page;
  c.id = id;
  c.key = key;
  c.label = label;
  c.section = section;
  return c;
}

// The box shows the opposite of the stored number: Load turns a stored 0 into a tick, and Ok
// writes 0 for a ticked box. EnterKeyMode=0 is therefore shown ticked.
EtcControl Inverse(int page, int id, const char* key, const char* label) {
  EtcControl c = Check(page, id, key, label);
  c.kind = EtcKind::InverseCheck;
  return c;
}

// Wraps another builder. Load then reads the value from the ini file even when the settings have a
// field for the key; Ok still updates that field if there is one.
EtcControl File(EtcControl c) {
  c.store = EtcStore::File;
  return c;
}

// A group is one control with one stored number, the index of the chosen option counted from 0.
// EscCWStopMode is the exception: the model swaps its two values on the way in and out.
EtcControl Radio(int page, const char* key, const char* caption, std::vector<EtcRadioOption> options,
                 const char* section = "CurrentData") {
  EtcControl c;
  c.page = page;
  // The group is filed under the id of its first option, so options must not be empty, and the id
  // has to be read before the vector is moved from below. A search for page 1, id 1684 finds
  // nothing, because that group is known as 1683.
  c.id = options.front().id;
  c.kind = EtcKind::Radio;
  c.key = key;
  c.label = caption;
  c.section = section;
  c.options = std::move(options);
  return c;
}

// The model applies lo and hi to UpDown controls alone; time and integer edits go through their
// own rule functions on OK. A path edit has no range and leaves both at 0.
EtcControl Edit(int page, int id, EtcKind kind, const char* key, const char* label, int lo = 0, int hi = 0) {
  EtcControl c = Check(page, id, key, label);
  c.kind = kind;
  c.lo = lo;
  c.hi = hi;
  return c;
}

// The order of these entries is part of the behaviour: the model builds its slots from it and Ok
// stores them one by one, with some steps reading what earlier ones stored. An id needs to be
// unique only within its page; 925, for one, occurs on all seven.
std::vector<EtcControl> Build() {
  std::vector<EtcControl> t;
  // Page 1: rules.
  t.push_back(Check(1, 341, "SMode", "001形式ｺﾝﾃｽﾄ"));
  t.push_back(Check(1, 343, "DupeMode", "ﾓｰﾄﾞ異なればﾃﾞｭﾌﾟOK(CW/Phone)"));
  t.push_back(Check(1, 344, "DupeModeOnce", "バンド・モードに関わらず1回のみQSO可能"));
  t.push_back(Check(1, 345, "DupeOnlySameday", "日付(JST)が異なればDupeにせず、QSO可能"));
  t.push_back(Check(1, 794, "FdayFixError", "フィールドデーコンテストで固定局との交信をエラーとする"));
  t.push_back(Check(1, 795, "FdayMorning", "フィールドデーコンテストモーニング部門"));
  t.push_back(Check(1, 925, "MULTI_TWO", "２波種目/MULTI-TWO"));
  t.push_back(Radio(1, "MULTI_TWOTX", "送信波系列選択(備考にTX:nを自動追加)",
                    {{1683, "系列1(TX:0)"}, {1684, "系列2(TX:1)"}}));
  // This check and the next two are disabled for every contest, yet OK still writes their loaded
  // values back as 0 or 1.
  t.push_back(Check(1, 1188, "NoBandChange", "バンド切替を不可能にする"));
  t.push_back(Check(1, 1881, "askOP", "ファイルを開く時にOP名を選択させる"));
  t.push_back(Check(1, 1882, "LogFileExclusive", "ログファイルを排他制御する"));

  // Page 2: input.
  t.push_back(Inverse(2, 345, "EnterKeyMode", "Enterキーでデータを記録する"));
  t.push_back(Inverse(2, 346, "DupeRecMode", "重複局(dupe)も記録する"));
  t.push_back(Inverse(2, 792, "DupeRecDlg", "重複記録時にﾀﾞｲｱﾛｸﾞﾞ表示"));
  t.push_back(Check(2, 795, "RecRunOnly", "dupe局running時のみ記録(S&&PはCall消去)"));
  t.push_back(Check(2, 793, "ErrorMultiRecDlg", "不正マルチでも警告表示して記録する"));
  t.push_back(Check(2, 794, "InputDataNoBandMap", "キー入力データを周波数リスト/BandMapに登録しない(入力高速化)"));
  t.push_back(Check(2, 897, "MyRST599", "MyRSTに59/599を入れる"));
  t.push_back(Check(2, 898, "UrRST599", "UrRSTに59/599を入れる"));
  t.push_back(Check(2, 353, "GetMynumMode", "過去QSOのMyNumberを自動入力する"));
  t.push_back(Check(2, 1188, "GetMynumIgnore1C", "過去QSOMyNumberの電力記号削除"));
  t.push_back(Check(2, 348, "PCKAutoMode", "選択したﾊﾟｰｼｬﾙﾁｪｯｸ行のﾅﾝﾊﾞｰを入力する"));
  t.push_back(Check(2, 1189, "KCJconv", "KCJ,KCWAで都府県を記号変換", "Partial"));
  t.push_back(Check(2, 1190, "Kenconv", "選択したﾊﾟｰｼｬﾙﾁｪｯｸ行からﾅﾝﾊﾞｰ入力時にコンテストに応じて自動変換する"));
  t.push_back(Check(2, 359, "KenPckAuto", "パーシャルチェックを検索してナンバーを自動入力"));
  t.push_back(Check(2, 1884, "ArrowCopy", "パーシャルチェック↑↓キーでMyRST自動入力", "Partial"));
  t.push_back(Check(2, 358, "WWzoneAuto", "WWDX/JIDX/OK RTTY/DRCG RTTY/Russia/Ukrainia/IARU/KCJ/LZでZone自動入力"));
  t.push_back(Check(2, 349, "selgetnum", "自動入力したナンバーを選択状態にする"));
  t.push_back(Check(2, 896, "MyIMEMode", "MyRST欄に日本語入力可"));
  // Besides storing the flag, OK uses it to put a J into an empty call box, or to clear a box that
  // holds nothing but J.
  t.push_back(Check(2, 351, "JMode", "初期値を 'J' にする (国内ｺﾝﾃｽﾄ)"));
  t.push_back(Check(2, 925, "FreqInputEnable", "数字orモードだったら周波数・モードを設定"));

  // Page 3: cancel and Space keys.
  t.push_back(Radio(3, "EscCWStopMode", "",
                    {{1615, "F3:取消(Call欄の消去)\nESC:CW,RTTY送信停止"},
                     {1616, "F3:CW,RTTY送信停止\nESC:取消(Call欄の消去)"}}));
  t.push_back(Check(3, 925, "NeedCtrlF3", "CtrlキーとF3キーの同時押し必要"));
  // OptionEnabled casts the option index to SecondKey, so the order must match that enum and the
  // undo and band map groups below: Tab is index 1 in all three. Keeping 変換, which the other two
  // lack, at the end keeps the shared indexes aligned.
  t.push_back(Radio(3, "TabCanMode", "取消機能をF3キー以外のキーにも割当てる",
                    {{1614, "割当しない"}, {1610, "Tab"}, {1611, "\\"}, {1612, "Home"}, {1613, "無変換"},
                     {1622, "変換"}}));
  t.push_back(Radio(3, "SpaceKeyMode", "スペースキーの動作",
                    {{892, "スペース"}, {893, "CALL←→ MY移動する"}, {894, "/"}}));
  t.push_back(Radio(3, "TabUndoMode", "登録データを戻す機能を「Ctrl+?」以外のキーにも割当てる",
                    {{1617, "割当しない"}, {1618, "Tab"}, {1619, "\\"}, {1620, "Home"}, {1621, "無変換"}}));
  t.push_back(Radio(3, "CopyCallKey", "BandmapのCall取込を「Ctrl+WinLogo」以外のキーにも割当てる",
                    {{1623, "割当しない"}, {1624, "Tab"}, {1625, "\\"}, {1626, "Home"}, {1627, "無変換"}},
                    "BandMap"));

  // Page 4: files.
  t.push_back(Check(4, 347, "FOpenLG5Mode", "ファイルオープン拡張子をLG8のみ表示する"));
  t.push_back(File(Check(4, 899, "NoDefaultFname", "ファイル出力時にファイル名初期値無し")));
  t.push_back(Check(4, 363, "QSOdataSave", "1局データ入力毎にファイルを上書保存する"));
  t.push_back(Check(4, 364, "QSOdataReadSave", "上書保存前に読み込む"));
  t.push_back(Check(4, 925, "QSOdata24h", "24時間以内のログを自動読込する"));
  t.push_back(Check(4, 1188, "OPNAMEREAD", "クラブ局OP名をログファイル(LG8)から読み込む"));
  t.push_back(Check(4, 348, "JARLINPT0DUPE", "JARL電子ログファイルインポート時、得点0をdupeにする"));
  t.push_back(Check(4, 342, "FSMode", "１局入力毎に仮登録(temp.lg8)"));
  t.push_back(File(Check(4, 359, "BackupFileMode", "終了毎にbackupする")));
  // Both Load and Ok clamp to this range, so a stored 0 is shown as 1 and is written back as 1.
  t.push_back(File(Edit(4, 852, EtcKind::UpDown, "DELDAY", "日以前のfile", 1, 999)));
  // Must stay ahead of BACKUPPATH. Ok stores this flag first and then reads it from the settings
  // to decide whether the path text is taken; in the other order the previous state of the flag
  // would decide.
  t.push_back(Check(4, 360, "BACKUPPATH_ASSIGN", "Backupフォルダーを指定する"));
  t.push_back(Edit(4, 1684, EtcKind::PathEdit, "BACKUPPATH", ""));
  t.push_back(Radio(4, "NotepadMode", "ファイル出力後にファイルを",
                    {{715, "開かない"}, {716, "notepadで開く"}, {717, "拡張子関連付けAPで開く"}}));

  // Page 5: display.
  t.push_back(Check(5, 352, "InputWidth", "入力または編集毎に列幅を自動補正する"));
  t.push_back(File(Check(5, 898, "TopMost", "常に最前面表示")));
  t.push_back(Check(5, 357, "WindowAutoFit", "Windowを画面内に自動的に移動する", "Settings"));
  t.push_back(Check(5, 1884, "Tooltipmain", "メイン画面にツールチップを表示する", "Settings"));
  t.push_back(Check(5, 349, "DupeUTC", "時計とDupe表示時刻をUTCにする"));
  t.push_back(Check(5, 925, "AutoTimeSel", "コンテスト選択時に自動的にJST/UTC切替る"));
  t.push_back(Check(5, 350, "DupeWidth", "ﾊﾟｰｼｬﾙﾁｪｯｸの列幅を自動補正する"));
  t.push_back(Check(5, 361, "DispEntity", "Call入力時にEntity,zone,大陸を表示する"));
  t.push_back(Check(5, 1188, "RemEntity", "備考にEntity記号を記録"));
  t.push_back(Check(5, 365, "DispDir", "Call入力時に方位距離を表示する"));
  t.push_back(Check(5, 366, "DispGL", "Grid Locatorも表示する"));
  t.push_back(Check(5, 367, "DispNoNewMulti", "取得済みのマルチも表示する"));
  t.push_back(Check(5, 353, "DispMyRSTpart", "MyRST入力でﾊﾟｰｼｬﾙﾁｪｯｸ"));
  t.push_back(Check(5, 362, "QSOdatacolor", "QSOデータ１行毎に着色する"));
  t.push_back(Check(5, 363, "CWWPM", "CWの速度(WPM)を表示する"));
  t.push_back(Radio(5, "YearDisp", "メイン画面の年表示", {{1673, "無し"}, {1674, "2桁"}, {1675, "4桁"}}));
  // Has to follow DupeUTC and YearDisp. Ok compares those two with their old values when it
  // reaches this entry, so an entry moved above YearDisp would miss a change of the year display.
  t.push_back(Radio(5, "DimMonitor", "CQ送出中のモニタ", {{1906, "変化無"}, {1907, "輝度暗"}, {1908, "消灯"}}));
  // The same key as id 365 in another section. Clearing this one does not reset the bearing;
  // clearing the CurrentData one does.
  t.push_back(Check(5, 354, "DispDir", "ﾊﾟｰｼｬﾙﾁｪｯｸ選択で方位を表示", "Partial"));
  t.push_back(Check(5, 358, "EnableFindPartial", "Call欄ﾊﾟｰｼｬﾙﾁｪｯｸ一致局背景色変更", "Partial"));
  t.push_back(Check(5, 351, "FixStnDisp", "移動局入力時固定局もﾊﾟｰｼｬﾙﾁｪｯｸに表示", "Partial"));
  t.push_back(Check(5, 355, "DispSimilar", "1文字違い局をﾊﾟｰｼｬﾙﾁｪｯｸに表示", "Partial"));
  t.push_back(Check(5, 356, "DispSimilarQSO", "1文字違いのQSO済み局を色分け", "Partial"));
  t.push_back(Check(5, 364, "1R8MHz", "1.9MHzバンドの表示を1.8MHzにする"));

  // Page 6: timers, in the order OK stores them.
  t.push_back(Check(6, 925, "Timer10mWarn", "警告する"));
  // When this is off, OK asks for the CQ markers to be deleted. The check and its four fields
  // (859, 854, 856, 857) are disabled on the page but are still stored.
  t.push_back(Check(6, 1188, "CQ12enable", "交互CQを有効"));
  t.push_back(Radio(6, "Timer10mMode", "10分タイマー起点",
                    {{1186, "バンド切替前の最終QSO"}, {1187, "バンド切替後初回QSO(JARL規定)"}}));
  // Time edits count in tenths of a second: 5 to 600 means 0.5 to 60.0, and a stored 25 is shown
  // as 2.5.
  t.push_back(Edit(6, 848, EtcKind::TimeEdit, "CQREPEAT10", "秒間隔 (0.5～60)", 5, 600));
  t.push_back(Edit(6, 859, EtcKind::TimeEdit, "CQREPEATCQ12", "秒間隔", 5, 600));
  t.push_back(Edit(6, 852, EtcKind::TimeEdit, "CQVOICETIME", "秒 (1～60)", 10, 600));
  // Kept as typed text until OK, which resolves it against the last accepted count.
  t.push_back(File(Edit(6, 850, EtcKind::IntEdit, "CQREPEATN", "回 (2～99)", 2, 99)));
  t.push_back(Edit(6, 854, EtcKind::UpDown, "CQ1_num", "回 (1～5)", 1, 5));
  t.push_back(Edit(6, 856, EtcKind::UpDown, "CQ2_num", "回 (0～5)", 0, 5));
  t.push_back(Edit(6, 857, EtcKind::IntEdit, "CQ2_width", "kHz", 0, 100));

  // Page 7: other.
  t.push_back(File(Check(7, 357, "MultiRun", "QUELBRIXを複数起動許可する (再起動必要)")));
  // Depends on the entry above and controls the one below: it can be changed only while MultiRun
  // is off, and IniAutoMake only while this is also ticked.
  t.push_back(File(Check(7, 358, "IniSel", "QUELBRIX起動時に初期値(iniファイル)を選択する")));
  t.push_back(File(Check(7, 367, "IniAutoMake",
                         "ログ保存時にiniファイルをログ名で自動生成する (同時開催複数コンテスト参加用)")));
  t.push_back(Check(7, 344, "BeepMode", "ﾃﾞｭﾌﾟ･ﾏﾙﾁﾁｪｯｸのエラー音を鳴らす"));
  t.push_back(File(Check(7, 355, "DCallMode", "送信中にCall追加した時周波数リスト更新しない(高速化)")));
  t.push_back(File(Check(7, 356, "CQifnoCall", "Call欄空白時にはCQを送信")));
  t.push_back(Check(7, 359, "FocusAfterCQ", "CQ送信完了時にFocusを他のAPからQUELBRIXへ移す"));
  t.push_back(Check(7, 368, "FocusSO2RCQ", "CQ送信開始時にFocusをSO2RのCall欄に移す(mode 0を除く)"));
  t.push_back(File(Check(7, 360, "PckSameDatDel", "ﾊﾟｰｼｬﾙﾁｪｯｸﾌｧｲﾙ読込時に同じデータがあったら読み飛ばす")));
  t.push_back(Check(7, 361, "qrzcom", "QRZ.comのデータベースアクセス"));
  t.push_back(File(Check(7, 362, "DXCCcache", "DXCC MDファイルをキャッシュする")));
  t.push_back(File(Check(7, 363, "DXCCcacheNoJA", "JA局は判定しキャッシュしない")));
  t.push_back(File(Check(7, 369, "DXCCseek", "DXCC MDファイルのSEEKを高速化する")));
  t.push_back(File(Check(7, 364, "QSOcache", "Dupe check用QSOデータをキャッシュする")));
  t.push_back(Check(7, 365, "rotator", "ローテータに方位を送る"));
  t.push_back(Check(7, 366, "soumu", "Tessmarkのデータベースアクセス"));
  t.push_back(Check(7, 925, "soumuMin", "最小化"));
  return t;
}

}  // namespace

// Built on the first call and kept until the program ends. The model's slots point into this
// vector, so its elements must not move or be reordered afterwards.
const std::vector<EtcControl>& SetEtcControls() {
  static const std::vector<EtcControl> table = Build();
  return table;
}

// Scans the table for the pair of page and id, since the id alone is ambiguous. It gives null for
// an unknown pair, and also for a later option of a radio group.
const EtcControl* FindSetEtcControl(int page, int id) {
  for (const EtcControl& c : SetEtcControls())
    if (c.page == page && c.id == id) return &c;
  return nullptr;
}

}  // namespace qbx
