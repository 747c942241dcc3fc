/*
 * Parses a file, or takes over a tree already parsed, and lists its elements by line so that they
 * can be found again by line, name and attribute. Load and Adopt both clear the error and the list
 * first, then fill the list through Index once there is a root. After a failure the list stays
 * empty, so lookups find nothing. The nodes handed out belong to document_ and last until the next
 * Load or Adopt replaces the tree, or this object goes.
 */
#include "files/XmlFile.h"

#include <string.h>

#include <algorithm>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/thread.h>

#include "common/XmlFileParser.h"
#include "files/XmlError.h"

namespace kxtool {

namespace {

// Keeps what wx's XML loader logs (in wx's words, with its timestamp) from
// the user's terminal; XmlError says why a file does not read. wx keeps
// what another thread than the main one logs for the main thread's target
// unless that thread has a target of its own.
class LogSilencer : public wxLog {
 public:
  LogSilencer()
      : main_(wxThread::IsMain()),
        previous_(main_ ? wxLog::SetActiveTarget(this)
                        : wxLog::SetThreadActiveTarget(this)) {}
  ~LogSilencer() override {
    if (main_) {
      // A null previous_ is put back as well, which leaves the thread without a target of its own,
      // as it was.
      wxLog::SetActiveTarget(previous_);
    } else {
      wxLog::SetThreadActiveTarget(previous_);
    }
  }

 protected:
  void DoLogRecord(wxLogLevel, const wxString&,
                   const wxLogRecordInfo&) override {}

 private:
  // Must stand before previous_, whose initialiser reads it: members are initialised in order of
  // declaration.
  bool main_;
  wxLog* previous_;
};

}  // namespace

bool XmlFile::Load(const wxString& path) {
  loaded_ = false;
  error_.clear();
  error_code_ = nullptr;
  error_line_ = 0;
  lines_.clear();
  // Starts as NOT_XML so that a path with no file skips the depth message and goes to Diagnose.
  XmlFileParser::Result parse = {XmlFileParser::NOT_XML, 0, wxString()};
  if (wxFileName::FileExists(path)) {
    LogSilencer silencer;
    parse = XmlFileParser::Parse(path, &document_);
    loaded_ = parse.status == XmlFileParser::PARSED && document_.GetRoot();
  }
  if (loaded_) {
    Index(document_.GetRoot());
    return true;
  }
  // Handled here because the element and its line come from the parse result, while Diagnose is
  // given the path alone.
  if (parse.status == XmlFileParser::TOO_DEEP) {
    error_ = wxString::Format(
        "cannot be read as XML: <%s> nests deeper than "
        "%d elements",
        parse.element, XmlFileParser::kMaxDepth);
    error_code_ = "not-xml";
    error_line_ = parse.line;
    return false;
  }
  const XmlError::Diagnosis diagnosis = XmlError::Diagnose(path);
  error_ = diagnosis.message;
  error_code_ = diagnosis.code;
  error_line_ = diagnosis.line;
  return false;
}

bool XmlFile::Adopt(wxXmlDocument* document) {
  error_.clear();
  error_code_ = nullptr;
  error_line_ = 0;
  lines_.clear();
  // Moves ownership of the tree: the caller's document is left without it, and the one held before
  // is freed. The nodes keep their addresses, so pointers into the tree taken earlier stay good
  // while this object holds it.
  document_.SetDocumentNode(document->DetachDocumentNode());
  loaded_ = document_.GetRoot() != nullptr;
  if (!loaded_) {
    error_ = "cannot be read as XML: no root element";
    error_code_ = "not-xml";
    return false;
  }
  Index(document_.GetRoot());
  return true;
}

const wxXmlNode* XmlFile::Root() const {
  return loaded_ ? document_.GetRoot() : nullptr;
}

void XmlFile::Index(const wxXmlNode* root) {
  // Without recursion, whatever the depth the parse let through.
  std::vector<const wxXmlNode*> pending(1, root);
  while (!pending.empty()) {
    const wxXmlNode* node = pending.back();
    pending.pop_back();
    lines_.emplace_back(node->GetLineNumber(), node);
    const std::vector<const wxXmlNode*> children = Elements(node);
    // Pushed in reverse so that the first child is popped next. For <a><b><c/></b><d/></a> the
    // entries come out as a, b, c, d, the order of lines that the binary search in OnLine relies
    // on.
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

bool XmlFile::HasValue(const wxXmlNode* node, const wxString& attribute,
                       const wxString& value) {
  wxString text;
  return node->GetAttribute(attribute, &text) && text == value;
}

std::pair<XmlFile::LineIndex::const_iterator,
          XmlFile::LineIndex::const_iterator>
XmlFile::OnLine(int line) const {
  const LineIndex::value_type wanted(line, nullptr);
  return std::equal_range(
      lines_.begin(), lines_.end(), wanted,
      [](const LineIndex::value_type& a, const LineIndex::value_type& b) {
        return a.first < b.first;
      });
}

const wxXmlNode* XmlFile::Find(int line, const wxString& name,
                               const wxString& attribute,
                               const wxString& value) const {
  const wxXmlNode* first = nullptr;
  const auto range = OnLine(line);
  for (auto at = range.first; at != range.second; ++at) {
    const wxXmlNode* node = at->second;
    if (node->GetName() != name) continue;
    // Kept as the fallback. With ids 1 and 2 on two items of one line, asking for id 2 gives the
    // second item and asking for id 3 gives the first; FindAll gives nothing for id 3.
    if (!first) first = node;
    if (attribute.empty() || HasValue(node, attribute, value)) return node;
  }
  return first;
}

std::vector<const wxXmlNode*> XmlFile::FindAll(int line, const wxString& name,
                                               const wxString& attribute,
                                               const wxString& value) const {
  std::vector<const wxXmlNode*> found;
  const auto range = OnLine(line);
  for (auto at = range.first; at != range.second; ++at) {
    if (at->second->GetName() == name &&
        HasValue(at->second, attribute, value)) {
      found.push_back(at->second);
    }
  }
  return found;
}

std::vector<const wxXmlNode*> XmlFile::Elements(const wxXmlNode* node) {
  std::vector<const wxXmlNode*> elements;
  for (const wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (child->GetType() == wxXML_ELEMENT_NODE) elements.push_back(child);
  }
  return elements;
}

bool XmlFile::Attribute(const wxXmlNode* node, const char* name,
                        wxString* value) {
  const size_t length = strlen(name);
  for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
    const wxString& written = a->GetName();
    // Equal lengths let the loop below guard its index against name alone. On a false return,
    // value is left untouched.
    if (written.length() != length) continue;
    size_t i = 0;
    for (wxString::const_iterator it = written.begin();
         i < length && (*it).GetValue() == static_cast<unsigned char>(name[i]);
         ++it) {
      ++i;
    }
    if (i < length) continue;
    *value = a->GetValue();
    return true;
  }
  return false;
}

}  // namespace kxtool
