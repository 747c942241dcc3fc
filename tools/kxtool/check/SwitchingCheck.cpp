/*
 * Makes three passes over a switching file and appends what they find to one list. The passes over
 * slot bases and class colours read the XML alone. The pass over source classes takes the sources
 * from the Configuration singleton and the class names from the XML, so the configuration must be
 * loaded before Run for its result to fit the file. It then goes back to the XML for a line
 * number.
 */
#include "check/SwitchingCheck.h"
#include <kxzizizirolib.h>

#include <stdint.h>

#include <set>

#include <wx/xml/xml.h>

#include "check/ColourText.h"
#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"
#include "model/ModelLocator.h"
#include "switching/Configuration.h"

namespace kxtool {

namespace {

// Shared by ClassNames and ClassColours, so that both accept the same elements as classes.
const char kClass[] = "configuration/source_classes/class";

bool Is(const wxXmlNode* node, const char* path) {
  return FormatTable::Is(node, SWITCHING, path);
}

// Descends from networks through platforms to switches and passes over elements that are not at
// the expected path. A file without the section yields nothing.
void SlotBases(const XmlFile& file, const wxString& path,
               std::vector<Finding>* findings) {
  const wxXmlNode* networks =
      ModelLocator::Section(SWITCHING, file.Root(), "networks");
  if (!networks) return;
  for (const wxXmlNode* network : XmlFile::Elements(networks)) {
    unsigned long id = 0;
    // The value of id is not used further; it only has to read as a number, or the whole network
    // is left out.
    if (!Is(network, "networks/network") ||
        !NumberText::ReadStrict(network->GetAttribute("id", ""), &id)) {
      continue;
    }
    for (const wxXmlNode* platform : XmlFile::Elements(network)) {
      if (!Is(platform, "networks/network/platform")) continue;
      for (const wxXmlNode* sw : XmlFile::Elements(platform)) {
        if (!Is(sw, "networks/network/platform/switch")) continue;
        const unsigned long base =
            NumberText::ReadLenient(sw->GetAttribute("slot_base", ""));
        const uint32_t slot = NumberText::To32(base * 10ul);
        // Dividing the slot by 10 gives the base back only if nothing wrapped. Base 429496729
        // gives slot 4294967290, which fits; base 429496730 gives 4294967300, which wraps to slot
        // 4 and so index 0.
        if (base == 0 || slot / 10 == base) continue;
        Finding finding;
        finding.file = path;
        finding.line = sw->GetLineNumber();
        finding.code = "slot-base-wraps";
        finding.message = "<" + sw->GetName() + "> " +
                          Numbers::Quote(sw->GetAttribute("id", "")) +
                          wxString::Format(
                              ": slot_base %lu times 10 wraps in 32 bits, so "
                              "the switch gets slot %lu and index %lu, not "
                              "index %lu",
                              base, static_cast<unsigned long>(slot),
                              static_cast<unsigned long>(slot / 10), base);
        findings->push_back(finding);
      }
    }
  }
}

// The classes this file defines. The library's table also keeps classes of
// files loaded before, which an application that loads this file alone
// would not have.
std::set<wxString> ClassNames(const XmlFile& file) {
  std::set<wxString> names;
  const wxXmlNode* section =
      ModelLocator::Section(SWITCHING, file.Root(), "configuration");
  if (!section) return names;
  for (const wxXmlNode* classes : XmlFile::Elements(section)) {
    if (!Is(classes, "configuration/source_classes")) continue;
    for (const wxXmlNode* entry : XmlFile::Elements(classes)) {
      // A class without a name enters as an empty string, which has no effect, since SourceClasses
      // passes over sources with an empty class.
      if (Is(entry, kClass)) names.insert(entry->GetAttribute("name", ""));
    }
  }
  return names;
}

// The colour of each class as this file gives it: its first definition.
void ClassColours(const XmlFile& file, const wxString& path,
                  std::vector<Finding>* findings) {
  const wxXmlNode* section =
      ModelLocator::Section(SWITCHING, file.Root(), "configuration");
  if (!section) return;
  std::set<wxString> seen;
  for (const wxXmlNode* classes : XmlFile::Elements(section)) {
    if (!Is(classes, "configuration/source_classes")) continue;
    for (const wxXmlNode* entry : XmlFile::Elements(classes)) {
      const wxString name = entry->GetAttribute("name", "");
      const wxString colour = entry->GetAttribute("colour", "");
      // The name is recorded before the colour is judged, so a repeated class is passed over
      // whether or not its first colour was readable. Testing the path first keeps other elements
      // from claiming a name.
      if (!Is(entry, kClass) || !seen.insert(name).second ||
          ColourText::IsReadable(colour)) {
        continue;
      }
      findings->push_back(
          ColourText::BadColour(path, *entry, Numbers::Quote(name), colour));
    }
  }
}

// Gives the first source element whose index reads strictly as the wanted number, or null when
// there is none.
const wxXmlNode* SourceElement(const XmlFile& file, unsigned long index) {
  const wxXmlNode* section =
      ModelLocator::Section(SWITCHING, file.Root(), "sources");
  if (!section) return nullptr;
  for (const wxXmlNode* source : XmlFile::Elements(section)) {
    unsigned long value = 0;
    if (Is(source, "sources/source") &&
        NumberText::ReadStrict(source->GetAttribute("index", ""), &value) &&
        value == index) {
      return source;
    }
  }
  return nullptr;
}

void SourceClasses(const XmlFile& file, const wxString& path,
                   std::vector<Finding>* findings) {
  const std::set<wxString> classes = ClassNames(file);
  Configuration* config = Configuration::Get();
  for (Configuration::SourceMap::const_iterator source =
           config->GetSourcesBegin();
       source != config->GetSourcesEnd(); ++source) {
    // A source without a class is plainly meant to have none.
    const wxString& name = source->second.GetClass();
    // The set compares names exactly, so a source of class "main" is reported when the file
    // defines only "Main".
    if (name.empty() || classes.count(name) != 0) continue;
    const wxXmlNode* node = SourceElement(file, source->first);
    Finding finding;
    finding.file = path;
    finding.line = node ? node->GetLineNumber() : 0;
    finding.code = "source-class-undefined";
    finding.message =
        wxString::Format("<source> %lu ", source->first) +
        Numbers::Quote(source->second.GetName()) + ": class " +
        Numbers::Quote(name) +
        " is not defined in <source_classes> (class names are "
        "case-sensitive), so the source shows in the fallback colour";
    findings->push_back(finding);
  }
}

}  // namespace

// Appends to findings without clearing it, in the order of the passes and not by line.
void SwitchingCheck::Run(const XmlFile& file, const wxString& path,
                         std::vector<Finding>* findings) {
  SlotBases(file, path, findings);
  ClassColours(file, path, findings);
  SourceClasses(file, path, findings);
}

}  // namespace kxtool
