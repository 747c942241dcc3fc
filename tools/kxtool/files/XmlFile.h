// A configuration file as the library reads it, so that kxtool can say why a
// file is not XML and find the element behind a report or a loaded object:
// the tree of the library's own load where kxtool loads the model, or a
// parse of its own.
#ifndef KXTOOL_XMLFILE_H
#define KXTOOL_XMLFILE_H

#include <utility>
#include <vector>

#include <wx/string.h>
#include <wx/xml/xml.h>

namespace kxtool {

class XmlFile {
 public:
  XmlFile() = default;
  XmlFile(const XmlFile&) = delete;
  XmlFile& operator=(const XmlFile&) = delete;

  // Parses the file as the loaders do (XmlFileParser). False when it cannot
  // be read, is not well-formed, nests too deep or has no root element;
  // then Error says why (XmlError), ErrorCode gives the finding's code and
  // ErrorLine where (0 for the whole file).
  bool Load(const wxString& path);
  // Takes the tree of a file that the library parsed and loaded, which
  // reads the same as Load's; false when it has no root element.
  bool Adopt(wxXmlDocument* document);

  const wxString& Error() const { return error_; }
  const char* ErrorCode() const { return error_code_; }
  int ErrorLine() const { return error_line_; }
  // Null unless Load succeeded.
  const wxXmlNode* Root() const;

  // The element of that name, as written, that starts on the line. When the
  // line holds several, the first whose attribute has the value, else the
  // first of the name; null when there is none.
  const wxXmlNode* Find(int line, const wxString& name,
                        const wxString& attribute = wxString(),
                        const wxString& value = wxString()) const;
  // Every element of that name on the line whose attribute has the value,
  // in document order.
  std::vector<const wxXmlNode*> FindAll(int line, const wxString& name,
                                        const wxString& attribute,
                                        const wxString& value) const;

  // The elements among node's children, in document order.
  static std::vector<const wxXmlNode*> Elements(const wxXmlNode* node);
  // As node->GetAttribute(name, value), without making name a wxString,
  // which goes through the C library's locale conversion; name is ASCII.
  static bool Attribute(const wxXmlNode* node, const char* name,
                        wxString* value);

 private:
  void Index(const wxXmlNode* root);
  static bool HasValue(const wxXmlNode* node, const wxString& attribute,
                       const wxString& value);
  typedef std::vector<std::pair<int, const wxXmlNode*>> LineIndex;
  // The entries of the elements that start on the line.
  std::pair<LineIndex::const_iterator, LineIndex::const_iterator> OnLine(
      int line) const;

  wxXmlDocument document_;
  bool loaded_ = false;
  wxString error_;
  const char* error_code_ = nullptr;
  int error_line_ = 0;
  // Every element with the line of its start tag, in document order, which
  // is the order of lines too.
  LineIndex lines_;
};

}  // namespace kxtool

#endif  // KXTOOL_XMLFILE_H
