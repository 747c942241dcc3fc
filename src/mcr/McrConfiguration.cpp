/*
 * Fills three maps from one XML file and serves them through iterators and look-ups. A load
 * empties the store, parses the local copy, then reads platform sources, favourites and pages; the
 * favourites must follow the platform sources because they accept only ids already in that map.
 * Sources and networks are checked against the switching configuration as it stands at that
 * moment, so an empty one there rejects all of them. An element that cannot be used is reported
 * through LoadReport and passed over without failing the load. The maps hold plain values and ids,
 * never pointers into each other or into the switching model.
 */
#include "mcr/McrConfiguration.h"

#include <wx/xml/xml.h>

#include "common/ConfigFile.h"
#include "common/FormatRead.h"
#include "common/LoadReport.h"
#include "common/NumberText.h"
#include "common/XmlRead.h"
#include "switching/Configuration.h"

using kxz::FormatRead;
using kxz::LoadReport;
using namespace kxz::format;
using kxz::XmlRead;

namespace {

// Joined with the configuration number to name the file. The switching store has a different
// prefix, so both can use the same number.
const char kFilePrefix[] = "kxziziziro_mcr_";

void ReportUnknownReference(const wxXmlNode* node, const char* attribute,
                            unsigned long value) {
  // The number is turned into text only while reports are wanted. An empty attribute name is
  // passed for an item of the element's text, as LoadFavourites does.
  if (LoadReport::Active()) {
    LoadReport::Skip(node, LoadObserver::UNKNOWN_REFERENCE, attribute,
                     wxString::Format("%lu", value));
  }
}

}  // namespace

McrConfiguration* McrConfiguration::Get() {
  // Built on the first call and destroyed at exit, so callers must not delete the pointer.
  static McrConfiguration instance;
  return &instance;
}

McrConfiguration::McrConfiguration() {}

bool McrConfiguration::DownloadConfiguration(unsigned long number) {
  Clear();
  return kxz::ConfigFile(kFilePrefix, number).Download();
}

bool McrConfiguration::LoadConfiguration(unsigned long number) {
  Clear();
  const kxz::ConfigFile file(kFilePrefix, number);
  // Created before the parse and kept until the function returns, so reports from parsing and from
  // the section loaders fall within its lifetime.
  const LoadReport::FileScope reports(file.LoadPath());
  wxXmlDocument document;
  // The guard below does not exist yet, but the store is already empty from the Clear above.
  if (!file.Parse(&document)) return false;
  const wxXmlNode* root = document.GetRoot();
  FormatRead::UnknownAttributes(root, mcr_root);
  // A load that runs out of memory leaves the store empty, as a failed load
  // does: a page or a platform source cut short is not one of the file.
  struct EmptyUnlessDone {
    McrConfiguration* store;
    bool done;
    ~EmptyUnlessDone() {
      if (!done) store->Clear();
    }
  } guard{this, false};

  // First of the three, since LoadFavourites looks its ids up in platforms_. A missing section
  // leaves its map empty and the load still succeeds.
  if (wxXmlNode* section =
          XmlRead::FindSection(root, mcr_platform_sources.name)) {
    LoadPlatformSources(section);
  }
  if (wxXmlNode* section = XmlRead::FindSection(root, mcr_favourites.name)) {
    LoadFavourites(section);
  }
  if (wxXmlNode* section = XmlRead::FindSection(root, mcr_pages.name)) {
    LoadPages(section);
  }

  // This walk only reports; it changes nothing in the store, so it is left out when nobody
  // listens.
  if (LoadReport::Active()) {
    for (const wxXmlNode* child = root->GetChildren(); child;
         child = child->GetNext()) {
      if (!FileFormat::Child(FileFormat::MCR, mcr_root, child)) {
        LoadReport::UnknownElement(child);
      }
    }
  }
  LoadReport::Loaded(&document);
  // Set after the last step that can throw, so an exception from a loader or from the reporting
  // still finds it false and empties the store.
  guard.done = true;
  return true;
}

void McrConfiguration::Clear() {
  // The order is free here: favourites hold platform ids, not pointers, so no map refers into
  // another.
  platforms_.clear();
  favourites_.clear();
  pages_.clear();
}

McrConfiguration::SourcePlatformMap::iterator
McrConfiguration::GetSourcePlatformBegin() {
  return platforms_.begin();
}

McrConfiguration::SourcePlatformMap::const_iterator
McrConfiguration::GetSourcePlatformBegin() const {
  return platforms_.begin();
}

McrConfiguration::SourcePlatformMap::iterator
McrConfiguration::GetSourcePlatformEnd() {
  return platforms_.end();
}

McrConfiguration::SourcePlatformMap::const_iterator
McrConfiguration::GetSourcePlatformEnd() const {
  return platforms_.end();
}

McrConfiguration::SourcePlatformMap::iterator
McrConfiguration::FindSourcePlatform(unsigned int id) {
  // To32 brings the id to the 32-bit form whatever the width of unsigned long. Using find rather
  // than operator[] means that asking for an unknown id adds no empty entry.
  return platforms_.find(NumberText::To32(id));
}

