/*
 * Holds a source's identity, fixed at construction, and two tables filled afterwards: the networks
 * it is excluded from and its index per monitor id. Both tables can only grow.
 */
#include "switching/Source.h"

Source::Source(unsigned long index, const wxString& name,
               const wxString& className)
    : index_(index), name_(name), class_(className) {}

unsigned long Source::GetIndex() const { return index_; }

const wxString& Source::GetName() const { return name_; }

const wxString& Source::GetClass() const { return class_; }

void Source::ExcludeNetwork(unsigned long id) { excluded_.insert(id); }

bool Source::IsNetworkExcluded(unsigned long id) const {
  return excluded_.count(id) != 0;
}

Source::NetworkSet::const_iterator Source::GetExcludedBegin() const {
  return excluded_.begin();
}

Source::NetworkSet::const_iterator Source::GetExcludedEnd() const {
  return excluded_.end();
}

void Source::SetMonitorIndex(const wxString& id, unsigned long index) {
  // insert keeps an existing entry: storing 4 and then 9 under one id leaves 4.
  monitors_.insert(MonitorMap::value_type(id, index));
}

unsigned long Source::GetMonitorIndex(const wxString& id) const {
  const MonitorMap::const_iterator found = monitors_.find(id);
  // A stored index of 0 reads the same as a missing id; walking the monitor iterators tells them
  // apart.
  return found == monitors_.end() ? 0 : found->second;
}

Source::MonitorMap::const_iterator Source::GetMonitorsBegin() const {
  return monitors_.begin();
}

Source::MonitorMap::const_iterator Source::GetMonitorsEnd() const {
  return monitors_.end();
}
