// Finds the element behind an object of the loaded model, by walking a file
// the way its loader does: the first element of a key is the one that won.
#ifndef KXTOOL_MODELLOCATOR_H
#define KXTOOL_MODELLOCATOR_H

#include <wx/string.h>

#include "files/ConfigDirectory.h"

class wxXmlNode;

namespace kxtool {

class XmlFile;

// Holds the files, not owned; a file that did not load finds nothing.
class ModelLocator {
 public:
  ModelLocator(const XmlFile* switching, const XmlFile* mcr,
               const XmlFile* chains);

  // The first child of the root with the section's name, as the loaders
  // pick it; null when there is none.
  static const wxXmlNode* Section(FileKind kind, const wxXmlNode* root,
                                  const char* name);

  // Each gives null when nothing in the file matches.
  const wxXmlNode* Switch(unsigned long network, unsigned long position,
                          const wxString& name) const;
  const wxXmlNode* Button(unsigned long page, unsigned long row,
                          unsigned long column, unsigned long source) const;
  const wxXmlNode* ChainNetwork(unsigned long network) const;
  // The platform among the children of network, an element that
  // ChainNetwork gave (or null).
  static const wxXmlNode* ChainPlatform(const wxXmlNode* network,
                                        unsigned long platform);

 private:
  const XmlFile* switching_;
  const XmlFile* mcr_;
  const XmlFile* chains_;
};

}  // namespace kxtool

#endif  // KXTOOL_MODELLOCATOR_H