McrConfiguration::SourcePlatformMap::const_iterator
McrConfiguration::FindSourcePlatform(unsigned int id) const {
  return platforms_.find(NumberText::To32(id));
}

wxString McrConfiguration::GetSourcePlatformName(int id) const {
  // A negative int widens to different unsigned long values where long has 32 and 64 bits; To32
  // makes both the same key, 4294967295 for -1.
  const SourcePlatformMap::const_iterator it =
      platforms_.find(NumberText::To32(id));
  // An unknown id and a platform with an empty name give the same answer; use FindSourcePlatform
  // to tell them apart.
  return it == platforms_.end() ? wxString() : it->second.GetName();
}

McrConfiguration::FavouritesMap::iterator
McrConfiguration::GetFavouritesBegin() {
  return favourites_.begin();
}

McrConfiguration::FavouritesMap::const_iterator
McrConfiguration::GetFavouritesBegin() const {
  return favourites_.begin();
}

McrConfiguration::FavouritesMap::iterator McrConfiguration::GetFavouritesEnd() {
  return favourites_.end();
}

McrConfiguration::FavouritesMap::const_iterator
McrConfiguration::GetFavouritesEnd() const {
  return favourites_.end();
}

McrConfiguration::FavouritesMap::iterator McrConfiguration::FindFavourites(
    unsigned long network) {
  return favourites_.find(NumberText::To32(network));
}

McrConfiguration::FavouritesMap::const_iterator
McrConfiguration::FindFavourites(unsigned long network) const {
  return favourites_.find(NumberText::To32(network));
}

McrConfiguration::SourcePageMap::iterator
McrConfiguration::GetSourcePageBegin() {
  return pages_.begin();
}

McrConfiguration::SourcePageMap::const_iterator
McrConfiguration::GetSourcePageBegin() const {
  return pages_.begin();
}

McrConfiguration::SourcePageMap::iterator McrConfiguration::GetSourcePageEnd() {
  return pages_.end();
}

McrConfiguration::SourcePageMap::const_iterator
McrConfiguration::GetSourcePageEnd() const {
  return pages_.end();
}

McrConfiguration::SourcePageMap::iterator McrConfiguration::FindSourcePage(
    unsigned long id) {
  return pages_.find(NumberText::To32(id));
}

McrConfiguration::SourcePageMap::const_iterator
McrConfiguration::FindSourcePage(unsigned long id) const {
  return pages_.find(NumberText::To32(id));
}

// Passes the platforms on in file order, which decides the one that is kept when an id repeats.
void McrConfiguration::LoadPlatformSources(wxXmlNode* section) {
  FormatRead::UnknownAttributes(section, mcr_platform_sources);
  for (wxXmlNode* child = section->GetChildren(); child;
       child = child->GetNext()) {
    if (FormatRead::Is(child, mcr_platform)) {
      LoadPlatformSource(child);
    } else {
      LoadReport::UnknownElement(child);
    }
  }
}

