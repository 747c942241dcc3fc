#include "model/ModelDiff.h"

#include <map>

#include "model/ModelNode.h"

namespace kxtool {

namespace {

typedef ModelDiff::Change Change;

// Elements of one array in the order of their keys.
struct KeyOrder {
  bool operator()(const ModelNode* a, const ModelNode* b) const {
    return ModelNode::CompareKeys(*a, *b) < 0;
  }
};

// The member of the object with the key of a member of the other side.
const ModelNode* Member(const ModelNode* object, const ModelNode& like) {
  if (object == nullptr) return nullptr;
  for (const ModelNode& member : object->Children()) {
    if (member.SameKey(like)) return &member;
  }
  return nullptr;
}

// The members of both sides in the order of the tree, NEW's first; those
// of one side only (a file that is missing on the other) compare against
// nothing.
std::vector<const ModelNode*> Union(const ModelNode* before,
                                    const ModelNode* after) {
  std::vector<const ModelNode*> members;
  for (const ModelNode* side : {after, before}) {
    if (side == nullptr) continue;
    for (const ModelNode& member : side->Children()) {
      if (side == before && Member(after, member)) continue;
      members.push_back(&member);
    }
  }
  return members;
}

// Only labelled values and what holds elements are compared.
bool Compared(const ModelNode& member) {
  return member.GetLabel() != nullptr || !member.IsWhole();
}

// Walks two trees side by side. The name of the thing a change concerns is
// made only for a change: joining it at every element of two large sets
// that hardly differ would cost more than the comparison.
class Walk {
 public:
  Walk(std::vector<Change>* changes, const wxString& file)
      : changes_(changes), file_(file) {}

  // subject: the name the area's changes start with ("mcr" for the file's
  // own values), empty for none.
  void Area(const ModelNode* before, const ModelNode* after,
            const wxString& area, const wxString& subject,
            std::vector<const ModelNode*>* path) {
    area_ = area;
    subject_ = subject;
    names_.clear();
    Node(before, after, path);
  }

 private:
  // A part of a subject: an element's name, or the label of a nested part.
  struct Name {
    const ModelNode* node;
    bool label;
  };

  void Node(const ModelNode* before, const ModelNode* after,
            std::vector<const ModelNode*>* path) {
    const ModelNode* node = after ? after : before;
    if (node->IsWhole()) {
      if (before && after && ModelNode::SameValue(*before, *after)) return;
      Change change = Make(Change::CHANGED, *path);
      change.what = node->GetLabel() ? node->GetLabel() : "";
      change.value = node;
      change.before = before ? before->Display() : wxString("none");
      change.after = after ? after->Display() : wxString("none");
      changes_->push_back(change);
    } else if (node->GetType() == ModelNode::OBJECT) {
      Members(before, after, path);
    } else {
      Elements(before, after, path);
    }
  }

  void Members(const ModelNode* before, const ModelNode* after,
               std::vector<const ModelNode*>* path) {
    for (const ModelNode* member : Union(before, after)) {
      if (!Compared(*member)) continue;
      const bool nested = member->GetLabel() && !member->IsWhole();
      const bool element = nested && member->GetElement() != nullptr;
      if (element) path->push_back(member);
      if (nested) names_.push_back(Name{member, true});
      Node(Member(before, *member), Member(after, *member), path);
      if (nested) names_.pop_back();
      if (element) path->pop_back();
    }
  }

  void Elements(const ModelNode* before, const ModelNode* after,
                std::vector<const ModelNode*>* path) {
    typedef std::pair<const ModelNode*, const ModelNode*> Pair;
    typedef std::map<const ModelNode*, Pair, KeyOrder> Keys;
    Keys keys;
    if (before) {
      for (const ModelNode& e : before->Children()) keys[&e].first = &e;
    }
    if (after) {
      for (const ModelNode& e : after->Children()) keys[&e].second = &e;
    }
    for (const Keys::value_type& key : keys) {
      const ModelNode* old_element = key.second.first;
      const ModelNode* new_element = key.second.second;
      const ModelNode* element = new_element ? new_element : old_element;
      path->push_back(element);
      names_.push_back(Name{element, false});
      if (old_element == nullptr) {
        changes_->push_back(Make(Change::ADDED, *path));
      } else if (new_element == nullptr) {
        changes_->push_back(Make(Change::REMOVED, *path));
      } else {
        Members(old_element, new_element, path);
      }
      names_.pop_back();
      path->pop_back();
    }
  }

  wxString Subject() const {
    wxString subject = subject_;
    for (const Name& name : names_) {
      if (!subject.empty()) subject += " ";
      subject +=
          name.label ? wxString(name.node->GetLabel()) : name.node->GetName();
    }
    return subject;
  }

  Change Make(Change::Kind kind,
              const std::vector<const ModelNode*>& path) const {
    Change change;
    change.kind = kind;
    change.file = file_;
    change.area = area_;
    change.subject = Subject();
    change.path = path;
    return change;
  }

  std::vector<Change>* changes_;
  wxString file_;
  wxString area_;
  wxString subject_;
  std::vector<Name> names_;
};

}  // namespace

std::vector<Change> ModelDiff::Compare(const ModelNode& before,
                                       const ModelNode& after) {
  std::vector<Change> changes;
  std::vector<const ModelNode*> path;
  // The root holds the number, then one object per file: its "present"
  // counts under the file's name, each other member is an area.
  for (const ModelNode& part : after.Children()) {
    if (part.GetType() != ModelNode::OBJECT) continue;
    const ModelNode* old_part = Member(&before, part);
    Walk walk(&changes, part.GetKey());
    for (const ModelNode* area : Union(old_part, &part)) {
      if (!Compared(*area)) continue;
      const wxString name =
          area->GetName().empty() ? part.GetKey() : area->GetName();
      // An area that is one element of the file heads the path itself.
      if (area->GetElement() != nullptr) path.push_back(area);
      walk.Area(Member(old_part, *area), Member(&part, *area), name,
                area->GetName().empty() ? part.GetKey() : wxString(), &path);
      path.clear();
    }
  }
  return changes;
}

const char* ModelDiff::KindName(Change::Kind kind) {
  switch (kind) {
    case Change::ADDED: return "added";
    case Change::REMOVED: return "removed";
    case Change::CHANGED: break;
  }
  return "changed";
}

char ModelDiff::KindMark(Change::Kind kind) {
  switch (kind) {
    case Change::ADDED: return '+';
    case Change::REMOVED: return '-';
    case Change::CHANGED: break;
  }
  return '~';
}

}  // namespace kxtool
