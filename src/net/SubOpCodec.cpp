/*
 * Builds outgoing frames by first fitting the text to the payload limit, then writing a head that
 * counts the fitted text, so the four-digit length agrees with the bytes that follow. The builders
 * keep no state and share Head, while those that carry free text also share PayloadText.
 */
#include "net/SubOpCodec.h"

#include <cstdio>

#include "platform/Cp932.h"

namespace qbx {

namespace {

// The precision in %.2s stops the read after two bytes, so the view needs no NUL. With n up to
// 9999 the result is seven characters, for example "TC:0005".
std::string Head(std::string_view command, std::size_t n) {
  char head[16];
  std::snprintf(head, sizeof head, "%.2s:%04u", command.data(), static_cast<unsigned>(n));
  return std::string(head, kSubOpHeadSize);
}

// Negative ids wrap into the six-digit range: -1 gives "999999", and 1000005 gives "000005".
std::string IdDigits(int id) {
  long long v = id % kSubOpIdLimit;
  if (v < 0) v += kSubOpIdLimit;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06lld", v);
  return digits;
}

// The text up to its first NUL, cut so that the payload stays within the largest N.
std::string PayloadText(std::string_view text, std::size_t otherBytes) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  return CutCp932(text, kSubOpMaxPayload - otherBytes);
}

}  // namespace

std::string BuildSubOpRequestAll() { return "RD:0000"; }

std::string BuildSubOpCallInfo(int id, std::string_view call) {
  // Seven bytes are reserved for the six id digits and the closing NUL, leaving 9992 for the call.
  const std::string text = PayloadText(call, 7);
  std::string frame = Head("CI", 7 + text.size());
  frame += IdDigits(id);
  frame += text;
  frame.push_back('\0');
  return frame;
}

std::string BuildSubOpDeleteCall(int id) { return Head("DC", 6) + IdDigits(id); }

std::string BuildSubOpChat(bool highlight, std::string_view text) {
  const std::string body = PayloadText(text, 2);
  std::string frame = Head("TC", 2 + body.size());
  frame.push_back(highlight ? '1' : '0');
  frame += body;
  frame.push_back('\0');
  return frame;
}

std::string BuildSubOpText(std::string_view command, std::string_view text) {
  const std::string body = PayloadText(text, 1);
  std::string frame = Head(command, 1 + body.size());
  frame += body;
  frame.push_back('\0');
  return frame;
}

std::string BuildSubOpQso(std::string_view record) {
  std::string frame = Head("QS", kSubOpRecordSize);
  frame += record.substr(0, kSubOpRecordSize);
  frame.resize(kSubOpQsoFrameSize, '\0');
  return frame;
}

}  // namespace qbx
