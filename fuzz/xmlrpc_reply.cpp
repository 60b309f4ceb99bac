// Arbitrary bytes from fldigi's port through the HTTP framing (split at the first byte's
// value, so pieces arrive at every boundary) and the method-response decoder: whatever comes
// in, the framer says it needs more, frames a response or calls the stream broken, and a
// decoded value is one of the kinds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "digital/XmlRpc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t cut = std::min<std::size_t>(data[0], all.size());
  qbx::HttpResponseFramer framer;
  qbx::HttpResponse response;
  for (const std::string_view piece : {all.substr(0, cut), all.substr(cut)}) {
    framer.Add(piece);
    for (;;) {
      const auto state = framer.Next(response);
      if (state != qbx::HttpResponseFramer::State::kResponse) break;
      (void)qbx::DecodeXmlRpcResponse(response.body);
    }
  }
  if (framer.Finish(response) == qbx::HttpResponseFramer::State::kResponse)
    (void)qbx::DecodeXmlRpcResponse(response.body);
  const qbx::XmlRpcReply direct = qbx::DecodeXmlRpcResponse(all);
  if (direct.ok() && static_cast<int>(direct.value.kind) > static_cast<int>(qbx::XmlRpcValue::Kind::kStruct)) std::abort();
  return 0;
}
