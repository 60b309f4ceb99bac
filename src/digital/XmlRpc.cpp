/*
 * Builds XML-RPC calls as HTTP requests and turns the reply stream back into values. On the way
 * out, XmlRpcHttpRequest wraps the XML that EncodeValue writes recursively. On the way in,
 * HttpResponseFramer gathers bytes and cuts HTTP responses out of them; a response's body is then
 * input for DecodeXmlRpcResponse, which walks it once with an XmlReader and gives up at the first
 * step that fails. The framer keeps its buffer and error between calls, while the encoding and
 * decoding functions work on their arguments alone.
 */
#include "digital/XmlRpc.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace qbx {

namespace {

constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
// Holds for a declared Content-Length and for the sum of the chunk sizes.
constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;
constexpr int kMaxDepth = 32;

// Only what XML needs: fldigi's server reads no character references (a "&#13;" would be sent
// on the air as it stands), so line ends go as they are.
void AppendEscaped(std::string& out, std::string_view text) {
  // One pass over the input, so the ampersand of an entity just written is not escaped again.
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// Appends one complete value element to out and calls itself for array items and struct members,
// so nested values need no buffers of their own.
void EncodeValue(std::string& out, const XmlRpcValue& v) {
  out += "<value>";
  switch (v.kind) {
    case XmlRpcValue::Kind::kNil: out += "<nil/>"; break;
    case XmlRpcValue::Kind::kBool: out += v.integer ? "<boolean>1</boolean>" : "<boolean>0</boolean>"; break;
    case XmlRpcValue::Kind::kInt: {
      // The short tag is used whenever the number fits 32 bits: 2147483647 goes out as i4,
      // 2147483648 as i8.
      const bool small = v.integer >= INT32_MIN && v.integer <= INT32_MAX;
      out += small ? "<i4>" : "<i8>";
      out += std::to_string(v.integer);
      out += small ? "</i4>" : "</i8>";
      break;
    }
    case XmlRpcValue::Kind::kDouble: {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.6f", v.real);
      out += "<double>";
      out += buf;
      out += "</double>";
      break;
    }
    case XmlRpcValue::Kind::kString:
      out += "<string>";
      AppendEscaped(out, v.text);
      out += "</string>";
      break;
    case XmlRpcValue::Kind::kBase64:
      out += "<base64>" + EncodeBase64(v.text) + "</base64>";
      break;
    case XmlRpcValue::Kind::kArray:
      out += "<array><data>";
      for (const auto& item : v.items) EncodeValue(out, item);
      out += "</data></array>";
      break;
    case XmlRpcValue::Kind::kStruct:
      out += "<struct>";
      // Names and values are separate public vectors, so the loop stops at the shorter one and a
      // name without a value is not sent.
      for (std::size_t i = 0; i < v.memberNames.size() && i < v.memberValues.size(); ++i) {
        out += "<member><name>";
        AppendEscaped(out, v.memberNames[i]);
        out += "</name>";
        EncodeValue(out, v.memberValues[i]);
        out += "</member>";
      }
      out += "</struct>";
      break;
  }
  out += "</value>";
}

// A small pull reader of the XML a method response is made of: tags, text and entities; no
// DTDs. Every step answers false on anything unexpected.
class XmlReader {
 public:
  // Keeps a view, not a copy: the bytes must outlive the reader.
  explicit XmlReader(std::string_view s) : s_(s) {}

  // Passes over blanks, declarations and comments in any order. One that is not closed moves the
  // position to the end of the input, so the next Open or Close fails.
  void SkipMisc() {
    for (;;) {
      SkipBlanks();
      if (Starts("<?")) {
        const auto end = s_.find("?>", pos_);
        pos_ = end == std::string_view::npos ? s_.size() : end + 2;
      } else if (Starts("<!--")) {
        const auto end = s_.find("-->", pos_);
        pos_ = end == std::string_view::npos ? s_.size() : end + 3;
      } else {
        return;
      }
    }
  }
  bool AtEnd() {
    SkipMisc();
    return pos_ >= s_.size();
  }
  // The next tag is an opening one; its name and whether it closes itself.
  bool Open(std::string& name, bool& empty) {
    SkipMisc();
    if (!Starts("<") || Starts("</")) return false;
    const auto end = s_.find('>', pos_);
    if (end == std::string_view::npos) return false;
    std::string_view tag = s_.substr(pos_ + 1, end - pos_ - 1);
    // A tag such as nil with a slash at its end counts as empty, and the caller must not look for
    // a closing tag. Attributes are dropped: the name ends at the first blank.
    empty = !tag.empty() && tag.back() == '/';
    if (empty) tag.remove_suffix(1);
    const auto blank = tag.find_first_of(" \t\r\n");
    name = std::string(tag.substr(0, blank));
    if (name.empty()) return false;
    pos_ = end + 1;
    return true;
  }
  // A wrong name is noticed after Open has already moved past the tag, so a failed Expect can't be
  // followed by a try for another name.
  bool Expect(std::string_view want, bool& empty) {
    std::string name;
    return Open(name, empty) && name == want;
  }
  // This form also refuses a self-closing tag, for places where content has to follow.
  bool Expect(std::string_view want) {
    bool empty = false;
    return Expect(want, empty) && !empty;
  }
  bool Close(std::string_view want) {
    SkipMisc();
    if (!Starts("</")) return false;
    const auto end = s_.find('>', pos_);
    if (end == std::string_view::npos) return false;
    std::string_view name = s_.substr(pos_ + 2, end - pos_ - 2);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    if (name != want) return false;
    pos_ = end + 1;
    return true;
  }
  // Both peeks put the position back, because SkipMisc would otherwise swallow the leading blanks
  // of a bare text value.
  bool PeekClose() {
    const std::size_t keep = pos_;
    SkipMisc();
    const bool close = Starts("</");
    pos_ = keep;
    return close;
  }
  bool PeekOpen() {
    const std::size_t keep = pos_;
    SkipMisc();
    const bool open = Starts("<") && !Starts("</");
    pos_ = keep;
    return open;
  }
  // Character data up to the next tag, entities resolved; false on a broken entity.
  bool Text(std::string& out) {
    out.clear();
    while (pos_ < s_.size() && s_[pos_] != '<') {
      if (s_[pos_] != '&') {
        out += s_[pos_++];
        continue;
      }
      const auto semi = s_.find(';', pos_);
      // Allows at most nine characters between the ampersand and the semicolon, enough for the
      // longest code point in hex, #x10FFFF with its eight. A stray ampersand thus fails instead
      // of pairing with a semicolon far away.
      if (semi == std::string_view::npos || semi - pos_ > 10) return false;
      const std::string_view ent = s_.substr(pos_ + 1, semi - pos_ - 1);
      pos_ = semi + 1;
      if (ent == "lt") out += '<';
      else if (ent == "gt") out += '>';
      else if (ent == "amp") out += '&';
      else if (ent == "quot") out += '"';
      else if (ent == "apos") out += '\'';
      else if (ent.size() > 1 && ent[0] == '#') {
        unsigned long code = 0;
        // The x decides the base and how much is skipped: #x41 and #65 both leave two digits and
        // give the letter A.
        const bool hex = ent[1] == 'x' || ent[1] == 'X';
        const std::string_view digits = ent.substr(hex ? 2 : 1);
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // The ptr test refuses digits followed by something else, since from_chars stops there
        // without an error. 0x10FFFF is the last Unicode code point.
        if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || code > 0x10FFFF)
          return false;
        AppendUtf8(out, static_cast<char32_t>(code));
      } else {
        return false;
      }
    }
    return true;
  }
  // A CDATA section, if one stands here.
  bool Cdata(std::string& out) {
    // Appends to out, unlike Text, which clears it first. The content is taken as it stands, with
    // no entities resolved.
    if (!Starts("<![CDATA[")) return false;
    const auto end = s_.find("]]>", pos_);
    if (end == std::string_view::npos) return false;
    out += s_.substr(pos_ + 9, end - pos_ - 9);
    pos_ = end + 3;
    return true;
  }

 private:
  // Puts the top bits in the lead byte and six bits in each following byte: U+3042 becomes E3 81
  // 82.
  static void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  void SkipBlanks() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool Starts(std::string_view p) const { return s_.substr(pos_).substr(0, p.size()) == p; }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// Text stops at a tag and Cdata takes over if a section stands there, so mixed runs join into one
// string. When neither goes on, the answer is true, and the caller's Close decides whether the
// right tag follows; an unclosed section fails there.
bool TextWithCdata(XmlReader& r, std::string& out) {
  std::string part;
  out.clear();
  for (;;) {
    if (!r.Text(part)) return false;
    out += part;
    if (!r.Cdata(out)) return true;
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Declared ahead because it and ParseValueContent call each other for nested values.
bool ParseValue(XmlReader& r, XmlRpcValue& v, int depth);

// After <value>: the typed content or bare text, then </value>.
bool ParseValueContent(XmlReader& r, XmlRpcValue& v, int depth) {
  // The outermost value has depth 0 and every nesting adds one, so depth 32 is still read and 33
  // is refused. This bounds the recursion a reply can cause.
  if (depth > kMaxDepth) return false;
  if (!r.PeekOpen()) {
    // A bare text is a string (blanks kept).
    v.kind = XmlRpcValue::Kind::kString;
    if (!TextWithCdata(r, v.text)) return false;
    return r.Close("value");
  }
  std::string type;
  bool empty = false;
  if (!r.Open(type, empty)) return false;
  std::string text;
  // Scalars are read up to their own closing tag here, so the branches below just convert. Arrays
  // and structs hold elements and read their own content. A self-closed scalar leaves text empty,
  // which is a valid string but fails as a number.
  if (!empty && type != "array" && type != "struct") {
    if (!TextWithCdata(r, text) || !r.Close(type)) return false;
  }
  const std::string_view t = Trim(text);
  if (type == "i4" || type == "int" || type == "i8") {
    v.kind = XmlRpcValue::Kind::kInt;
    std::string_view digits = t;
    // from_chars accepts a minus sign but no plus, so +12 is read as 12 by dropping the sign.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v.integer);
    if (digits.empty() || res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return false;
  } else if (type == "boolean") {
    v.kind = XmlRpcValue::Kind::kBool;
    if (t != "0" && t != "1") return false;
    v.integer = t == "1" ? 1 : 0;
  } else if (type == "double") {
    v.kind = XmlRpcValue::Kind::kDouble;
    // strtod needs a terminated string, which a view does not promise. The end test then refuses a
    // number with anything left behind it.
    const std::string s(t);
    char* end = nullptr;
    v.real = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) return false;
  } else if (type == "string" || type == "dateTime.iso8601") {
    v.kind = XmlRpcValue::Kind::kString;
    // Takes the untrimmed text, because blanks belong to a string; the numbers and booleans use
    // the trimmed t.
    v.text = text;
  } else if (type == "base64") {
    v.kind = XmlRpcValue::Kind::kBase64;
    auto bytes = DecodeBase64(text);
    if (!bytes) return false;
    v.text = std::move(*bytes);
  } else if (type == "nil") {
    v.kind = XmlRpcValue::Kind::kNil;
  } else if (type == "array") {
    v.kind = XmlRpcValue::Kind::kArray;
    if (!empty) {
      // An array may close itself, hold a self-closed data element or hold a full one; the first
      // two give no items.
      bool dataEmpty = false;
      if (!r.Expect("data", dataEmpty)) return false;
      if (!dataEmpty) {
        // If the input runs out, PeekClose is false and ParseValue then fails, so the loop can't
        // spin at the end.
        while (!r.PeekClose()) {
          XmlRpcValue item;
          if (!ParseValue(r, item, depth + 1)) return false;
          v.items.push_back(std::move(item));
        }
        if (!r.Close("data")) return false;
      }
      if (!r.Close("array")) return false;
    }
  } else if (type == "struct") {
    v.kind = XmlRpcValue::Kind::kStruct;
    if (!empty) {
      while (!r.PeekClose()) {
        std::string name;
        XmlRpcValue member;
        // The order of the tests is the order of the elements: each step moves the reader on, and
        // the first failure stops the rest.
        if (!r.Expect("member") || !r.Expect("name") || !TextWithCdata(r, name) || !r.Close("name") ||
            !ParseValue(r, member, depth + 1) || !r.Close("member"))
          return false;
        // Name and value are pushed together after the whole member was read, so the same index
        // fits both vectors, as Member needs.
        v.memberNames.push_back(std::move(name));
        v.memberValues.push_back(std::move(member));
      }
      if (!r.Close("struct")) return false;
    }
  } else {
    return false;
  }
  return r.Close("value");
}

bool ParseValue(XmlReader& r, XmlRpcValue& v, int depth) {
  bool empty = false;
  if (!r.Expect("value", empty)) return false;
  // A self-closed value means the same as one with nothing inside: an empty string, not nil.
  if (empty) {
    v.kind = XmlRpcValue::Kind::kString;
    return true;
  }
  return ParseValueContent(r, v, depth);
}

// Sets the text alone and relies on a new reply starting out as kMalformed.
XmlRpcReply Malformed(std::string why) {
  XmlRpcReply reply;
  reply.faultText = std::move(why);
  return reply;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

const XmlRpcValue* XmlRpcValue::Member(std::string_view name) const {
  // The first of several equal names wins. The pointer leads into memberValues, so it holds only
  // while this value lives and that vector is unchanged.
  for (std::size_t i = 0; i < memberNames.size() && i < memberValues.size(); ++i)
    if (memberNames[i] == name) return &memberValues[i];
  return nullptr;
}

std::string EncodeXmlRpcCall(std::string_view method, const std::vector<XmlRpcValue>& params) {
  std::string out = "<?xml version=\"1.0\"?>\r\n<methodCall><methodName>";
  AppendEscaped(out, method);
  out += "</methodName><params>";
  for (const auto& p : params) {
    out += "<param>";
    EncodeValue(out, p);
    out += "</param>";
  }
  out += "</params></methodCall>\r\n";
  return out;
}

std::string XmlRpcHttpRequest(std::string_view host, int port, std::string_view method,
                              const std::vector<XmlRpcValue>& params) {
  // Built first because Content-Length needs its size in bytes, which includes the line end after
  // the closing tag.
  const std::string body = EncodeXmlRpcCall(method, params);
  std::string out = "POST /RPC2 HTTP/1.1\r\nHost: ";
  out += host;
  out += ":" + std::to_string(port) + "\r\nUser-Agent: Quelbrix\r\nContent-Type: text/xml\r\nContent-Length: ";
  out += std::to_string(body.size()) + "\r\n\r\n";
  out += body;
  return out;
}

XmlRpcReply DecodeXmlRpcResponse(std::string_view body) {
  XmlReader r(body);
  if (r.AtEnd()) return Malformed("empty reply");
  if (!r.Expect("methodResponse")) return Malformed("no methodResponse");
  std::string name;
  bool empty = false;
  if (!r.Open(name, empty)) return Malformed("nothing in the methodResponse");
  XmlRpcReply reply;
  if (name == "params") {
    reply.outcome = XmlRpcReply::Outcome::kValue;
    if (empty) {
      reply.value.kind = XmlRpcValue::Kind::kNil;  // a method without a result
    } else if (r.PeekClose()) {
      // The value stays at its default kind, nil, the same result as for self-closed params.
      if (!r.Close("params")) return Malformed("broken params");
    } else {
      if (!r.Expect("param") || !ParseValue(r, reply.value, 0) || !r.Close("param") || !r.Close("params"))
        return Malformed("broken param");
    }
  } else if (name == "fault" && !empty) {
    XmlRpcValue fault;
    if (!ParseValue(r, fault, 0) || !r.Close("fault")) return Malformed("broken fault");
    // Looking up before the kind is tested does no harm: a parsed value that is no struct has no
    // members, and both pointers are null.
    const XmlRpcValue* code = fault.Member("faultCode");
    const XmlRpcValue* text = fault.Member("faultString");
    if (fault.kind != XmlRpcValue::Kind::kStruct || !code || code->kind != XmlRpcValue::Kind::kInt)
      return Malformed("fault without a code");
    reply.outcome = XmlRpcReply::Outcome::kFault;
    reply.faultCode = code->integer;
    reply.faultText = text ? text->text : std::string();
  } else {
    return Malformed("unknown element " + name);
  }
  // Even a value read in full is dropped if the end is wrong, as Malformed starts a fresh reply.
  if (!r.Close("methodResponse") || !r.AtEnd()) return Malformed("text after the response");
  return reply;
}

std::string EncodeBase64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Four characters for every started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Three bytes form 24 bits, taken out as four 6-bit indexes: "Man" is 0x4D616E, indexes 19,
    // 22, 5 and 46, so "TWFu".
    const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  // One or two bytes are left over; the missing ones count as zero bits and padding fills the
  // group: "M" gives "TQ==".
  if (i < bytes.size()) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string out;
  unsigned acc = 0;
  int bits = 0;
  int pad = 0;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    int d = -1;
    if (c >= 'A' && c <= 'Z') d = c - 'A';
    else if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
    else if (c >= '0' && c <= '9') d = c - '0' + 52;
    else if (c == '+') d = 62;
    else if (c == '/') d = 63;
    else if (c == '=') {
      ++pad;
      continue;
    }
    if (d < 0 || pad > 0) return std::nullopt;  // a digit after the padding
    // Old digits run off the top of acc, which is harmless for an unsigned: just the newest bits,
    // counted by bits, are still needed.
    acc = (acc << 6) | static_cast<unsigned>(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  // Two or three digits in the last group leave 4 or 2 spare bits, but a single digit leaves 6 and
  // can't make a byte. Missing padding is accepted: "TQ" decodes like "TQ==".
  if (pad > 2 || bits >= 6) return std::nullopt;
  return out;
}

// The stored text also serves as the broken flag, so why must not be empty. Next then answers
// kBroken until Reset.
HttpResponseFramer::State HttpResponseFramer::Broken(std::string why) {
  error_ = std::move(why);
  buffer_.clear();
  return State::kBroken;
}

// Parses from the start of the buffer on every call and removes bytes only once a response is
// whole, so kNeedMore leaves all of it for the next try. out is written only together with
// kResponse.
HttpResponseFramer::State HttpResponseFramer::Next(HttpResponse& out) {
  if (!error_.empty()) return State::kBroken;
  const auto headEnd = buffer_.find("\r\n\r\n");
  if (headEnd == std::string::npos) {
    if (buffer_.size() > kMaxHeaderBytes) return Broken("reply header too long");
    // Tells a foreign protocol after five bytes instead of waiting for a header end that may not
    // come.
    if (buffer_.size() >= 5 && buffer_.compare(0, 5, "HTTP/") != 0) return Broken("not an HTTP reply");
    return State::kNeedMore;
  }
  // The views below point into buffer_, so it must not change before the header has been
  // evaluated.
  const std::string_view head(buffer_.data(), headEnd);
  const auto lineEnd = head.find("\r\n");
  const std::string_view statusLine = head.substr(0, lineEnd);
  if (statusLine.substr(0, 5) != "HTTP/") return Broken("not an HTTP reply");
  const auto sp = statusLine.find(' ');
  int status = 0;
  if (sp == std::string_view::npos) return Broken("no status code");
  const std::string_view code = statusLine.substr(sp + 1, 3);
  const auto res = std::from_chars(code.data(), code.data() + code.size(), status);
  if (code.size() != 3 || res.ec != std::errc() || res.ptr != code.data() + code.size()) return Broken("no status code");
  const bool http10 = statusLine.substr(0, 8) == "HTTP/1.0";
  // Optional, because a length of 0 is a whole response with no body, while no length at all means
  // reading to the end of the stream.
  std::optional<std::size_t> length;
  bool chunked = false;
  // The HTTP version sets the default, and a Connection header read later overrides it.
  bool closes = http10;
  std::size_t pos = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
  while (pos < head.size()) {
    auto end = head.find("\r\n", pos);
    if (end == std::string_view::npos) end = head.size();
    const std::string_view line = head.substr(pos, end - pos);
    // The last line has no line end inside head, so this steps past its size and ends the loop.
    pos = end + 2;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return Broken("broken header line");
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (EqualsNoCase(name, "Content-Length")) {
      std::size_t n = 0;
      const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
      if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size()) return Broken("bad Content-Length");
      if (n > kMaxBodyBytes) return Broken("reply too long");
      length = n;
    } else if (EqualsNoCase(name, "Transfer-Encoding")) {
      chunked = EqualsNoCase(value, "chunked");
      if (!chunked && !EqualsNoCase(value, "identity")) return Broken("unknown transfer encoding");
    } else if (EqualsNoCase(name, "Connection")) {
      if (EqualsNoCase(value, "close")) closes = true;
      else if (EqualsNoCase(value, "keep-alive")) closes = false;
    }
  }
  std::size_t bodyStart = headEnd + 4;
  // Tested before the length, so chunked framing wins when a response carries both headers.
  if (chunked) {
    std::string body;
    std::size_t at = bodyStart;
    for (;;) {
      const auto sizeEnd = buffer_.find("\r\n", at);
      if (sizeEnd == std::string::npos) return State::kNeedMore;
      std::string_view sizeText(buffer_.data() + at, sizeEnd - at);
      // Anything after a semicolon is a chunk extension and is ignored: "1a;x" is size 26.
      sizeText = Trim(sizeText.substr(0, sizeText.find(';')));
      if (sizeText.empty()) return Broken("bad chunk size");
      std::size_t size = 0;
      for (const char c : sizeText) {
        const int d = HexDigit(c);
        // Testing before each multiplication keeps size from overflowing, however many digits
        // come.
        if (d < 0 || size > kMaxBodyBytes) return Broken("bad chunk size");
        size = size * 16 + static_cast<std::size_t>(d);
      }
      if (body.size() + size > kMaxBodyBytes) return Broken("reply too long");
      at = sizeEnd + 2;
      if (size == 0) {
        // Trailers up to the empty line.
        const auto trailerEnd = buffer_.find("\r\n", at);
        if (trailerEnd == std::string::npos) return State::kNeedMore;
        if (trailerEnd != at) {
          const auto allEnd = buffer_.find("\r\n\r\n", at);
          if (allEnd == std::string::npos) return State::kNeedMore;
          at = allEnd + 4;
        } else {
          at = trailerEnd + 2;
        }
        break;
      }
      // Waits for the chunk's data and the line end behind it. For "5", a line end and "hello", at
      // moves on by 5 + 2 to the next size line.
      if (buffer_.size() < at + size + 2) return State::kNeedMore;
      if (buffer_.compare(at + size, 2, "\r\n") != 0) return Broken("chunk without its line end");
      body.append(buffer_, at, size);
      at += size + 2;
    }
    out = {status, std::move(body), closes};
    buffer_.erase(0, at);
    return State::kResponse;
  }
  if (!length) return State::kNeedMore;  // the body runs to the end of the stream (Finish)
  if (buffer_.size() < bodyStart + *length) return State::kNeedMore;
  out = {status, buffer_.substr(bodyStart, *length), closes};
  // Bytes after this body stay, as they may begin the next response on the same connection.
  buffer_.erase(0, bodyStart + *length);
  return State::kResponse;
}

HttpResponseFramer::State HttpResponseFramer::Finish(HttpResponse& out) {
  // A response that is already whole comes out first, and one without a length gets this far as
  // kNeedMore.
  const State s = Next(out);
  if (s != State::kNeedMore) return s;
  const auto headEnd = buffer_.find("\r\n\r\n");
  // The stream ended between responses, so nothing was cut off and this is no error.
  if (buffer_.empty()) return State::kNeedMore;
  if (headEnd == std::string::npos) return Broken("reply cut short");
  // Only a response without a length may end with the stream.
  const std::string_view head(buffer_.data(), headEnd);
  // Header names have no fixed case, so the search runs on a lowered copy.
  std::string lower(head);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("content-length:") != std::string::npos || lower.find("transfer-encoding:") != std::string::npos)
    return Broken("reply cut short");
  // Needs no checks: Next has tested the status line before it can answer kNeedMore with a full
  // header.
  const std::string_view statusCode = head.substr(head.find(' ') + 1, 3);
  int status = 0;
  std::from_chars(statusCode.data(), statusCode.data() + statusCode.size(), status);
  out = {status, buffer_.substr(headEnd + 4), true};
  buffer_.clear();
  return State::kResponse;
}

}  // namespace qbx
