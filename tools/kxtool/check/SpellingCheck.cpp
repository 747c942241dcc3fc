/*
 * Walks the XML along the format table and turns a keyword attribute whose text misses the exact
 * spelling, yet looks meant as it, into a finding. Run picks the attributes and words the finding,
 * while MeantAs alone decides whether the text is close enough. Text that MeantAs turns down
 * passes without a finding.
 */
#include "check/SpellingCheck.h"
#include <kxzizizirolib.h>

#include <wx/xml/xml.h>

#include "common/NameCase.h"
#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"

namespace kxtool {

namespace {

// Whether written, unless it is the keyword's spelling, was plausibly meant
// as it.
bool MeantAs(const wxString& written, const FileFormat::Keyword& keyword) {
  const wxString spelling = wxString::FromUTF8(keyword.spelling);
  if (written == spelling) return false;
  // Trim works in place, so a copy is trimmed and the finding can still quote the text with its
  // white space.
  const wxString word = wxString(written).Trim().Trim(false);
  if (NameCase::Equal(word, spelling)) return true;
  // For a keyword that does not say yes, only case and white space count as slips; the words for
  // yes below have no bearing on it.
  if (!keyword.says_yes) return false;
  static const char* const kYes[] = {"true", "yes", "y", "on", "1"};
  for (const char* yes : kYes) {
    if (NameCase::Equal(word, yes)) return true;
  }
  // A slip of the pen in a word for yes; short words are left alone, as
  // one letter off "on" is "no".
  return !FormatTable::Closest(word, {"true", "yes"}).empty();
}

}  // namespace

void SpellingCheck::Run(FileKind kind, const XmlFile& file,
                        const wxString& path, std::vector<Finding>* findings) {
  FormatTable::Walk(
      kind, file.Root(),
      [&](const wxXmlNode* node, const ElementFormat& format) {
        for (size_t i = 0; i < format.attribute_count; ++i) {
          const FileFormat::Attribute& attribute = format.attributes[i];
          wxString written;
          // The order matters: the keyword pointer is tested before it is dereferenced, and
          // written is filled before MeantAs reads it.
          if (!attribute.keyword ||
              !XmlFile::Attribute(node, attribute.name, &written) ||
              !MeantAs(written, *attribute.keyword)) {
            continue;
          }
          const FileFormat::Keyword& keyword = *attribute.keyword;
          Finding finding;
          finding.file = path;
          finding.line = node->GetLineNumber();
          finding.code = "value-spelling";
          finding.message = "<" + node->GetName() + "> " + attribute.name +
                            " " + Numbers::Quote(written) +
                            " does not read as " +
                            Numbers::Quote(keyword.spelling) +
                            ", which alone means " + keyword.means +
                            ": the library compares the spelling exactly, so " +
                            keyword.otherwise;
          finding.Suggest(written, keyword.spelling);
          findings->push_back(finding);
        }
      });
}

}  // namespace kxtool
