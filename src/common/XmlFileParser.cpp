#include "common/XmlFileParser.h"

#include <wx/file.h>
#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "common/NestingScanner.h"

namespace {

// The file as wx's parser reads it, ending early, as if the file ended
// there, just before a start tag that nests too deep. The parser then fails
// on the elements left open, with a tree no deeper than the bound.
class NestingLimitStream : public wxInputStream {
 public:
  NestingLimitStream(const wxString& path, int max_depth)
      : scanner_(max_depth) {
    file_.Open(path);
  }

  bool IsOk() const override { return file_.IsOpened(); }
  const kxz::NestingScanner& Scanner() const { return scanner_; }

 protected:
  size_t OnSysRead(void* buffer, size_t size) override {
    if (scanner_.Exceeded()) {
      m_lasterror = wxSTREAM_EOF;
      return 0;
    }
    const ssize_t got = file_.Read(buffer, size);
    if (got == wxInvalidOffset) {
      m_lasterror = wxSTREAM_READ_ERROR;
      return 0;
    }
    if (got == 0) {
      m_lasterror = wxSTREAM_EOF;
      return 0;
    }
    const size_t passed = scanner_.Scan(static_cast<const char*>(buffer),
                                        static_cast<size_t>(got));
    if (scanner_.Exceeded()) FinishName();
    return passed;
  }

 private:
  // The name of the tag too deep may go on past what was read.
  void FinishName() {
    char more[256];
    while (!scanner_.NameComplete()) {
      const ssize_t got = file_.Read(more, sizeof more);
      if (got == wxInvalidOffset || got == 0) break;
      scanner_.Scan(more, static_cast<size_t>(got));
    }
  }

  wxFile file_;
  kxz::NestingScanner scanner_;
};

}  // namespace

XmlFileParser::Result XmlFileParser::Parse(const wxString& path,
                                           wxXmlDocument* document) {
  Result result = {NOT_XML, 0, wxString()};
  document->SetDocumentNode(nullptr);
  if (!wxFile::Exists(path)) return result;
  NestingLimitStream stream(path, kMaxDepth);
  if (!stream.IsOk()) return result;
  const bool parsed = document->Load(stream, "UTF-8");
  const kxz::NestingScanner& scanner = stream.Scanner();
  if (scanner.Exceeded()) {
    document->SetDocumentNode(nullptr);
    result.status = TOO_DEEP;
    result.line = scanner.Line();
    result.element = scanner.Name();
  } else if (parsed) {
    result.status = PARSED;
  }
  return result;
}
