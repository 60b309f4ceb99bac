// Small logs for the QSO list tests.
#pragma once

#include <string>

#include "app/LogArchive.h"
#include "app/QsoData.h"
#include "app/QsoList.h"

namespace qbx::test {

inline CQsoData MakeQso(const std::string& call, std::int64_t time, BandCode band = kBand7,
                        ModeCode mode = kModeCW, const std::string& sent = "599 13",
                        const std::string& rcvd = "599 10") {
  CQsoData q;
  q.SetCall(call);
  q.SetTime(time);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  return q;
}

// A record as a log file may hold it: the sent field taken byte for byte, without the
// setters' clean-up (their rules drop a blank at the start).
inline CQsoData QsoReadFromFile(const CQsoData& base, const std::string& rawSent) {
  LogArchiveWriter w;
  base.Serialize(w, '8');
  std::string bytes = w.data();
  const std::size_t sentAt = CQsoData::kCallSize;
  for (std::size_t i = 0; i < CQsoData::kSentSize; ++i)
    bytes[sentAt + i] = i < rawSent.size() ? rawSent[i] : '\0';
  LogArchiveReader r(bytes);
  CQsoData q;
  q.Serialize(r, '8');
  return q;
}

}  // namespace qbx::test
