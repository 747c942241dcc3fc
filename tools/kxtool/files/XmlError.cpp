/*
 * Finds out why a text cannot be read as XML and words it as one message with a line, 0 where no
 * line is known. OfBytes tries the causes from coarse to fine: nothing in the text, characters of
 * two or four bytes, then a parse with expat. During that parse the callbacks keep the stack of
 * open elements in Parse, and ParseError joins it with expat's error code and byte offset to name
 * the tag, attribute or character concerned. UTF-16 text is turned into UTF-8 and sent through
 * OfBytes again.
 */
#include "files/XmlError.h"

#include <errno.h>
#include <string.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <expat.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/strconv.h>

#include "files/Numbers.h"

namespace kxtool {

namespace {

// The length of the UTF-8 sequence at bytes[at], 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF included).
size_t Utf8Length(const std::string& bytes, size_t at) {
  // The lead byte gives the length, and its low bits begin the value, to which each further byte
  // adds six bits. C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9, length 2. least is the
  // smallest value that needs the length: C0 80 yields 0, below 0x80, and is refused as overlong.
  const unsigned char lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned long value = 0;
  unsigned long least = 0;
  if ((lead & 0xe0) == 0xc0) {
    length = 2, value = lead & 0x1f, least = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, value = lead & 0x0f, least = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused, which also keeps the loop below inside
  // the bytes.
  if (at + length > bytes.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xc0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3f);
  }
  if (value < least || value > 0x10ffff ||
      (value >= 0xd800 && value <= 0xdfff)) {
    return 0;
  }
  return length;
}

// The value of encoding="..." in the XML declaration; "" without one.
std::string DeclaredEncoding(const std::string& bytes) {
  // The declaration has to start at byte 0. Without a closing "?>" the whole text is searched,
  // since find then returns npos and substr takes that as the rest.
  if (bytes.compare(0, 5, "<?xml") != 0) return std::string();
  const std::string declaration = bytes.substr(0, bytes.find("?>"));
  const size_t name = declaration.find("encoding");
  if (name == std::string::npos) return std::string();
  const size_t quote = declaration.find_first_of("\"'", name);
  if (quote == std::string::npos) return std::string();
  // The value ends at the same kind of quote that opened it, so encoding='UTF-8' is read as well.
  const size_t end = declaration.find(declaration[quote], quote + 1);
  if (end == std::string::npos) return std::string();
  return declaration.substr(quote + 1, end - quote - 1);
}

// The encoding's name in lower case without "-" and "_": "utf8".
wxString Plain(const std::string& encoding) {
  wxString name = wxString::FromAscii(encoding.c_str()).Lower();
  name.Replace("-", "");
  name.Replace("_", "");
  return name;
}

bool IsUtf8Name(const std::string& encoding) {
  return Plain(encoding) == "utf8";
}

wxString Declared(const std::string& encoding) {
  return "encoding=\"" + wxString::FromAscii(encoding.c_str()) + "\"";
}

// Reads the whole file; false with the reason when it cannot.
bool ReadAll(const wxString& path, std::string* bytes, wxString* reason) {
  // Some systems let a directory be opened and fail at the first read, so it is told apart
  // beforehand.
  if (wxFileName::DirExists(path)) {
    *reason = "it is a directory";
    return false;
  }
  errno = 0;
  FILE* in = wxFopen(path, "rb");
  if (!in) {
    const int error = errno;
    *reason = error == EACCES || error == EPERM ? wxString("permission denied")
              : error == ENOENT
                  ? wxString("no such file")
                  : "it cannot be opened (" + wxString(strerror(error)) + ")";
    return false;
  }
  char buffer[65536];
  size_t got = 0;
  // The bytes are appended to what the string holds, so the caller passes an empty one.
  while ((got = fread(buffer, 1, sizeof buffer, in)) > 0) {
    bytes->append(buffer, got);
  }
  const bool failed = ferror(in) != 0;
  // Copied before fclose, which may set errno itself.
  const int error = errno;
  fclose(in);
  if (failed) {
    *reason =
        "an I/O error while reading it (" + wxString(strerror(error)) + ")";
  }
  return !failed;
}

// Text in code units of 2 or 4 bytes, as UTF-16 and UTF-32 write ASCII.
struct Wide {
  int unit = 0;  // 2 or 4; 0 for text in bytes
  bool big_endian = false;
  bool bom = false;
};

Wide WideText(const std::string& bytes) {
  Wide wide;
  if (bytes.size() < 2) return wide;
  // A byte beyond the end stands in as 1, which is neither 0 nor part of a mark, so two bytes
  // cannot pass for a four-byte unit: 3C 00 becomes 3C 00 01 01 and is found to be two-byte,
  // little-endian.
  const unsigned char b[4] = {
      static_cast<unsigned char>(bytes[0]),
      static_cast<unsigned char>(bytes[1]),
      static_cast<unsigned char>(bytes.size() > 2 ? bytes[2] : 1),
      static_cast<unsigned char>(bytes.size() > 3 ? bytes[3] : 1)};
  // The four-byte marks are tried before the two-byte ones, because FF FE 00 00 also begins with
  // FF FE. Without a mark the zeros round the first character decide: "<" is 3C 00 in
  // little-endian UTF-16 and 00 00 00 3C in big-endian UTF-32.
  if (b[0] == 0 && b[1] == 0 && b[2] == 0xfe && b[3] == 0xff) {
    wide.unit = 4, wide.big_endian = true, wide.bom = true;
  } else if (b[0] == 0xff && b[1] == 0xfe && b[2] == 0 && b[3] == 0) {
    wide.unit = 4, wide.bom = true;
  } else if (b[0] == 0xfe && b[1] == 0xff) {
    wide.unit = 2, wide.big_endian = true, wide.bom = true;
  } else if (b[0] == 0xff && b[1] == 0xfe) {
    wide.unit = 2, wide.bom = true;
  } else if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] != 0) {
    wide.unit = 4, wide.big_endian = true;
  } else if (b[0] != 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) {
    wide.unit = 4;
  } else if (b[0] == 0 && b[1] != 0) {
    wide.unit = 2, wide.big_endian = true;
  } else if (b[0] != 0 && b[1] == 0) {
    wide.unit = 2;
  }
  return wide;
}

