/*
 * Warns of switches whose slot_base is too large to be multiplied by ten in 32 bits. It walks the
 * networks, platforms and switches of the parsed file itself, and repeats the multiplication to
 * tell which slot and index result. Nothing is reported when the file has no networks section.
 */
#include "SwitchingCheck.h"

#include <stdint.h>

#include <wx/xml/xml.h>

#include "FormatTable.h"
#include "ModelLocator.h"
#include "Numbers.h"
#include "XmlFile.h"

namespace kxtool {

namespace {

bool Is(const wxXmlNode* node, const char* name) {
  return FormatTable::SameName(SWITCHING, node->GetName(), name);
}

}  // namespace

void SwitchingCheck::Run(const XmlFile& file, const wxString& path,
                         std::vector<Finding>* findings) {
  const wxXmlNode* networks =
      ModelLocator::Section(SWITCHING, file.Root(), "networks");
  if (!networks) return;
  for (const wxXmlNode* network : XmlFile::Elements(networks)) {
    unsigned long id = 0;
    // A network without a strictly readable id is passed over with all its switches.
    if (!Is(network, "network") ||
        !Numbers::ReadStrict(network->GetAttribute("id", ""), &id)) {
      continue;
    }
    for (const wxXmlNode* platform : XmlFile::Elements(network)) {
      if (!Is(platform, "platform")) continue;
      for (const wxXmlNode* sw : XmlFile::Elements(platform)) {
        if (!Is(sw, "switch")) continue;
        const unsigned long base =
            Numbers::ReadLenient(sw->GetAttribute("slot_base", ""));
        const uint32_t slot = static_cast<uint32_t>(base) * 10u;
        // Dividing back reveals the wrap: 429496729 gives slot 4294967290 and returns intact, but
        // 429496730 gives slot 4 and index 0, so it is reported.
        if (base == 0 || slot / 10 == base) continue;
        Finding finding;
        finding.file = path;
        finding.line = sw->GetLineNumber();
        finding.code = "slot-base-wraps";
        finding.message =
            "<" + sw->GetName() + "> " +
            Numbers::Quote(sw->GetAttribute("id", "")) +
            wxString::Format(": slot_base %lu times 10 wraps in 32 bits, so "
                             "the switch gets slot %lu and index %lu, not "
                             "index %lu",
                             base, static_cast<unsigned long>(slot),
                             static_cast<unsigned long>(slot / 10), base);
        findings->push_back(finding);
      }
    }
  }
}

}  // namespace kxtool
