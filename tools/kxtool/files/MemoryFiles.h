// Texts held in memory, such as an editor's unsaved buffers, over another
// source for the files it does not hold, as an editor sees a set.
#ifndef KXTOOL_MEMORYFILES_H
#define KXTOOL_MEMORYFILES_H

#include <map>

#include "files/TextSource.h"

namespace kxtool {

class MemoryFiles : public TextSource {
 public:
  // under gives what is not held here, and must outlive this; without it
  // only the texts set here are there.
  explicit MemoryFiles(const TextSource* under = nullptr) : under_(under) {}

  // The text of the file of that path, in place of any other.
  void Set(const wxString& path, const std::string& bytes);

  bool Has(const wxString& path) const override;
  bool Read(const wxString& path, std::string* bytes) const override;
  bool OnDisk(const wxString& path) const override;

 private:
  std::map<wxString, std::string> texts_;
  const TextSource* under_;
};

}  // namespace kxtool

#endif  // KXTOOL_MEMORYFILES_H