// The ASCII of wide text, every other character as "?", for reading its
// declaration.
std::string Narrow(const std::string& bytes, const Wide& wide) {
  // The unit must be 2 or 4 here, as a step of 0 would not advance. A byte order mark is one unit
  // long and is skipped; an incomplete unit at the end is dropped.
  std::string text;
  for (size_t at = wide.bom ? wide.unit : 0; at + wide.unit <= bytes.size();
       at += wide.unit) {
    unsigned long value = 0;
    for (int i = 0; i < wide.unit; ++i) {
      // The most significant byte is taken first in either order: 3C 00 in little-endian is read
      // as 00, then 3C, and gives 0x3C, "<".
      const unsigned char byte = static_cast<unsigned char>(
          bytes[at + (wide.big_endian ? i : wide.unit - 1 - i)]);
      value = (value << 8) | byte;
    }
    text += value < 0x80 ? static_cast<char>(value) : '?';
  }
  return text;
}

wxString Tag(const std::string& name) {
  return "<" + wxString::FromUTF8(name.c_str()) + ">";
}

wxString Line(unsigned long line) { return wxString::Format("line %lu", line); }

// What expat sees of the document while it parses: the open elements with
// the lines of their start tags, and the root once it is closed.
struct Parse {
  // The innermost element is last. When the parse fails, the elements still in here are those that
  // were not closed.
  std::vector<std::pair<std::string, unsigned long>> open;
  std::string root;
  unsigned long root_line = 0;
  unsigned long root_end = 0;
  XML_Parser parser = nullptr;

  static void XMLCALL Start(void* data, const XML_Char* name,
                            const XML_Char**) {
    // expat hands back the pointer set with XML_SetUserData, which is the Parse itself. An empty
    // stack means that this tag opens the root.
    Parse* parse = static_cast<Parse*>(data);
    const unsigned long line = XML_GetCurrentLineNumber(parse->parser);
    if (parse->open.empty()) parse->root = name, parse->root_line = line;
    parse->open.emplace_back(name, line);
  }
  static void XMLCALL End(void* data, const XML_Char*) {
    Parse* parse = static_cast<Parse*>(data);
    parse->open.pop_back();
    // With the stack empty again the root has just closed; its last line is needed when something
    // follows it.
    if (parse->open.empty()) {
      parse->root_end = XML_GetCurrentLineNumber(parse->parser);
    }
  }
};

