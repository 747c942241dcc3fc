#include "model/ChangeNotes.h"
#include <kxzizizirolib.h>

#include <memory>

#include <wx/xml/xml.h>

#include "check/SkipExplainer.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"
#include "model/ModelLocator.h"
#include "model/ModelNode.h"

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

// The attribute names of a key of several parts ("row col") and the parts
// of the element key, in turn; a key of one part is whole, spaces and all.
bool SameKeys(const wxXmlNode* xml, const wxString& attributes,
              const wxString& key) {
  if (attributes.Find(' ') == wxNOT_FOUND) {
    return SameKey(xml->GetAttribute(attributes), key);
  }
  wxString names = attributes;
  wxString parts = key;
  while (!names.empty()) {
    if (parts.empty() || !SameKey(xml->GetAttribute(names.BeforeFirst(' ')),
                                  parts.BeforeFirst(' '))) {
      return false;
    }
    names = names.AfterFirst(' ');
    parts = parts.AfterFirst(' ');
  }
  return parts.empty();
}

bool Holds(const wxXmlNode* xml, const ModelNode& element) {
  if (element.GetElement() == nullptr ||
      xml->GetName().CmpNoCase(element.GetElement()) != 0) {
    return false;
  }
  return element.GetKeyAttribute() == nullptr ||
         SameKeys(xml, element.GetKeyAttribute(), element.GetElementKey());
}

// True when one of the node's parts comes from elements of that name: a
// report about such an element concerns the part, not the node itself.
bool PartOf(const ModelNode& node, const wxString& name) {
  for (const ModelNode& member : node.Children()) {
    const ModelNode* part = &member;
    if (member.GetElement() == nullptr &&
        member.GetType() == ModelNode::ARRAY) {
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

typedef std::vector<const ModelNode*>::const_iterator PathStep;

// True when the element holds a definition of each step in turn, each
// inside the one before: what a discarded element would have given.
bool Defines(const wxXmlNode* xml, PathStep step, PathStep end) {
  if (step == end) return true;
  for (const wxXmlNode* child : XmlFile::Elements(xml)) {
    if (Holds(child, **step) ? Defines(child, step + 1, end)
                             : Defines(child, step, end)) {
      return true;
    }
  }
  return false;
}

// How a skipped element bears on a change.
enum Bearing {
  UNRELATED,
  // It, or an element inside it, defines the thing or the value changed.
  DEFINES,
  // It defines an element around the thing but nothing on the way to it
  // (a second network 1 without the platform that changed).
  ENCLOSES,
  // It lies in the thing, outside the thing's parts and the value.
  INSIDE,
};

// The path of the change follows the elements around the skipped one as
// far as one of them goes; a value that comes from an element of its own
// (a list of ids) is the last step. A change of one value is concerned
// only by what lies in the thing outside its parts (a second switch B
// concerns switch B, not its platform's name).
Bearing Bear(const std::vector<const wxXmlNode*>& chain,
             const ModelDiff::Change& change) {
  if (change.path.empty()) return UNRELATED;
  std::vector<const ModelNode*> path(change.path);
  if (change.value != nullptr && change.value->GetElement() != nullptr) {
    path.push_back(change.value);
  }
  const wxXmlNode* skipped = chain.back();
  size_t at = 0;
  for (PathStep step = path.begin(); step != path.end(); ++step) {
    while (at < chain.size() && !Holds(chain[at], **step)) {
      // An element of the thing's kind with another key is another thing.
      if (chain[at]->GetName().CmpNoCase((*step)->GetElement()) == 0) {
        return UNRELATED;
      }
      ++at;
    }
    if (at == chain.size()) return UNRELATED;
    if (chain[at] == skipped) {
      return Defines(skipped, step + 1, path.end()) ? DEFINES : ENCLOSES;
    }
    ++at;
  }
  if (change.kind == ModelDiff::Change::CHANGED &&
      PartOf(*change.path.back(), chain[at]->GetName())) {
    return UNRELATED;
  }
  return INSIDE;
}

// The changes a skipped element explains: those it defines; else, once,
// the change of the nearest thing it lies in, or the first change inside
// the element it defines. A skip that carries a key no change has (a
// second button in a cell that did not change) explains none.
std::vector<ModelDiff::Change*> Explained(
    const wxXmlNode* skipped, const wxString& file,
    std::vector<ModelDiff::Change>* changes) {
  std::vector<const wxXmlNode*> chain;
  for (const wxXmlNode* up = skipped;
       up != nullptr && up->GetType() == wxXML_ELEMENT_NODE;
       up = up->GetParent()) {
    chain.insert(chain.begin(), up);
  }
  std::vector<ModelDiff::Change*> defined;
  ModelDiff::Change* inside = nullptr;
  ModelDiff::Change* enclosed = nullptr;
  for (ModelDiff::Change& change : *changes) {
    if (change.file != file) continue;
    switch (Bear(chain, change)) {
      case DEFINES: defined.push_back(&change); break;
      case INSIDE:
        if (inside == nullptr || change.path.size() > inside->path.size()) {
          inside = &change;
        }
        break;
      case ENCLOSES:
        if (enclosed == nullptr) enclosed = &change;
        break;
      case UNRELATED: break;
    }
  }
  if (defined.empty() && (inside != nullptr || enclosed != nullptr)) {
    defined.push_back(inside != nullptr ? inside : enclosed);
  }
  return defined;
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
      for (ModelDiff::Change* change :
           Explained(skipped, ConfigDirectory::KindName(k), changes)) {
        change->notes.push_back(explainer.Explain(skip));
      }
    }
  }
}

}  // namespace kxtool
