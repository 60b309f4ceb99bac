// XML-RPC over HTTP, as far as the fldigi link needs it: a method call's request bytes, the
// framing of HTTP responses as they arrive in pieces (Content-Length, chunked, or up to the
// end of the stream) and the decoding of a method response into a value or a fault. Pure
// functions and one small framer; texts are UTF-8 here (the link converts at its edge).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qbx {

struct XmlRpcValue {
  enum class Kind { kNil, kBool, kInt, kDouble, kString, kBase64, kArray, kStruct };
  Kind kind = Kind::kNil;
  std::int64_t integer = 0;  // kBool (0/1) and kInt
  double real = 0;           // kDouble
  std::string text;          // kString, and kBase64's decoded bytes
  std::vector<XmlRpcValue> items;                              // kArray
  std::vector<std::string> memberNames;  // kStruct, in order, with their values
  std::vector<XmlRpcValue> memberValues;

  static XmlRpcValue String(std::string s) {
    XmlRpcValue v;
    v.kind = Kind::kString;
    v.text = std::move(s);
    return v;
  }
  static XmlRpcValue Int(std::int64_t i) {
    XmlRpcValue v;
    v.kind = Kind::kInt;
    v.integer = i;
    return v;
  }
  static XmlRpcValue Double(double d) {
    XmlRpcValue v;
    v.kind = Kind::kDouble;
    v.real = d;
    return v;
  }
  static XmlRpcValue Bool(bool b) {
    XmlRpcValue v;
    v.kind = Kind::kBool;
    v.integer = b ? 1 : 0;
    return v;
  }
  static XmlRpcValue Base64(std::string bytes) {
    XmlRpcValue v;
    v.kind = Kind::kBase64;
    v.text = std::move(bytes);
    return v;
  }
  // A struct's member by name (null: none).
  const XmlRpcValue* Member(std::string_view name) const;
};

// The body of a method call.
std::string EncodeXmlRpcCall(std::string_view method, const std::vector<XmlRpcValue>& params);
// The whole HTTP request carrying a method call to the server's /RPC2.
std::string XmlRpcHttpRequest(std::string_view host, int port, std::string_view method,
                              const std::vector<XmlRpcValue>& params);

// A decoded method response: a value, a fault (code and text), or an error that says why the
// body is no method response.
struct XmlRpcReply {
  enum class Outcome { kValue, kFault, kMalformed };
  Outcome outcome = Outcome::kMalformed;
  XmlRpcValue value;
  std::int64_t faultCode = 0;
  std::string faultText;  // the fault's text, or what is wrong with the body
  bool ok() const { return outcome == Outcome::kValue; }
};
XmlRpcReply DecodeXmlRpcResponse(std::string_view body);

std::string EncodeBase64(std::string_view bytes);
// nullopt on a character outside the alphabet or a broken end; blanks and line ends are skipped.
std::optional<std::string> DecodeBase64(std::string_view text);

// One HTTP response as framed from the stream.
struct HttpResponse {
  int status = 0;
  std::string body;
  bool closes = false;  // "Connection: close", or HTTP/1.0 without keep-alive
};

// Frames HTTP responses from the bytes of one connection, piece by piece.
class HttpResponseFramer {
 public:
  enum class State { kNeedMore, kResponse, kBroken };
  // Adds the bytes that arrived; then call Next until it says kNeedMore.
  void Add(std::string_view bytes) { buffer_ += bytes; }
  // The next whole response into `out`; kBroken (with Error()) when the stream is no HTTP.
  State Next(HttpResponse& out);
  // The peer ended the stream: a response whose length is the rest of the stream is whole now.
  State Finish(HttpResponse& out);
  const std::string& Error() const { return error_; }
  void Reset() {
    buffer_.clear();
    error_.clear();
  }

 private:
  State Broken(std::string why);
  std::string buffer_;
  std::string error_;
};

}  // namespace qbx