bool IsNameChar(char c) {
  // Bytes from 0x80 up count as part of a name, so that a name with letters outside ASCII is kept
  // whole.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
         c == ':' || (c & 0x80) != 0;
}

std::string NameAt(const std::string& bytes, size_t at) {
  size_t end = at;
  while (end < bytes.size() && IsNameChar(bytes[end])) ++end;
  return bytes.substr(at, end - at);
}

// The text from at, up to the end of its line and at most 30 bytes.
wxString Excerpt(const std::string& bytes, size_t at) {
  // With a two-byte letter at bytes 29 and 30 counted from at, the limit stops at 30, inside the
  // letter; the second loop steps back to 29 and leaves the letter out.
  size_t end = at;
  while (end < bytes.size() && end - at < 30 && bytes[end] != '\n') ++end;
  // Not inside a character, which would spoil the UTF-8 of the excerpt.
  while (end > at && end < bytes.size() &&
         (static_cast<unsigned char>(bytes[end]) & 0xc0) == 0x80) {
    --end;
  }
  return Numbers::Quote(wxString::FromUTF8(bytes.substr(at, end - at).c_str()));
}

// Whether the byte at is inside a start tag, and then of which element and
// in the value of which attribute (empty when between attributes).
bool InTag(const std::string& bytes, size_t at, std::string* element,
           std::string* attribute) {
  // For an offset above 0 the search begins one byte before it, so that a "<" standing at the
  // offset is not taken for the start of the tag around it.
  const size_t open = bytes.rfind('<', at == 0 ? 0 : at - 1);
  if (open == std::string::npos || bytes.find('>', open) < at) return false;
  *element = NameAt(bytes, open + 1);
  // No name follows directly on the "<" of an end tag, a comment or a declaration, so these do not
  // count as start tags.
  if (element->empty()) return false;
  // The attribute whose value holds at: the name before the last "=" whose
  // quote opens before at and is not closed before it.
  char quote = 0;
  std::string name;
  // In <a b="x & y"> with at on the "&", the scan reads the name b, meets the quote and is still
  // inside it when it ends, so the attribute is b. A closing quote clears the name, and what
  // stands between quotes is not searched for names.
  for (size_t i = open + 1 + element->size(); i < at; ++i) {
    const char c = bytes[i];
    if (quote) {
      if (c == quote) quote = 0, name.clear();
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (IsNameChar(c)) {
      size_t end = i;
      while (end < at && IsNameChar(bytes[end])) ++end;
      name = bytes.substr(i, end - i);
      i = end - 1;
    }
  }
  *attribute = quote ? name : std::string();
  return true;
}

// The name of the first entity reference from at that XML does not
// define itself; the parser points at the tag of a value that holds one.
wxString UndefinedEntity(const std::string& bytes, size_t at) {
  static const char* const kDefined[] = {"amp", "lt", "gt", "quot", "apos"};
  for (size_t amp = bytes.find('&', at); amp != std::string::npos;
       amp = bytes.find('&', amp + 1)) {
    const std::string name = NameAt(bytes, amp + 1);
    // A character number such as &#160; gives an empty name, as "#" is not a name character, and a
    // name without ";" after it is not a reference; both are passed over.
    if (name.empty() || bytes.compare(amp + 1 + name.size(), 1, ";") != 0) {
      continue;
    }
    bool defined = false;
    for (const char* known : kDefined) defined = defined || name == known;
    if (!defined) return wxString::FromUTF8(name.c_str());
  }
  return wxString();
}

wxString Innermost(const Parse& parse) {
  return parse.open.empty() ? wxString("the document")
                            : Tag(parse.open.back().first) + " (opened on " +
                                  Line(parse.open.back().second) + ")";
}

// A bare "&" or "<" where the text or a value should escape it.
wxString Bare(const std::string& bytes, size_t at, const Parse& parse,
              unsigned long line) {
  const char c = bytes[at];
  const wxString escape = c == '&' ? "&amp;" : "&lt;";
  std::string element;
  std::string attribute;
  wxString where;
  // expat reports an element once its start tag is complete, so for a tag that breaks off the
  // stack still ends with the parent. The name of the tag itself therefore has to come from the
  // bytes.
  if (InTag(bytes, at, &element, &attribute) && !attribute.empty()) {
    where = "in the value of attribute \"" +
            wxString::FromUTF8(attribute.c_str()) + "\" of " + Tag(element);
  } else if (!parse.open.empty()) {
    where = "in the text of " + Tag(parse.open.back().first);
  } else {
    where = "outside the elements";
  }
  return wxString::Format("a bare \"%c\" on ", c) + Line(line) + " " + where +
         ": write " + escape + " for it";
}

wxString Before(const std::string& bytes, size_t at) {
  const std::string before = bytes.substr(0, at);
  size_t lines = 0;
  bool blank = true;
  for (char c : before) {
    if (c == '\n') ++lines;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') blank = false;
  }
  // The verb is part of the result so that it agrees with the number: two line breaks give "2 line
  // breaks come", a single one "a line break comes".
  if (blank) {
    return lines > 1    ? wxString::Format("%zu line breaks come", lines)
           : lines == 1 ? wxString("a line break comes")
                        : wxString("white space comes");
  }
  const size_t first = before.find_first_not_of(" \t\r\n");
  if (before.compare(first, 4, "<!--") == 0) return "a comment comes";
  return "the text " + Excerpt(before, first) + " comes";
}

wxString ParseError(const std::string& bytes, const Parse& parse,
                    XML_Error code, unsigned long line, size_t at) {
  // The offset can equal the size when the trouble is the end of the file, so both neighbours are
  // read with a check, and NUL stands for none.
  const char here = at < bytes.size() ? bytes[at] : '\0';
  const char previous = at > 0 && at <= bytes.size() ? bytes[at - 1] : '\0';
  switch (code) {
    case XML_ERROR_NO_ELEMENTS:
      // expat uses this code both for a file without elements and for one that ends while elements
      // are open, so the stack decides. A file that ends after <a><b> is told that </b> is
      // missing.
      if (!parse.open.empty()) {
        const auto& open = parse.open.back();
        return "the file ends inside " + Tag(open.first) + ", opened on " +
               Line(open.second) + ": its end tag </" +
               wxString::FromUTF8(open.first.c_str()) + "> is missing";
      }
      return "the file holds no element";
    case XML_ERROR_TAG_MISMATCH: {
      // The offset stands on the name in the end tag, behind the "</". End is not called for a tag
      // that does not match, so the unclosed element is still on the stack: <a><b></a> gives
      // "write </b> to end it first".
      const std::string end = NameAt(bytes, at);
      return "the end tag </" + wxString::FromUTF8(end.c_str()) + "> on " +
             Line(line) + " does not match the start tag " +
             Tag(parse.open.back().first) + " on " +
             Line(parse.open.back().second) + ": write </" +
             wxString::FromUTF8(parse.open.back().first.c_str()) +
             "> to end it first";
    }
    case XML_ERROR_MISPLACED_XML_PI:
      return "the XML declaration on " + Line(line) +
             " is not at the start of the file: " + Before(bytes, at) +
             " before it, and it must come first";
    case XML_ERROR_UNDEFINED_ENTITY:
      return "the entity &" + UndefinedEntity(bytes, at) + "; on " +
             Line(line) +
             " is not defined: XML has &amp;, &lt;, &gt;, &quot; and &apos; "
             "only; write the character itself, or its number (&#160; for a "
             "no-break space)";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT: {
      const wxString root = Tag(parse.root) + " (" + Line(parse.root_line) +
                            " to " + Line(parse.root_end) + ")";
      // A "<" with a name character behind it opens another element; a stray end tag has "/" there
      // and gets the message for text below.
      if (here == '<' &&
          IsNameChar(at + 1 < bytes.size() ? bytes[at + 1] : 0)) {
        return "a second root element " + Tag(NameAt(bytes, at + 1)) + " on " +
               Line(line) + ": a file has one root element, " + root +
               ", and everything belongs inside it";
      }
      return "text after the root element on " + Line(line) + ", " +
             Excerpt(bytes, at) + ": nothing but comments may follow " + root;
    }
    case XML_ERROR_UNCLOSED_TOKEN:
      if (bytes.compare(at, 4, "<!--") == 0) {
        return "the comment opened on " + Line(line) +
               " is not closed: end "
               "it with -->";
      }
      return "the file ends inside the tag " + Excerpt(bytes, at) + " on " +
             Line(line) + ": end it with > or />";
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      return "the file ends inside a CDATA section in " + Innermost(parse) +
             ": end it with ]]>";
    case XML_ERROR_DUPLICATE_ATTRIBUTE: {
      std::string element;
      std::string attribute;
      // The offset stands on the repeated name, which NameAt reads; InTag is called for the
      // element around it, and its attribute is not used.
      InTag(bytes, at, &element, &attribute);
      return "the attribute " + wxString::FromUTF8(NameAt(bytes, at).c_str()) +
             " is written twice in " + Tag(element) + " on " + Line(line) +
             "; an element takes each attribute once";
    }
    case XML_ERROR_INVALID_TOKEN: {
      // In text such as "a < b" the parser stops at the character after the "<", while in an
      // attribute's value it stops at the "<" itself, so both places are looked at.
      if (previous == '<') return Bare(bytes, at - 1, parse, line);
      if (here == '<') return Bare(bytes, at, parse, line);
      // An "&" and the letters after it, which would name an entity.
      size_t amp = at;
      while (amp > 0 && at - amp < 40 && IsNameChar(bytes[amp - 1])) --amp;
      // In "R&D x" the parser stops at the blank behind D; the walk back over D, limited to 40
      // bytes, ends just after the "&".
      if (amp > 0 && bytes[amp - 1] == '&') {
        return Bare(bytes, amp - 1, parse, line);
      }
      break;
    }
    default: break;
  }
  return "the XML is broken on " + Line(line) + " at " + Excerpt(bytes, at) +
         ", in " + Innermost(parse);
}

}  // namespace

