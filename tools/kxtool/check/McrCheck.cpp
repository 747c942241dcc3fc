/*
 * Reports buttons with unknown sources, unreadable page colours and repeated page ids of the MCR
 * file. The button check goes through the loaded models and uses the locator to get back to a
 * line, while the two page checks read the XML tree, where each page element still stands on its
 * own. Findings are appended check by check, so they do not arrive in line order.
 */
#include "check/McrCheck.h"
#include <kxzizizirolib.h>

#include <map>

#include <wx/xml/xml.h>

#include "check/ColourText.h"
#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"
#include "mcr/McrConfiguration.h"
#include "model/ModelLocator.h"
#include "switching/Configuration.h"

namespace kxtool {

namespace {

void Buttons(const wxString& path, const ModelLocator& locator,
             std::vector<Finding>* findings) {
  McrConfiguration* mcr = McrConfiguration::Get();
  Configuration* switching = Configuration::Get();
  for (McrConfiguration::SourcePageMap::iterator page =
           mcr->GetSourcePageBegin();
       page != mcr->GetSourcePageEnd(); ++page) {
    for (const SourcePage::ButtonMap::value_type& button :
         page->second.buttons) {
      const unsigned long source = button.second;
      if (switching->FindSource(static_cast<unsigned int>(source)) !=
          switching->GetSourcesEnd()) {
        continue;
      }
      const unsigned long row = button.first.first;
      const unsigned long column = button.first.second;
      const wxXmlNode* node = locator.Button(page->first, row, column, source);
      Finding finding;
      finding.file = path;
      finding.line = node ? node->GetLineNumber() : 0;
      finding.code = "button-unknown-source";
      finding.message = wxString::Format(
          "<button> at row %lu, column %lu of page %lu: source %lu names no "
          "source of the switching configuration",
          row, column, page->first, source);
      findings->push_back(finding);
    }
  }
}

// A page without a colour is plainly meant to have none.
void PageColours(const XmlFile& file, const wxString& path,
                 std::vector<Finding>* findings) {
  const wxXmlNode* pages = ModelLocator::Section(MCR, file.Root(), "pages");
  if (!pages) return;
  for (const wxXmlNode* page : XmlFile::Elements(pages)) {
    const wxString colour = page->GetAttribute("colour", "");
    // A missing colour attribute and an empty one both arrive as the empty text and are passed
    // over. "#2a6fb0" passes as readable, while "green" goes on to be reported.
    if (!FormatTable::Is(page, MCR, "pages/page") || colour.empty() ||
        ColourText::IsReadable(colour)) {
      continue;
    }
    findings->push_back(ColourText::BadColour(
        path, *page,
        Numbers::Quote(page->GetAttribute("id", "")) + " " +
            Numbers::Quote(page->GetAttribute("name", "")),
        colour));
  }
}

void RepeatedPages(const XmlFile& file, const wxString& path,
                   std::vector<Finding>* findings) {
  const wxXmlNode* pages = ModelLocator::Section(MCR, file.Root(), "pages");
  if (!pages) return;
  std::map<unsigned long, int> first_line;
  for (const wxXmlNode* page : XmlFile::Elements(pages)) {
    unsigned long id = 0;
    // An id that does not read strictly gives no number to compare, so such a page neither counts
    // as a first page nor as a repeat.
    if (!FormatTable::Is(page, MCR, "pages/page") ||
        !NumberText::ReadStrict(page->GetAttribute("id", ""), &id)) {
      continue;
    }
    const auto first = first_line.emplace(id, page->GetLineNumber());
    if (first.second) continue;
    Finding finding;
    finding.file = path;
    finding.line = page->GetLineNumber();
    finding.code = "page-id-repeated";
    finding.message = wxString::Format(
        "<page> id %lu again (first on line %d): this page's name %s and "
        "colour %s replace the first page's, and its buttons join it",
        id, first.first->second, Numbers::Quote(page->GetAttribute("name", "")),
        Numbers::Quote(page->GetAttribute("colour", "")));
    // AddNote copies the finding's file, so this has to come after file is set.
    finding.AddNote(
        first.first->second,
        wxString::Format("the first <page> with id %lu is here", id));
    findings->push_back(finding);
  }
}

}  // namespace

void McrCheck::Run(const XmlFile& file, const wxString& path,
                   const ModelLocator& locator, bool sources_loaded,
                   std::vector<Finding>* findings) {
  // Without a switching configuration there are no sources to find, and every button would be
  // reported. The page checks need only the MCR file's tree, so they run either way.
  if (sources_loaded) Buttons(path, locator, findings);
  PageColours(file, path, findings);
  RepeatedPages(file, path, findings);
}

}  // namespace kxtool
