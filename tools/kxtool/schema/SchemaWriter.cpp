/*
 * Generates an XML Schema as text from the library's format descriptions. Xsd writes an explaining
 * comment and the fixed simple types, then Element descends from the root and nests each child's
 * declaration inside its parent's, all appended to one string. TypeOf maps a reading to a type by
 * name, so the names it returns must match those declared in kTypes.
 */
#include "schema/SchemaWriter.h"

#include <vector>

#include "files/FormatTable.h"

namespace kxtool {

namespace {

// The simple types, named after the readings they stand for. A number is
// what the strict reading takes, less the minus sign, which no number of
// the files means; a lenient number may have white space after it too,
// which its reading drops. A pattern cannot tell numbers above 2^32 - 1.
const char kTypes[] =
    "  <xs:simpleType name=\"number\">\n"
    "    <xs:restriction base=\"xs:string\">\n"
    "      <xs:pattern value=\"\\s*\\+?[0-9]+\"/>\n"
    "    </xs:restriction>\n"
    "  </xs:simpleType>\n"
    "  <xs:simpleType name=\"lenientNumber\">\n"
    "    <xs:restriction base=\"xs:string\">\n"
    "      <xs:pattern value=\"\\s*\\+?[0-9]+\\s*\"/>\n"
    "    </xs:restriction>\n"
    "  </xs:simpleType>\n"
    "  <xs:simpleType name=\"nonZeroNumber\">\n"
    "    <xs:restriction base=\"xs:string\">\n"
    "      <xs:pattern value=\"\\s*\\+?0*[1-9][0-9]*\\s*\"/>\n"
    "    </xs:restriction>\n"
    "  </xs:simpleType>\n"
    "  <xs:simpleType name=\"blank\">\n"
    "    <xs:restriction base=\"xs:string\">\n"
    "      <xs:pattern value=\"\\s*\"/>\n"
    "    </xs:restriction>\n"
    "  </xs:simpleType>\n"
    "  <xs:simpleType name=\"colour\">\n"
    "    <xs:restriction base=\"xs:string\">\n"
    "      <xs:pattern value=\"(#[0-9A-Fa-f]{6})?\"/>\n"
    "    </xs:restriction>\n"
    "  </xs:simpleType>\n"
    "  <xs:simpleType name=\"idList\">\n"
    "    <xs:restriction base=\"xs:string\">\n"
    "      <xs:pattern value=\"(\\s*\\+?[0-9]+(-\\s*\\+?[0-9]+)?"
    "(,\\s*\\+?[0-9]+(-\\s*\\+?[0-9]+)?)*)?\"/>\n"
    "    </xs:restriction>\n"
    "  </xs:simpleType>\n"
    "  <xs:simpleType name=\"numberList\">\n"
    "    <xs:restriction base=\"xs:string\">\n"
    "      <xs:pattern value=\"(\\s*\\+?[0-9]+(,\\s*\\+?[0-9]+)*)?\"/>\n"
    "    </xs:restriction>\n"
    "  </xs:simpleType>\n";

// Serves both element text and attribute values in double quotes; an apostrophe needs no escape in
// either.
wxString Escaped(const wxString& text) {
  wxString escaped;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    switch ((*c).GetValue()) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += *c; break;
    }
  }
  return escaped;
}

// zero_skips matters for a lenient number alone. It then selects the pattern that demands a digit
// other than 0: "007" passes, "0" and "00" do not.
const char* TypeOf(FileFormat::Reading reading, bool zero_skips) {
  switch (reading) {
    case FileFormat::STRICT_NUMBER: return "number";
    case FileFormat::LENIENT_NUMBER:
      return zero_skips ? "nonZeroNumber" : "lenientNumber";
    case FileFormat::COLOUR: return "colour";
    case FileFormat::ID_LIST: return "idList";
    case FileFormat::NUMBER_LIST: return "numberList";
    case FileFormat::TEXT:
    case FileFormat::NOTHING: break;
  }
  return "xs:string";
}

wxString Indent(int depth) { return wxString(' ', 2 * depth); }

