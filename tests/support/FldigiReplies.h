// fldigi's side of its XML-RPC link, scripted: the HTTP replies it gives (a value, a string,
// base64 text) and the names of the methods called in the bytes a test client was sent.
#pragma once

#include <string>
#include <vector>

#include "digital/XmlRpc.h"

namespace qbx::test {

inline std::string FldigiHttpReply(const std::string& value, const std::string& extraHeader = "") {
  const std::string body = "<?xml version=\"1.0\"?>\r\n<methodResponse><params><param>\r\n\t" + value +
                           "\r\n</param></params></methodResponse>\r\n";
  return "HTTP/1.1 200 OK\r\nServer: XMLRPC++ 0.8\r\n" + extraHeader + "Content-Type: text/xml\r\nContent-length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}
inline std::string FldigiBase64Reply(const std::string& bytes) {
  return FldigiHttpReply("<value><base64>" + EncodeBase64(bytes) + "</base64></value>");
}
inline std::string FldigiStringReply(const std::string& s) { return FldigiHttpReply("<value>" + s + "</value>"); }
inline std::string FldigiIntReply(int i) { return FldigiHttpReply("<value><i4>" + std::to_string(i) + "</i4></value>"); }

// The method names called in `sent` from `seen` on; `seen` moves to its end.
inline std::vector<std::string> FldigiMethodsSent(const std::string& sent, std::size_t& seen) {
  std::vector<std::string> out;
  for (std::size_t at = seen; (at = sent.find("<methodName>", at)) != std::string::npos;) {
    at += 12;
    out.push_back(sent.substr(at, sent.find('<', at) - at));
  }
  seen = sent.size();
  return out;
}

}  // namespace qbx::test
