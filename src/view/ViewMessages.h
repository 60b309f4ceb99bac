// The window messages of the entry view (window 0 of the message queue): those other windows
// and the reader threads post to it, and those it posts to other windows. The log backup's
// own message (keeper/LogBackup.h) and the user-contest load (contest/UserContestLoad.h, where
// the contest code reads it) keep theirs.
#pragma once

#include "platform/WindowServices.h"

namespace qbx {

constexpr int kEntryViewWindow = 0;

// Received by the view.
// The view's start-up once more, then the QSO list's last row shown (posted by the recount
// that gave QSOs the zero-point mark, so that no recount runs inside another).
constexpr unsigned WM_RERUN_INITIAL_UPDATE = WM_USER + 250;
constexpr unsigned WM_CHECK_CALL = WM_USER + 5;
constexpr unsigned WM_RTTY_PICK_CALL = WM_USER + 8;
constexpr unsigned WM_RTTY_CLOSE = WM_USER + 9;
constexpr unsigned WM_FREQLIST_TAKE = WM_USER + 10;
constexpr unsigned WM_REFRESH_FRAME_TITLE = WM_USER + 11;
constexpr unsigned WM_ADD_PARTIAL_FILE = WM_USER + 12;
constexpr unsigned WM_TELNET_LINE_CLICK = WM_USER + 13;
constexpr unsigned WM_TOGGLE_DUPE_UTC = WM_USER + 14;
constexpr unsigned WM_FREQLIST_ROW_CALL = WM_USER + 21;
constexpr unsigned WM_MMVARI_RXCHAR = WM_USER + 25;  // sent, not posted
constexpr unsigned WM_MODE_SELECT = WM_USER + 26;
constexpr unsigned WM_RTTY_PANE_SCROLL = WM_USER + 27;
constexpr unsigned WM_RTTY_PANE_MBUTTON = WM_USER + 28;
constexpr unsigned WM_RTTY_PANE_XBUTTON1 = WM_USER + 29;
constexpr unsigned WM_RTTY_PANE_XBUTTON2 = WM_USER + 30;

// Posted by the view to other windows.
constexpr unsigned WM_ANALYSIS_REFRESH_BAND = WM_USER + 15;
constexpr unsigned WM_ANALYSIS_REFRESH_AREA = WM_USER + 16;
constexpr unsigned WM_ANALYSIS_REFRESH_CONTINENT = WM_USER + 17;
constexpr unsigned WM_ANALYSIS_REFRESH_BANDCROSS = WM_USER + 18;
constexpr unsigned WM_ANALYSIS_REFRESH_MULTI = WM_USER + 19;
constexpr unsigned WM_ANALYSIS_REFRESH_GETMULTI = WM_USER + 20;
constexpr unsigned WM_QTC_CAPTURE = WM_USER + 22;
constexpr unsigned WM_BANDMAP_REFRESH = WM_USER + 23;
constexpr unsigned WM_BANDMAP_REPAINT_NOW = WM_USER + 31;

// Between a splitter bar and its parent window.
constexpr unsigned WM_SPLITTER_MOVED = WM_USER + 24;

}  // namespace qbx