wxString XmlError::EncodingHint(const std::string& bytes, int line) {
  const std::string encoding = DeclaredEncoding(bytes);
  // When another encoding is declared, bytes that are not UTF-8 are to be expected and explain
  // nothing.
  if (!encoding.empty() && !IsUtf8Name(encoding)) return wxString();
  int at_line = 1;
  for (size_t at = 0; at < bytes.size();) {
    // The search ends at the first byte that does not fit. In Latin-1 an e with an acute accent is
    // the byte E9, which UTF-8 takes for the lead of three; with an ASCII letter behind it the
    // length is 0 and the message names 0xE9. A line of 0 or less accepts such a byte wherever it
    // stands.
    const size_t length = Utf8Length(bytes, at);
    if (length > 0) {
      if (bytes[at] == '\n') ++at_line;
      at += length;
      continue;
    }
    // An earlier mistake of another kind is what the parser stopped at.
    if (line > 0 && at_line != line) return wxString();
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X",
                  static_cast<unsigned char>(bytes[at]));
    // The hint opens with "; " so that it can be added to another message; OfBytes cuts these two
    // characters off.
    return wxString::Format("; byte %s on line %d is not UTF-8, ", byte,
                            at_line) +
           (encoding.empty()
                ? wxString("and without an encoding declaration the file is "
                           "read as UTF-8")
                : "but the file declares encoding=\"" +
                      wxString::FromAscii(encoding.c_str()) + "\"") +
           " (for Latin-1 text, declare encoding=\"ISO-8859-1\" or save the "
           "file as UTF-8)";
  }
  return wxString();
}

