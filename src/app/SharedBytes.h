// Bytes handed from the GUI thread to a worker without copying them: a sequence of pieces,
// each a view into a block the sender never changes while the pieces exist (it may append to
// a block beyond the viewed bytes, within the block's reserved room, but never moves it). The
// blocks are kept alive by the shared pointers the bytes carry.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qbx {

struct SharedBytes {
  std::vector<std::string_view> pieces;
  std::vector<std::shared_ptr<const std::string>> blocks;  // what the pieces point into

  // A piece of a block (kept alive here).
  void Add(std::shared_ptr<const std::string> block, std::string_view piece) {
    if (!piece.empty()) pieces.push_back(piece);
    blocks.push_back(std::move(block));
  }
  // A piece of its own.
  void Add(std::string bytes) {
    auto block = std::make_shared<const std::string>(std::move(bytes));
    const std::string_view piece(*block);
    Add(std::move(block), piece);
  }
  void Append(const SharedBytes& other) {
    pieces.insert(pieces.end(), other.pieces.begin(), other.pieces.end());
    blocks.insert(blocks.end(), other.blocks.begin(), other.blocks.end());
  }

  std::size_t Size() const {
    std::size_t n = 0;
    for (std::string_view piece : pieces) n += piece.size();
    return n;
  }
  // All of it in one string.
  std::string Joined() const {
    std::string out;
    out.reserve(Size());
    for (std::string_view piece : pieces) out += piece;
    return out;
  }
};

}  // namespace qbx