void McrConfiguration::LoadPlatformSource(wxXmlNode* platform) {
  FormatRead::UnknownAttributes(platform, mcr_platform);
  unsigned long id = 0;
  // Without a usable id the whole element is dropped, its sources included.
  if (!XmlRead::StrictNumber(platform, "id", &id)) return;
  // Checked before anything is stored, so a repeated platform is left out whole; its sources are
  // not merged into the first one.
  if (platforms_.count(id) != 0) {
    LoadReport::Skip(platform, LoadObserver::DUPLICATE, "id",
                     FormatRead::Attribute(platform, mcr_platform, "id"));
    return;
  }
  // The platform enters the map before its sources are read, and they are added to it in place.
  // One whose sources are all rejected therefore stays, with none. The reference remains good
  // because std::map does not move its elements.
  SourcePlatform& stored =
      platforms_
          .insert(SourcePlatformMap::value_type(
              id, SourcePlatform(
                      id, FormatRead::Attribute(platform, mcr_platform, "name"),
                      FormatRead::Attribute(platform, mcr_platform, "type"))))
          .first->second;

  for (const wxXmlNode* child = platform->GetChildren(); child;
       child = child->GetNext()) {
    if (!FormatRead::Is(child, mcr_source)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    FormatRead::UnknownAttributes(child, mcr_source);
    LoadReport::UnknownChildren(child);
    unsigned long index = 0;
    if (!XmlRead::StrictNumber(child, "index", &index)) continue;
    Configuration* switching = Configuration::Get();
    // The source must exist in the switching store now, but only its number is kept, so clearing
    // that store later leaves nothing dangling here.
    if (switching->FindSource(static_cast<unsigned int>(index)) ==
        switching->GetSourcesEnd()) {
      ReportUnknownReference(child, "index", index);
      continue;
    }
    const wxString source_id = FormatRead::Attribute(child, mcr_source, "id");
    // A refused id is reported and the loop goes on, so one repeated source does not cost the
    // platform its other sources.
    if (!stored.AddSource(source_id, index)) {
      LoadReport::Skip(child, LoadObserver::DUPLICATE, "id", source_id);
    }
  }
}

// Reads comma-separated platform ids for each known network. An id is kept only if platforms_ has
// it, so calling this before LoadPlatformSources would reject them all.
void McrConfiguration::LoadFavourites(wxXmlNode* section) {
  FormatRead::UnknownAttributes(section, mcr_favourites);
  for (const wxXmlNode* network = section->GetChildren(); network;
       network = network->GetNext()) {
    if (!FormatRead::Is(network, mcr_network)) {
      LoadReport::UnknownElement(network);
      continue;
    }
    FormatRead::UnknownAttributes(network, mcr_network);
    unsigned long network_id = 0;
    if (!XmlRead::StrictNumber(network, "id", &network_id)) continue;
    Configuration* switching = Configuration::Get();
    // An unknown network is dropped with all its lists and gets no entry in favourites_.
    if (switching->FindNetwork(network_id) == switching->GetNetworksEnd()) {
      ReportUnknownReference(network, "id", network_id);
      continue;
    }

    for (const wxXmlNode* list = network->GetChildren(); list;
         list = list->GetNext()) {
      if (!FormatRead::Is(list, mcr_network_favourites)) {
        LoadReport::UnknownElement(list);
        continue;
      }
      FormatRead::UnknownAttributes(list, mcr_network_favourites);
      LoadReport::UnknownChildren(list);
      // Several "favourites" elements, and several "network" elements of one
      // id, add to one list; an empty element still makes the entry.
      FavouriteList& favourites = favourites_[network_id];
      const wxString text = XmlRead::Content(list);
      // A piece is one id: no ranges, and nothing may follow the number, so a
      // list written on its own lines loses its last id to the line break.
      size_t start = 0;
      // With platforms 3 and 7 loaded, "3,x,9,7" stores 3, reports "x" as not a number and 9 as an
      // unknown reference, then stores 7. One bad item never ends the list.
      for (;;) {
        const size_t comma = text.find(',', start);
        // After a trailing comma start equals the length of the text, which substr accepts, giving
        // an empty last piece.
        const wxString piece = text.substr(
            start, comma == wxString::npos ? wxString::npos : comma - start);
        unsigned long platform_id = 0;
        if (NumberText::ReadStrict(piece, &platform_id)) {
          if (platforms_.count(platform_id) != 0) {
            favourites.push_back(platform_id);
          } else {
            ReportUnknownReference(list, "", platform_id);
          }
        } else if (!NumberText::IsBlank(piece)) {
          LoadReport::Skip(list, LoadObserver::LIST_ITEM_NOT_A_NUMBER, "",
                           piece);
        }
        // Tested after the piece has been used, so the last item, which has no comma behind it, is
        // read too.
        if (comma == wxString::npos) break;
        start = comma + 1;
      }
    }
  }
}

void McrConfiguration::LoadPages(wxXmlNode* section) {
  FormatRead::UnknownAttributes(section, mcr_pages);
  for (const wxXmlNode* node = section->GetChildren(); node;
       node = node->GetNext()) {
    if (!FormatRead::Is(node, mcr_page)) {
      LoadReport::UnknownElement(node);
      continue;
    }
    FormatRead::UnknownAttributes(node, mcr_page);
    unsigned long id = 0;
    if (!XmlRead::StrictNumber(node, "id", &id)) continue;
    // The one place where a repeated id does not keep the first element: the
    // later name and colour win and the buttons of both are merged.
    SourcePage& page = pages_[id];
    // Assigned without a condition, so whatever the later element yields replaces the earlier name
    // and colour.
    page.name = FormatRead::Attribute(node, mcr_page, "name");
    page.colour = FormatRead::Attribute(node, mcr_page, "colour");

    for (const wxXmlNode* button = node->GetChildren(); button;
         button = button->GetNext()) {
      if (!FormatRead::Is(button, mcr_button)) {
        LoadReport::UnknownElement(button);
        continue;
      }
      FormatRead::UnknownAttributes(button, mcr_button);
      LoadReport::UnknownChildren(button);
      unsigned long row = 0;
      unsigned long column = 0;
      unsigned long source = 0;
      // Each attribute is read, so that a checker hears of every bad one.
      const bool row_ok = XmlRead::StrictNumber(button, "row", &row);
      const bool column_ok = XmlRead::StrictNumber(button, "col", &column);
      const bool source_ok = XmlRead::StrictNumber(button, "source", &source);
      // A button needs all three numbers; a bad one costs this button only, not the page.
      if (!row_ok || !column_ok || !source_ok) continue;
      // The insert stands first in the condition so that it runs whether or not reports are
      // wanted; with the operands swapped, buttons would be lost when nobody listens. A taken cell
      // keeps its source: row 1, column 2 given source 10 and then 20 stays at 10, and "1,2" is
      // reported.
      if (!page.buttons
               .insert(SourcePage::ButtonMap::value_type(
                   SourcePage::ButtonMap::key_type(row, column), source))
               .second &&
          LoadReport::Active()) {
        LoadReport::Skip(button, LoadObserver::DUPLICATE, "",
                         wxString::Format("%lu,%lu", row, column));
      }
    }
  }
}
