/*
 * Keeps the table from source ids to indexes, with two ways to write it: one refuses an id already
 * present, the other overwrites it. Lookups return iterators, so a stored index of 0 stays
 * distinct from a missing id.
 */
#include "switching/SourcePlatform.h"

SourcePlatform::SourcePlatform() : id_(0) {}

SourcePlatform::SourcePlatform(unsigned long id, const wxString& name,
                               const wxString& type)
    : id_(id), name_(name), type_(type) {}

unsigned long SourcePlatform::GetId() const { return id_; }

const wxString& SourcePlatform::GetName() const { return name_; }

const wxString& SourcePlatform::GetType() const { return type_; }

void SourcePlatform::SetName(const wxString& name) { name_ = name; }

bool SourcePlatform::AddSource(const wxString& id, unsigned long index) {
  // With 5 stored under an id, adding 7 returns false and leaves 5.
  return sources_.insert(SourceMap::value_type(id, index)).second;
}

void SourcePlatform::SetSource(const wxString& id, unsigned long index) {
  sources_[id] = index;
}

SourcePlatform::SourceMap::const_iterator SourcePlatform::GetSource(
    const wxString& id) const {
  return sources_.find(id);
}

SourcePlatform::SourceMap::const_iterator SourcePlatform::GetSourceBegin()
    const {
  return sources_.begin();
}

SourcePlatform::SourceMap::const_iterator SourcePlatform::GetSourceEnd() const {
  return sources_.end();
}
