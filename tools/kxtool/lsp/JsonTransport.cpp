/*
 * Exchanges message bodies over two streams, each body preceded by a header block that gives its
 * length in bytes. Read goes through the headers line by line, then takes exactly that many bytes.
 * The streams are held by reference and must outlive the transport.
 */
#include "lsp/JsonTransport.h"

#include <cctype>
#include <istream>
#include <ostream>

namespace kxtool {

JsonTransport::JsonTransport(std::istream& in, std::ostream& out)
    : in_(in), out_(out) {}

JsonTransport::Status JsonTransport::Read(std::string* body) {
  bool any = false;
  bool has_length = false;
  size_t length = 0;
  std::string line;
  while (std::getline(in_, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      // Blank lines before a header block are passed over.
      if (!any) continue;
      break;
    }
    any = true;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(c));
    if (name != "content-length") continue;
    size_t value = 0;
    bool digits = false;
    for (size_t i = colon + 1; i < line.size(); ++i) {
      const char c = line[i];
      if (c == ' ' || c == '\t') continue;
      // Checked before each multiplication, so a long run of digits is refused soon after it
      // passes the limit.
      if (c < '0' || c > '9' || value > kMaxBody) return BROKEN;
      value = value * 10 + static_cast<size_t>(c - '0');
      digits = true;
    }
    if (!digits || value > kMaxBody) return BROKEN;
    has_length = true;
    length = value;
  }
  if (!any) return END;
  if (!has_length) return BROKEN;
  body->assign(length, '\0');
  if (length > 0) in_.read(&(*body)[0], static_cast<std::streamsize>(length));
  // With length 0 nothing was read here, and gcount would still tell of the last getline.
  return static_cast<size_t>(in_.gcount()) == length || length == 0 ? MESSAGE
                                                                    : BROKEN;
}

void JsonTransport::Write(const std::string& body) {
  out_ << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  // Flushed so that a peer waiting for the message gets it now.
  out_.flush();
}

}  // namespace kxtool