XmlError::Diagnosis XmlError::Diagnose(const wxString& path) {
  std::string bytes;
  wxString reason;
  if (!ReadAll(path, &bytes, &reason)) {
    return Diagnosis{"cannot-read", "cannot be read: " + reason, 0};
  }
  return OfBytes(bytes);
}

XmlError::Diagnosis XmlError::OfBytes(const std::string& bytes) {
  if (bytes.empty()) return Diagnosis{"empty-file", "the file is empty", 0};
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
    return Diagnosis{"empty-file", "the file holds only white space", 0};
  }
  const Wide wide = WideText(bytes);
  if (wide.unit != 0) {
    // The declaration is written in wide characters as well, so it is narrowed before it is read.
    // The comparison works on the plain name: "UTF-16LE" becomes "utf16le" and counts as declared.
    const std::string encoding = DeclaredEncoding(Narrow(bytes, wide));
    const wxString name = Plain(encoding);
    const bool declared_so = wide.unit == 2
                                 ? name.StartsWith("utf16") || name == "ucs2"
                                 : name.StartsWith("utf32") || name == "ucs4";
    if (wide.unit == 2 && (encoding.empty() || declared_so)) {
      // Read as it says: what is wrong is in the text, which is looked at
      // in UTF-8, the declaration blanked out.
      const wxMBConvUTF16BE big;
      const wxMBConvUTF16LE little;
      const size_t skip = wide.bom ? 2 : 0;
      // The cast gives both arms of the choice the base class, as the two converters share no
      // other type. The byte order mark is skipped because it is not part of the text.
      const wxString text(
          bytes.data() + skip,
          wide.big_endian ? static_cast<const wxMBConv&>(big) : little,
          bytes.size() - skip);
      std::string utf8(text.utf8_str());
      // expat would refuse a declaration of UTF-16 on bytes that are now UTF-8. Spaces of the same
      // length replace it, so the byte offsets behind it do not move.
      if (utf8.compare(0, 5, "<?xml") == 0) {
        const size_t end = utf8.find("?>");
        if (end != std::string::npos) utf8.replace(0, end + 2, end + 2, ' ');
      }
      // When nothing comes out, as for bytes that do not convert, a text that declares UTF-16 goes
      // on to expat as it is, and one without a declaration gets the message below.
      if (!utf8.empty()) return OfBytes(utf8);
    }
    // Text in four-byte units ends here whatever it declares; text in two-byte units does so when
    // its declaration does not name UTF-16 or UCS-2.
    if (wide.unit == 4 || !declared_so) {
      const wxString bytes_are = wxString::Format(
          "the text is UTF-%d, %s-endian, %s a byte order "
          "mark",
          wide.unit * 8, wide.big_endian ? "big" : "little",
          wide.bom ? "with" : "without");
      const wxString declaration =
          encoding.empty()
              ? wxString(
                    "it has no encoding declaration, so it is read as "
                    "UTF-8")
              : "its declaration says " + Declared(encoding);
      return Diagnosis{
          "wrong-encoding",
          bytes_are +
              (wide.unit == 4 ? ", which the parser does not read, and "
                              : ", but ") +
              declaration + "; save the file as UTF-8" +
              (wide.unit == 2 && !encoding.empty()
                   ? wxString(" or declare encoding=\"UTF-16\"")
                   : wxString()),
          0};
    }
  }

  Parse parse;
  parse.parser = XML_ParserCreate(nullptr);
  // The callbacks ask the parser for line numbers through parse, so both have to be joined before
  // the first piece is parsed.
  XML_SetUserData(parse.parser, &parse);
  XML_SetElementHandler(parse.parser, Parse::Start, Parse::End);
  // In pieces, as an int holds the length of one.
  bool parsed = true;
  const size_t piece = 1 << 20;
  for (size_t at = 0; parsed && at < bytes.size(); at += piece) {
    const size_t length = std::min(piece, bytes.size() - at);
    parsed = XML_Parse(parse.parser, bytes.data() + at,
                       static_cast<int>(length), XML_FALSE) != XML_STATUS_ERROR;
  }
  if (parsed)
    parsed = XML_Parse(parse.parser, "", 0, XML_TRUE) != XML_STATUS_ERROR;
  // The code, the line and the offset belong to the parser and have to be taken before it is
  // freed. Elements left open show up as an error only at the empty last piece, which tells expat
  // that the text is complete.
  const XML_Error code = XML_GetErrorCode(parse.parser);
  const unsigned long line = XML_GetCurrentLineNumber(parse.parser);
  const XML_Index index = XML_GetCurrentByteIndex(parse.parser);
  XML_ParserFree(parse.parser);
  if (parsed) {
    // What expat reads and the library does not: nothing known.
    return Diagnosis{"not-xml", "cannot be read as XML", 0};
  }
  // A negative offset means that expat has no position to give; the end of the text stands in for
  // it.
  const size_t at = index < 0 ? bytes.size() : static_cast<size_t>(index);
  // A file that ends too soon is reported on its last line, not on the
  // empty one after its last line break.
  const bool after_last =
      at >= bytes.size() && line > 1 && bytes[bytes.size() - 1] == '\n';
  const int at_line = static_cast<int>(after_last ? line - 1 : line);
  // Bytes that are not UTF-8, where the parser stopped.
  const wxString hint = EncodingHint(bytes, at_line);
  if (!hint.empty()) {
    return Diagnosis{"not-xml", "cannot be read as XML: " + hint.Mid(2),
                     at_line};
  }
  return Diagnosis{"not-xml",
                   "cannot be read as XML: " +
                       ParseError(bytes, parse, code,
                                  static_cast<unsigned long>(at_line), at),
                   at_line};
}

}  // namespace kxtool
