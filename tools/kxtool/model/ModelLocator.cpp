/*
 * Finds the XML element behind a loaded object by walking down from a file's root and comparing
 * key attributes at each level. Each lists the children that match a format, and StrictIs or
 * LenientIs compares their numbers. A null file or parent gives an empty list, so a failed step
 * ends as a null result without checks on the way. The elements returned belong to the trees of
 * the files passed in.
 */
#include "model/ModelLocator.h"
#include <kxzizizirolib.h>

#include <wx/xml/xml.h>

#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"

namespace kxtool {

namespace {

// False as well when the attribute is missing or ReadStrict rejects its text, so such an element
// is never taken for number 0.
bool StrictIs(const wxXmlNode* node, const char* attribute,
              unsigned long expected) {
  wxString text;
  unsigned long value = 0;
  return node->GetAttribute(attribute, &text) &&
         NumberText::ReadStrict(text, &value) &&
         value == NumberText::To32(expected);
}

// Has no failure case, unlike StrictIs: whatever number ReadLenient makes of the value is
// compared.
bool LenientIs(const wxXmlNode* node, const ElementFormat& element,
               const char* attribute, unsigned long expected) {
  return NumberText::ReadLenient(FormatTable::Value(
             node, element, attribute)) == NumberText::To32(expected);
}

const wxXmlNode* Root(const XmlFile* file) {
  return file ? file->Root() : nullptr;
}

// The children of node that are the element, in document order.
std::vector<const wxXmlNode*> Each(const wxXmlNode* node,
                                   const ElementFormat& element) {
  std::vector<const wxXmlNode*> found;
  if (!node) return found;
  for (const wxXmlNode* child : XmlFile::Elements(node)) {
    if (FileFormat::Matches(element, child)) found.push_back(child);
  }
  return found;
}

}  // namespace

// Keeps the pointers without owning the files, so these must outlive the locator.
ModelLocator::ModelLocator(const XmlFile* switching, const XmlFile* mcr,
                           const XmlFile* chains)
    : switching_(switching), mcr_(mcr), chains_(chains) {}

const wxXmlNode* ModelLocator::Section(FileKind kind, const wxXmlNode* root,
                                       const char* name) {
  // The first section of that name counts; later ones are not searched.
  const std::vector<const wxXmlNode*> sections =
      Each(root, FormatTable::At(kind, name));
  return sections.empty() ? nullptr : sections.front();
}

const wxXmlNode* ModelLocator::Switch(unsigned long network,
                                      unsigned long position,
                                      const wxString& name) const {
  const ElementFormat& platform_format =
      FormatTable::At(SWITCHING, "networks/network/platform");
  const ElementFormat& switch_format =
      FormatTable::At(SWITCHING, "networks/network/platform/switch");
  for (const wxXmlNode* net :
       Each(Section(SWITCHING, Root(switching_), "networks"),
            FormatTable::At(SWITCHING, "networks/network"))) {
    // The first network with the id settles the search, and so does the first platform at the
    // position. If network 1 stands twice and switch B is in the second, the result is null.
    if (!StrictIs(net, "id", network)) continue;
    for (const wxXmlNode* platform : Each(net, platform_format)) {
      if (!LenientIs(platform, platform_format, "position", position)) {
        continue;
      }
      for (const wxXmlNode* sw : Each(platform, switch_format)) {
        // Names are compared exactly, case included; a missing id reads as empty.
        if (sw->GetAttribute("id", wxString()) == name) return sw;
      }
      return nullptr;
    }
    return nullptr;
  }
  return nullptr;
}

const wxXmlNode* ModelLocator::Button(unsigned long page, unsigned long row,
                                      unsigned long column,
                                      unsigned long source) const {
  // Pages of one id merge, so every one of them is searched.
  for (const wxXmlNode* element : Each(Section(MCR, Root(mcr_), "pages"),
                                       FormatTable::At(MCR, "pages/page"))) {
    if (!StrictIs(element, "id", page)) continue;
    for (const wxXmlNode* button :
         Each(element, FormatTable::At(MCR, "pages/page/button"))) {
      // All three numbers must be readable and equal; the first such button in document order
      // wins.
      if (StrictIs(button, "row", row) && StrictIs(button, "col", column) &&
          StrictIs(button, "source", source)) {
        return button;
      }
    }
  }
  return nullptr;
}

// Searches the routers in document order and returns the first network with the id, whichever
// router holds it.
const wxXmlNode* ModelLocator::ChainNetwork(unsigned long network) const {
  for (const wxXmlNode* router :
       Each(Root(chains_), FormatTable::At(CHAINS, "txrouter"))) {
    for (const wxXmlNode* net :
         Each(router, FormatTable::At(CHAINS, "txrouter/network"))) {
      if (StrictIs(net, "id", network)) return net;
    }
  }
  return nullptr;
}

// Accepts a null network, so the result of ChainNetwork can be passed straight in. Platforms are
// matched here by id, where Switch goes by position.
const wxXmlNode* ModelLocator::ChainPlatform(const wxXmlNode* network,
                                             unsigned long platform) {
  const ElementFormat& format =
      FormatTable::At(CHAINS, "txrouter/network/platform");
  for (const wxXmlNode* element : Each(network, format)) {
    if (LenientIs(element, format, "id", platform)) return element;
  }
  return nullptr;
}

}  // namespace kxtool
