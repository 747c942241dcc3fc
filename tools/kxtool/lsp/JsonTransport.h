// Moves the protocol's messages over a pair of streams: each message is a
// header block ("Content-Length: N", other headers passed over) and N
// bytes of JSON. Knows nothing of what the messages mean.
#ifndef KXTOOL_JSONTRANSPORT_H
#define KXTOOL_JSONTRANSPORT_H

#include <stddef.h>

#include <iosfwd>
#include <string>

namespace kxtool {

// One thread reads and writes; the streams must outlive the transport.
class JsonTransport {
 public:
  enum Status {
    MESSAGE,  // *body holds one message
    END,      // the input ended between messages
    BROKEN,   // a header block without a usable length, or a cut body
  };

  // A body longer than this is refused rather than held: no configuration
  // file comes near it.
  static const size_t kMaxBody = 256u << 20;

  JsonTransport(std::istream& in, std::ostream& out);

  Status Read(std::string* body);
  void Write(const std::string& body);

 private:
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace kxtool

#endif  // KXTOOL_JSONTRANSPORT_H
