// One import's bad lines: the first is asked in the bad-line box; once the operator has chosen
// to go on, the bad lines after it are not asked one by one but counted, and the import ends
// with one message that names them all.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "logio/ReplacingImport.h"

namespace qbx {

class BadLineTally : public ITxtFileErrorBox {
 public:
  explicit BadLineTally(ITxtFileErrorBox& box) : box_(box) {}

  bool AskContinue(const std::string& line) override { return AskContinueAt(BadLine{line, 0, false, {}}); }
  bool AskContinueAt(const BadLine& bad) override;

  // The message for the bad lines that were counted without a box (CP932); empty when none.
  std::string Summary() const;
  std::size_t Counted() const { return counted_; }

 private:
  ITxtFileErrorBox& box_;
  bool goingOn_ = false;
  std::size_t counted_ = 0;
  std::vector<std::string> places_;  // the first ones named in the message
};

class FileCommand;
// The import's message of the bad lines it counted without asking (none: nothing is shown).
void TellCountedBadLines(FileCommand& command, const BadLineTally& tally);

}  // namespace qbx
