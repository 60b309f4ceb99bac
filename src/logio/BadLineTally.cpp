/*
 * Stands between an import and the bad-line box: it asks until the operator goes on, then answers
 * yes itself and collects the later lines for one closing message. The consent is not reset, so
 * each import needs its own tally.
 */
#include "logio/BadLineTally.h"

#include "logio/FileCommand.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

// The places the message names; more are counted only.
constexpr std::size_t kNamedPlaces = 20;

}  // namespace

bool BadLineTally::AskContinueAt(const BadLine& bad) {
  if (!goingOn_) {
    // The line asked about is not counted, so Summary tells only of the others.
    goingOn_ = box_.AskContinueAt(bad);
    return goingOn_;
  }
  ++counted_;
  if (places_.size() < kNamedPlaces) {
    std::string place = BadLinePlace(bad);
    if (place.empty()) {
      // A line without a place is named by its first 40 bytes, kept on one row.
      place = CutCp932(bad.text, 40);
      for (char& c : place)
        if (c == '\r' || c == '\n') c = ' ';
    }
    places_.push_back(std::move(place));
  }
  return true;
}

std::string BadLineTally::Summary() const {
  if (counted_ == 0) return {};
  std::string text = J("ほかにも不正な行が") + std::to_string(counted_) + J("件ありました:");
  for (const std::string& place : places_) text += "\r\n" + place;
  // With 25 counted and 20 named this adds 5.
  if (counted_ > places_.size()) text += J("\r\nほか") + std::to_string(counted_ - places_.size()) + J("件");
  return text;
}

void TellCountedBadLines(FileCommand& command, const BadLineTally& tally) {
  const std::string text = tally.Summary();
  if (!text.empty()) command.Show(text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qbx
