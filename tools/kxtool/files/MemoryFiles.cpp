/*
 * Looks in the map of held texts first and passes a path it does not hold to the source below, if
 * there is one, so that a held text hides the file of the same path and OnDisk denies it.
 */
#include "files/MemoryFiles.h"

namespace kxtool {

void MemoryFiles::Set(const wxString& path, const std::string& bytes) {
  texts_[path] = bytes;
}

bool MemoryFiles::Has(const wxString& path) const {
  return texts_.count(path) > 0 || (under_ != nullptr && under_->Has(path));
}

bool MemoryFiles::Read(const wxString& path, std::string* bytes) const {
  const auto text = texts_.find(path);
  if (text != texts_.end()) {
    *bytes = text->second;
    return true;
  }
  return under_ != nullptr && under_->Read(path, bytes);
}

bool MemoryFiles::OnDisk(const wxString& path) const {
  return texts_.count(path) == 0 && under_ != nullptr && under_->OnDisk(path);
}

}  // namespace kxtool
