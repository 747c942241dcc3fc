// The texts of a set as the files on disk hold them.
#ifndef KXTOOL_DISKFILES_H
#define KXTOOL_DISKFILES_H

#include "files/TextSource.h"

namespace kxtool {

class DiskFiles : public TextSource {
 public:
  bool Has(const wxString& path) const override;
  bool Read(const wxString& path, std::string* bytes) const override;
  bool OnDisk(const wxString& path) const override;
};

}  // namespace kxtool

#endif  // KXTOOL_DISKFILES_H
