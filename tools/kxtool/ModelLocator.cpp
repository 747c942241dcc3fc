#include "ModelLocator.h"
#include <kxzizizirolib.h>

#include <wx/xml/xml.h>

#include "FormatTable.h"
#include "Numbers.h"
#include "XmlFile.h"

namespace kxtool {

namespace {

// A missing attribute or one that ReadStrict refuses matches nothing, not even an expected 0. To32
// is applied to the expected number only.
bool StrictIs(const wxXmlNode* node, const char* attribute,
              unsigned long expected) {
  wxString text;
  unsigned long value = 0;
  return node->GetAttribute(attribute, &text) &&
         NumberText::ReadStrict(text, &value) &&
         value == NumberText::To32(expected);
}

bool LenientIs(const wxXmlNode* node, const char* attribute,
               unsigned long expected) {
  return NumberText::ReadLenient(node->GetAttribute(attribute, "0")) ==
         NumberText::To32(expected);
}

const wxXmlNode* Root(const XmlFile* file) {
  return file ? file->Root() : nullptr;
}

}  // namespace

ModelLocator::ModelLocator(const XmlFile* switching, const XmlFile* mcr,
                           const XmlFile* chains)
    : switching_(switching), mcr_(mcr), chains_(chains) {}

const wxXmlNode* ModelLocator::Section(FileKind kind, const wxXmlNode* root,
                                       const char* name) {
  if (!root) return nullptr;
  for (const wxXmlNode* child : XmlFile::Elements(root)) {
    if (FormatTable::SameName(kind, child->GetName(), name)) return child;
  }
  return nullptr;
}

const wxXmlNode* ModelLocator::Switch(unsigned long network,
                                      unsigned long position,
                                      const wxString& name) const {
  const wxXmlNode* networks = Section(SWITCHING, Root(switching_), "networks");
  if (!networks) return nullptr;
  for (const wxXmlNode* net : XmlFile::Elements(networks)) {
    if (!FormatTable::SameName(SWITCHING, net->GetName(), "network") ||
        !StrictIs(net, "id", network)) {
      continue;
    }
    for (const wxXmlNode* platform : XmlFile::Elements(net)) {
      if (!FormatTable::SameName(SWITCHING, platform->GetName(), "platform") ||
          !LenientIs(platform, "position", position)) {
        continue;
      }
      for (const wxXmlNode* sw : XmlFile::Elements(platform)) {
        if (FormatTable::SameName(SWITCHING, sw->GetName(), "switch") &&
            sw->GetAttribute("id", wxString()) == name) {
          return sw;
        }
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
  const wxXmlNode* pages = Section(MCR, Root(mcr_), "pages");
  if (!pages) return nullptr;
  // Pages of one id merge, so every one of them is searched.
  for (const wxXmlNode* element : XmlFile::Elements(pages)) {
    if (!FormatTable::SameName(MCR, element->GetName(), "page") ||
        !StrictIs(element, "id", page)) {
      continue;
    }
    for (const wxXmlNode* button : XmlFile::Elements(element)) {
      if (FormatTable::SameName(MCR, button->GetName(), "button") &&
          StrictIs(button, "row", row) && StrictIs(button, "col", column) &&
          StrictIs(button, "source", source)) {
        return button;
      }
    }
  }
  return nullptr;
}

const wxXmlNode* ModelLocator::ChainNetwork(unsigned long network) const {
  const wxXmlNode* root = Root(chains_);
  if (!root) return nullptr;
  for (const wxXmlNode* router : XmlFile::Elements(root)) {
    if (!FormatTable::SameName(CHAINS, router->GetName(), "txrouter")) {
      continue;
    }
    for (const wxXmlNode* net : XmlFile::Elements(router)) {
      if (FormatTable::SameName(CHAINS, net->GetName(), "network") &&
          StrictIs(net, "id", network)) {
        return net;
      }
    }
  }
  return nullptr;
}

const wxXmlNode* ModelLocator::ChainPlatform(const wxXmlNode* network,
                                             unsigned long platform) {
  if (!network) return nullptr;
  for (const wxXmlNode* element : XmlFile::Elements(network)) {
    if (FormatTable::SameName(CHAINS, element->GetName(), "platform") &&
        LenientIs(element, "id", platform)) {
      return element;
    }
  }
  return nullptr;
}

}  // namespace kxtool
