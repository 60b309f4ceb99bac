// The program's addresses on the net: its home page (the About box's news link and the home
// page command), its contact address (the mail link), the contest-file download page, and
// earlier addresses that a stored setting may still hold (replaced by the current one).
#pragma once

namespace qbx {

inline constexpr const char* kHomePage = "https://quelbrix.jp/";
// Earlier home pages: none yet (an empty stored address is replaced all the same).
inline constexpr const char* kHomePageOld1 = "";
inline constexpr const char* kHomePageOld2 = "";
inline constexpr const char* kContactMail = "info@quelbrix.jp";
inline constexpr const char* kContestDownloadPage = "https://quelbrix.jp/contest-files/";
inline constexpr const char* kContestDownloadPageOld = "http://quelbrix.jp/download/";

}  // namespace qbx