wxString Documentation(int depth, const wxString& text) {
  return Indent(depth) + "<xs:annotation><xs:documentation>" + Escaped(text) +
         "</xs:documentation></xs:annotation>\n";
}

// What the value means, that the element needs it, and, for a value read
// by one spelling, what any other text gives (which a pattern cannot hold
// against a plausible misspelling; kxtool check warns of those).
wxString AttributeText(const FileFormat::Attribute& attribute) {
  wxString text = attribute.about;
  if (FileFormat::IsRequired(attribute)) {
    text += "; without it the element is skipped";
  }
  // keyword is null for an attribute that is not compared with one fixed spelling.
  if (attribute.keyword) {
    text += wxString("; any other text than \"") + attribute.keyword->spelling +
            "\", in another case too: " + attribute.keyword->otherwise;
  }
  return text;
}

void Attributes(const ElementFormat& element, int depth, wxString* xsd) {
  for (size_t i = 0; i < element.attribute_count; ++i) {
    const FileFormat::Attribute& attribute = element.attributes[i];
    *xsd += Indent(depth) + "<xs:attribute name=\"" + attribute.name +
            "\" type=\"" + TypeOf(attribute.reading, attribute.zero_skips) +
            "\"";
    // XML Schema forbids a default on a required attribute, so at most one of the two is written.
    // An attribute with an empty missing text gets neither and is merely optional. missing is
    // dereferenced for every attribute that is not required, so it must not be null there.
    if (FileFormat::IsRequired(attribute)) {
      *xsd += " use=\"required\"";
    } else if (*attribute.missing) {
      *xsd += wxString(" default=\"") + attribute.missing + "\"";
    }
    *xsd += ">\n" + Documentation(depth + 1, AttributeText(attribute)) +
            Indent(depth) + "</xs:attribute>\n";
  }
}

wxString ElementText(const ElementFormat& element) {
  wxString text = element.about;
  if (element.match == FileFormat::ANY_CASE) {
    text += " (the library also reads the name in any other case)";
  }
  // The root has no parent and gets no such remark, as a document has just one root.
  if (element.count == FileFormat::FIRST && element.parent) {
    text += "; only the first one is read";
  }
  return text;
}

// occurs: the element's occurrence attributes within its parent.
void Element(FileFormat::File file, const ElementFormat& element, int depth,
             const char* occurs, wxString* xsd) {
  const std::vector<const ElementFormat*> children =
      FileFormat::Children(file, element);
  *xsd += Indent(depth) + "<xs:element name=\"" + element.name + "\"" + occurs;
  // An element without children or content of its own may still hold
  // white space, which an empty content type would not allow.
  const bool simple =
      element.content != FileFormat::NOTHING || children.empty();
  // Content has no zero_skips of its own, so a lenient number here is always lenientNumber.
  const char* content = element.content == FileFormat::NOTHING
                            ? "blank"
                            : TypeOf(element.content, false);
  // Without attributes or child elements a reference to a named type is enough, and no complexType
  // is needed.
  if (simple && element.attribute_count == 0) {
    *xsd += wxString(" type=\"") + content + "\">\n" +
            Documentation(depth + 1, ElementText(element)) + Indent(depth) +
            "</xs:element>\n";
    return;
  }
  *xsd += ">\n" + Documentation(depth + 1, ElementText(element)) +
          Indent(depth + 1) + "<xs:complexType>\n";
  // Text with attributes can be declared only as a complexType whose simpleContent extends the
  // text's type, with the attributes inside the extension.
  if (simple) {
    *xsd += Indent(depth + 2) + "<xs:simpleContent>\n" + Indent(depth + 3) +
            "<xs:extension base=\"" + content + "\">\n";
    Attributes(element, depth + 4, xsd);
    *xsd += Indent(depth + 3) + "</xs:extension>\n" + Indent(depth + 2) +
            "</xs:simpleContent>\n";
  } else {
    if (!children.empty()) {
      // Sections are read once each, in any order; elsewhere any number of
      // each kind may stand in any order.
      bool sections = true;
      for (const ElementFormat* child : children) {
        // A single child that may be read more than once turns the whole group into a choice.
        sections = sections && child->count == FileFormat::FIRST;
      }
      // xs:all takes each child at most once in any order, which fits sections. The unbounded
      // choice takes any mix of its children, and its own minOccurs of 0 lets the element be
      // empty.
      const wxString group = sections ? "xs:all" : "xs:choice";
      *xsd += Indent(depth + 2) + "<" + group +
              (sections ? "" : " minOccurs=\"0\" maxOccurs=\"unbounded\"") +
              ">\n";
      // An xs:all particle is optional through its own minOccurs.
      for (const ElementFormat* child : children) {
        // Three levels deeper, for the complexType, the group and the child itself. In a choice
        // the child carries no occurrence attributes, since the group already repeats.
        Element(file, *child, depth + 3, sections ? " minOccurs=\"0\"" : "",
                xsd);
      }
      *xsd += Indent(depth + 2) + "</" + group + ">\n";
    }
    // XML Schema wants the attributes after the group of child elements, so this call must stay
    // behind it.
    Attributes(element, depth + 2, xsd);
  }
  *xsd += Indent(depth + 1) + "</xs:complexType>\n" + Indent(depth) +
          "</xs:element>\n";
}

