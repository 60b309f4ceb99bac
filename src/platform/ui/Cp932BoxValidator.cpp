#include "platform/ui/Cp932BoxValidator.h"

#include <vector>

#include "platform/Cp932.h"

namespace qbx {
namespace {

struct Piece {
  int from = 0;        // first UTF-16 unit of the character in the input
  int units = 0;       // its UTF-16 units (2 for a surrogate pair)
  std::size_t bytes = 0;
};

}  // namespace

QValidator::State Cp932BoxValidator::validate(QString& input, int& pos) const {
  std::vector<Piece> kept;
  std::size_t total = 0;
  bool changed = false;
  for (int i = 0; i < input.size();) {
    const int units = input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate() ? 2 : 1;
    const std::size_t bytes = Cp932CharBytes(input.mid(i, units).toStdString());
    if (bytes == 0) {
      changed = true;  // CP932 cannot hold it
    } else {
      kept.push_back(Piece{i, units, bytes});
      total += bytes;
    }
    i += units;
  }
  // Too long: the newest characters (those before the cursor) go first, then the tail.
  if (total > maxBytes_) {
    std::size_t after = 0;
    for (const Piece& p : kept)
      if (p.from >= pos) after += p.bytes;
    std::vector<Piece> fit;
    std::size_t used = 0;
    bool full = false;  // no more characters before the cursor fit
    for (const Piece& p : kept) {
      if (p.from < pos) {
        full = full || used + p.bytes + after > maxBytes_;
        if (full) continue;
      } else if (used + p.bytes > maxBytes_) {
        break;
      }
      used += p.bytes;
      fit.push_back(p);
    }
    kept.swap(fit);
    changed = true;
  }
  if (!changed) return Acceptable;

  QString fitted;
  int newPos = 0;
  for (const Piece& p : kept) {
    fitted += input.mid(p.from, p.units);
    if (p.from < pos) newPos += p.units;
  }
  input = fitted;
  pos = newPos;
  return Acceptable;
}

void Cp932BoxValidator::fixup(QString& input) const {
  int pos = static_cast<int>(input.size());
  validate(input, pos);
}

}  // namespace qbx
