/*
 * Stores the state of one switch as plain values that the setters overwrite and the getters
 * return. The platform, name and slot are fixed at construction, and the index is worked out from
 * the slot on each call. The allowed flags sit in a fixed array behind a bounds test.
 */
#include "switching/Switch.h"

#include "common/NumberText.h"

// A slot base of 12 gives slot 120. A base of 429496730 gives 4294967300, of which the low 32 bits
// are 4.
Switch::Switch(Platform* platform, const wxString& name, unsigned int slotBase)
    : platform_(platform),
      name_(name),
      slot_(NumberText::To32(slotBase * 10ul)),
      source_(-1),
      next_(0),
      status_(0),
      workstation_offering_(0),
      workstation_requesting_(0),
      sustaining_source_(0),
      master_(0),
      allowed_(),
      tieline_sources_() {}

Switch::~Switch() {}

Platform* Switch::GetPlatform() const { return platform_; }
const wxString& Switch::GetName() const { return name_; }
unsigned Switch::GetSlot() const { return slot_; }
// Undoes the constructor's multiplication, 120 giving 12 again, but not after a wrap: slot 4 gives
// index 0.
unsigned Switch::GetIndex() const { return slot_ / 10u; }

int Switch::GetSource() const { return source_; }
void Switch::SetSource(int source) { source_ = source; }
int Switch::GetNext() const { return next_; }
void Switch::SetNext(int next) { next_ = next; }
unsigned long Switch::GetStatus() const { return status_; }
void Switch::SetStatus(unsigned long status) {
  // Where unsigned long has 64 bits, 4294967297 is stored, and read back, as 1.
  status_ = NumberText::To32(status);
}

unsigned long Switch::GetWorkstationOffering() const {
  return workstation_offering_;
}
void Switch::SetWorkstationOffering(unsigned long workstation) {
  workstation_offering_ = NumberText::To32(workstation);
}
unsigned long Switch::GetWorkstationRequesting() const {
  return workstation_requesting_;
}
void Switch::SetWorkstationRequesting(unsigned long workstation) {
  workstation_requesting_ = NumberText::To32(workstation);
}

int Switch::GetSustainingSource() const { return sustaining_source_; }
void Switch::SetSustainingSource(int source) { sustaining_source_ = source; }
unsigned long Switch::GetMaster() const { return master_; }
void Switch::SetMaster(unsigned long master) {
  master_ = NumberText::To32(master);
}

const wxString& Switch::GetComparisonStatus() const {
  return comparison_status_;
}
void Switch::SetComparisonStatus(const wxString& status) {
  comparison_status_ = status;
}
const wxString& Switch::GetTielineSources() const { return tieline_sources_; }
void Switch::SetTielineSources(const wxString& sources) {
  tieline_sources_ = sources;
}

bool Switch::IsAllowed(unsigned int i) const {
  // The bound is tested first, so the array is not read past its end. A negative argument converts
  // to a large unsigned number and gives false too.
  return i < kAllowedFlags && allowed_[i];
}

void Switch::UpdateAllowed(unsigned int i, bool allowed) {
  if (i < kAllowedFlags) allowed_[i] = allowed;
}

void Switch::ResetAllowed() {
  // The loop variable must be a reference; a copy would leave the array unchanged.
  for (bool& flag : allowed_) flag = false;
}
