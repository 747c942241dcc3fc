#include "files/XmlFile.h"

#include <string.h>

#include <algorithm>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/regex.h>
#include <wx/thread.h>

#include "common/XmlFileParser.h"

namespace kxtool {

namespace {

// Catches what wx's XML loader logs, which is the only place it says what is
// wrong and on which line; nothing reaches the user's terminal. wx keeps
// what another thread than the main one logs for the main thread's target
// unless that thread has a target of its own.
class LogCatcher : public wxLog {
 public:
  LogCatcher()
      : main_(wxThread::IsMain()),
        previous_(main_ ? wxLog::SetActiveTarget(this)
                        : wxLog::SetThreadActiveTarget(this)),
        was_enabled_(wxLog::EnableLogging(true)) {}
  ~LogCatcher() override {
    wxLog::EnableLogging(was_enabled_);
    if (main_) {
      wxLog::SetActiveTarget(previous_);
    } else {
      wxLog::SetThreadActiveTarget(previous_);
    }
  }
  const wxString& First() const { return first_; }

 protected:
  void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
    if (level <= wxLOG_Warning && first_.empty()) first_ = text;
  }

 private:
  bool main_;
  wxLog* previous_;
  bool was_enabled_;
  wxString first_;
};

}  // namespace

bool XmlFile::Load(const wxString& path) {
  loaded_ = false;
  error_.clear();
  error_line_ = 0;
  lines_.clear();
  if (!wxFileName::FileExists(path)) {
    error_ = wxFileName::DirExists(path) ? "it is a directory" : "no such file";
    return false;
  }
  wxString logged;
  XmlFileParser::Result parse;
  {
    LogCatcher catcher;
    parse = XmlFileParser::Parse(path, &document_);
    loaded_ = parse.status == XmlFileParser::PARSED;
    logged = catcher.First();
  }
  if (parse.status == XmlFileParser::TOO_DEEP) {
    error_ = wxString::Format("<%s> nests deeper than %d elements",
                              parse.element, XmlFileParser::kMaxDepth);
    error_line_ = parse.line;
    return false;
  }
  if (!loaded_) {
    // wx words it "XML parsing error: 'mismatched tag' at line 5".
    wxRegEx parse("'(.*)' at line ([0-9]+)");
    long line = 0;
    if (parse.Matches(logged) && parse.GetMatch(logged, 2).ToLong(&line)) {
      error_ = parse.GetMatch(logged, 1);
      error_line_ = static_cast<int>(line);
    } else {
      error_ = logged.empty() ? wxString("cannot be read") : logged;
    }
    return false;
  }
  if (!document_.GetRoot()) {
    loaded_ = false;
    error_ = "no root element";
    return false;
  }
  Index(document_.GetRoot());
  return true;
}

bool XmlFile::Adopt(wxXmlDocument* document) {
  error_.clear();
  error_line_ = 0;
  lines_.clear();
  document_.SetDocumentNode(document->DetachDocumentNode());
  loaded_ = document_.GetRoot() != nullptr;
  if (!loaded_) {
    error_ = "no root element";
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
