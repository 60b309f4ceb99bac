// The three-record Hamlog database the korvemat tests and the link's end-to-end test share,
// in the stand-in library's text form, and the dumps korvemat makes of it.
#pragma once

#include <string>

namespace qbx {

inline const std::string kFakeHdbThreeRecords =
    "FAKEHDB 1\r\n"
    "JA1ABC\t100110\tPM 95\tJ  \t7.012\tCW\tTaro\tTokyo\r\n"
    "JA2XYZ\t\t\t\t7.012\tCW\t\t\r\n"
    "JA3AAA\t27 01\t\tJE \t14.050\tSSB\tHa\"na,ko\tOsaka Sakai\r\n";

inline const std::string kDumpWithoutFlag =
    "\"\",\"\",\"3\"\r\n"
    "\"JA3AAA\",\"2701\",\"Ha\"na,ko\",\"Osaka Sakai\",\"\",\"14.050\",\"SSB\",\"JE\"\r\n"
    "\"JA1ABC\",\"100110\",\"Taro\",\"Tokyo\",\"PM95\",\"7.012\",\"CW\",\"J\"\r\n";

inline const std::string kDumpEveryRecord =
    "\"\",\"\",\"3\"\r\n"
    "\"JA3AAA\",\"2701\",\"Ha\"na,ko\",\"Osaka Sakai\",\"\",\"14.050\",\"SSB\",\"JE\"\r\n"
    "\"JA2XYZ\",\"\",\"\",\"\",\"\",\"7.012\",\"CW\",\"\"\r\n"
    "\"JA1ABC\",\"100110\",\"Taro\",\"Tokyo\",\"PM95\",\"7.012\",\"CW\",\"J\"\r\n";

}  // namespace qbx
