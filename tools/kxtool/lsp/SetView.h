// One set as the editor sees it: the three texts (the editor's unsaved
// ones over the files on disk), the checker's findings on them, and, made
// when a question first needs them, their scans and the references between
// them. A change checks the set again whole (about the cost of its three
// loads) and scans again only the texts that changed.
#ifndef KXTOOL_SETVIEW_H
#define KXTOOL_SETVIEW_H

#include <memory>
#include <string>

#include "check/Checker.h"
#include "files/ConfigDirectory.h"
#include "files/ReferenceIndex.h"
#include "files/XmlScan.h"
#include "lsp/TextPositions.h"

namespace kxtool {

class TextSource;

// Update leaves the library's models loaded with this set, as a check does.
class SetView {
 public:
  SetView(const wxString& directory, unsigned long number);

  // Reads and checks the set again from texts.
  void Update(const TextSource& texts);

  const ConfigDirectory& Directory() const { return directory_; }
  unsigned long Number() const { return number_; }
  wxString Path(FileKind kind) const {
    return directory_.FilePath(kind, number_);
  }
  bool Present(FileKind kind) const { return present_[kind]; }
  const std::string& Text(FileKind kind) const { return texts_[kind]; }
  const XmlScan& Scan(FileKind kind) const;
  const std::vector<const ElementFormat*>& Formats(FileKind kind) const;
  const TextPositions& Positions(FileKind kind) const {
    return *positions_[kind];
  }
  const ReferenceIndex& References() const;
  const CheckResult& Result() const { return result_; }

 private:
  ConfigDirectory directory_;
  unsigned long number_;
  bool present_[kFileKinds] = {};
  std::string texts_[kFileKinds];
  std::unique_ptr<TextPositions> positions_[kFileKinds];
  // Made on demand, and dropped when the text changes.
  mutable std::unique_ptr<XmlScan> scans_[kFileKinds];
  mutable std::vector<const ElementFormat*> formats_[kFileKinds];
  mutable std::unique_ptr<ReferenceIndex> index_;
  CheckResult result_;
};

}  // namespace kxtool

#endif  // KXTOOL_SETVIEW_H
