/*
 * Joins the entry view to the exchange rules. Each call takes a fresh state and box text from
 * host_, and a returned text replaces the box, while an empty optional leaves the operator's
 * typing untouched. Saving for a band changes no box.
 */
#include "contest/SentNumberKeeper.h"

namespace qbx {

void SentNumberKeeper::SetSentExchange(int takeOverLast) {
  if (auto text = service_.SetSentExchange(host_.SentNumberState(), host_.SentBoxText(), takeOverLast)) {
    host_.SetSentBoxText(*text);
  }
}

void SentNumberKeeper::StepSentNumber(int direction) {
  if (auto text = service_.StepSentNumber(host_.SentNumberState(), host_.SentBoxText(), direction)) {
    host_.SetSentBoxText(*text);
  }
  // Runs even when no new text came back, so a step that changes nothing still restores the focus.
  host_.RefocusAfterStep();
}

void SentNumberKeeper::StepReceivedNumber(int direction) {
  if (auto text = service_.StepReceivedNumber(host_.SentNumberState(), host_.ReceivedBoxText(), direction)) {
    host_.SetReceivedBoxText(*text);
  }
  host_.RefocusAfterStep();
}

void SentNumberKeeper::SaveSentExchangeForBand(BandCode band) {
  service_.SaveSentExchangeForBand(host_.SentNumberState(), host_.SentBoxText(), band);
}

void SentNumberKeeper::ReloadSentExchange() {
  if (auto text = service_.ReloadSentExchange(host_.SentNumberState(), host_.SentBoxText())) {
    host_.SetSentBoxText(*text);
  }
}

int SentNumberKeeper::IsJagSerialExchange() const {
  return service_.IsJagSerialExchange(host_.SentNumberState(), host_.SentBoxText());
}

}  // namespace qbx