// The names the library reads in any case, for the schema's comment.
wxString CaseNote(FileFormat::File file) {
  std::vector<wxString> any_case;
  size_t below_root = 0;
  for (const ElementFormat* element : FileFormat::Elements(file)) {
    // The root is left out of both counts, since the library reads it whatever its name.
    if (!element->parent) continue;
    ++below_root;
    if (element->match == FileFormat::ANY_CASE) {
      any_case.push_back(element->name);
    }
  }
  // Must come before the comparison below: with no elements under the root both counts are 0, and
  // the note would claim that every name is read in any case.
  if (any_case.empty()) {
    return "The library reads every name below the root exactly as\n"
           "     written here.";
  }
  if (any_case.size() == below_root) {
    return "The library also reads every element name below the root\n"
           "     in any other case (\"Networks\", \"NETWORKS\"); this "
           "schema allows\n     the lower-case spelling only.";
  }
  wxString names;
  for (size_t i = 0; i < any_case.size(); ++i) {
    // Joins the names as a sentence does: two give "<a> and <b>", three give "<a>, <b> and <c>".
    if (i > 0) names += i + 1 == any_case.size() ? " and " : ", ";
    names += "<" + any_case[i] + ">";
  }
  return "The library also reads " + names +
         " in any other case,\n"
         "     and every other name exactly as written here; this schema\n"
         "     allows the lower-case spelling only.";
}

}  // namespace

wxString SchemaWriter::Xsd(FileKind kind) {
  const FileFormat::File file = FormatTable::FileOf(kind);
  const ElementFormat& root = FileFormat::Root(file);
  // All the text up to the schema element stands in one XML comment, where two hyphens in a row
  // are not allowed. The format's name, the root's name and the result of CaseNote are inserted
  // unescaped, so none of them may contain such a pair.
  wxString xsd =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- XML Schema of the " +
      wxString(FileFormat::Name(file)) +
      " file of kxzizizirolib, from the library's\n     own description "
      "of the format (\"kxtool schema " +
      FileFormat::Name(file) +
      "\").\n     The library reads the root element whatever its name; "
      "the schema\n     names it <" +
      root.name + ">.\n     " + CaseNote(file) +
      "\n     Unknown elements and attributes, which the "
      "library skips, are errors\n     here. What a schema cannot see "
      "(repeated keys, references within\n     and between the files, "
      "numbers above 4294967295, values spelt\n     otherwise than the "
      "library compares them, a text cut by a comment)\n     is for "
      "\"kxtool check\"; docs/formats.md lists which of its findings\n"
      "     this schema sees as well. -->\n"
      "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n";
  // The schema has no target namespace and no default one, so the types are found by their bare
  // names, as in type="number", while the built-in ones need the xs prefix.
  xsd += kTypes;
  // The root is a global declaration, which may not carry minOccurs or maxOccurs, hence the empty
  // occurrence text. Depth 1 places it directly inside the schema element.
  Element(file, root, 1, "", &xsd);
  xsd += "</xs:schema>\n";
  return xsd;
}

}  // namespace kxtool
