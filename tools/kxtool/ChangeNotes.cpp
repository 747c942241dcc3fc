#include "ChangeNotes.h"
#include <kxzizizirolib.h>

#include <memory>

#include <wx/xml/xml.h>

#include "ModelLocator.h"
#include "ModelNode.h"
#include "Numbers.h"
#include "SkipExplainer.h"
#include "XmlFile.h"

namespace kxtool {

namespace {

// The key of a tree element against the attribute as written: numbers read
// the way the loaders read them, or as they would read without the white
// space that made the loader pass the element over.
bool SameKey(const wxString& written, const wxString& key) {
  unsigned long a = 0;
  unsigned long b = 0;
  if (NumberText::ReadStrict(Numbers::WithoutSpace(written), &a) &&
      NumberText::ReadStrict(key, &b)) {
    return a == b;
  }
  return written == key;
}

bool Holds(const wxXmlNode* xml, const ModelNode& element) {
  if (element.GetElement() == nullptr ||
      xml->GetName().CmpNoCase(element.GetElement()) != 0) {
    return false;
  }
  return element.GetKeyAttribute() == nullptr ||
         SameKey(xml->GetAttribute(element.GetKeyAttribute()),
                 element.GetElementKey());
}

// True when one of the node's parts comes from elements of that name: a
// report about such an element concerns the part, not the node itself.
bool PartOf(const ModelNode& node, const wxString& name) {
  for (const ModelNode& member : node.Children()) {
    const ModelNode* part = &member;
    if (member.GetType() == ModelNode::ARRAY) {
      if (member.Children().empty()) continue;
      part = &member.Children().front();
    }
    if (part->GetElement() != nullptr &&
        name.CmpNoCase(part->GetElement()) == 0) {
      return true;
    }
  }
  return false;
}

// True when the skipped element is the change's thing, lies inside it, or
// holds it: the path of the change follows the elements around the skipped
// one as far as one of them goes. A change of one value is concerned only
// by what lies in the thing outside its parts (a second switch B concerns
// switch B, not its platform's name).
bool Concerns(const wxXmlNode* skipped, const ModelDiff::Change& change) {
  if (change.path.empty()) return false;
  std::vector<const wxXmlNode*> chain;
  for (const wxXmlNode* up = skipped;
       up != nullptr && up->GetType() == wxXML_ELEMENT_NODE;
       up = up->GetParent()) {
    chain.insert(chain.begin(), up);
  }
  size_t at = 0;
  for (const ModelNode* element : change.path) {
    while (at < chain.size() && !Holds(chain[at], *element)) {
      // An element of the thing's kind with another key is another thing.
      if (chain[at]->GetName().CmpNoCase(element->GetElement()) == 0) {
        return false;
      }
      ++at;
    }
    if (at == chain.size()) return false;
    if (chain[at] == skipped) return true;
    ++at;
  }
  return change.kind != ModelDiff::Change::CHANGED ||
         !PartOf(*change.path.back(), chain[at]->GetName());
}

}  // namespace

void ChangeNotes::Attach(const ModelTree::Files& files,
                         const std::vector<LoadObserver::Skip>& skips,
                         std::vector<ModelDiff::Change>* changes) {
  if (skips.empty() || changes->empty()) return;
  std::unique_ptr<XmlFile> xml[kFileKinds];
  for (int kind = 0; kind < kFileKinds; ++kind) {
    xml[kind].reset(new XmlFile);
    if (files.present[kind]) xml[kind]->Load(files.path[kind]);
  }
  const ModelLocator locator(xml[SWITCHING].get(), xml[MCR].get(),
                             xml[CHAINS].get());
  for (const LoadObserver::Skip& skip : skips) {
    for (int kind = 0; kind < kFileKinds; ++kind) {
      if (!files.present[kind] || skip.file != files.path[kind]) continue;
      const wxXmlNode* skipped =
          xml[kind]->Find(skip.line, skip.element, skip.attribute, skip.value);
      if (skipped == nullptr) continue;
      const FileKind k = static_cast<FileKind>(kind);
      const SkipExplainer explainer(k, files.path[kind], *xml[kind], locator);
      for (ModelDiff::Change& change : *changes) {
        if (change.file != ConfigDirectory::KindName(k) ||
            !Concerns(skipped, change)) {
          continue;
        }
        change.notes.push_back(explainer.Explain(skip));
      }
    }
  }
}

}  // namespace kxtool
