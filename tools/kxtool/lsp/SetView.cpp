/*
 * Keeps what is derived from a set's texts in step with them. Update reads the texts, drops what
 * hung on a changed one and runs the checker; Scan, Formats and References rebuild the rest when
 * asked. Positions are made in Update, so it must run first.
 */
#include "lsp/SetView.h"

#include "files/TextSource.h"

namespace kxtool {

SetView::SetView(const wxString& directory, unsigned long number)
    : directory_(directory), number_(number) {}

void SetView::Update(const TextSource& texts) {
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const FileKind k = static_cast<FileKind>(kind);
    std::string text;
    const bool present = texts.Read(Path(k), &text);
    // Without positions this is the first Update: a missing file equals the initial state, yet
    // still needs its positions.
    if (positions_[kind] && present == present_[kind] && text == texts_[kind]) {
      continue;
    }
    present_[kind] = present;
    texts_[kind].swap(text);
    // Built on the member after the swap, since TextPositions keeps a reference to its text.
    positions_[kind].reset(new TextPositions(texts_[kind]));
    scans_[kind].reset();
    index_.reset();
  }
  result_ = CheckResult();
  Checker(directory_, &texts).Check(number_, &result_);
}

const XmlScan& SetView::Scan(FileKind kind) const {
  if (!scans_[kind]) {
    scans_[kind].reset(new XmlScan(texts_[kind]));
    formats_[kind] = ReferenceIndex::Formats(kind, *scans_[kind]);
  }
  return *scans_[kind];
}

const std::vector<const ElementFormat*>& SetView::Formats(FileKind kind) const {
  // Scan fills formats_ as well.
  Scan(kind);
  return formats_[kind];
}

const ReferenceIndex& SetView::References() const {
  if (!index_) {
    const XmlScan* scans[kFileKinds];
    const std::vector<const ElementFormat*>* formats[kFileKinds];
    for (int kind = 0; kind < kFileKinds; ++kind) {
      const FileKind k = static_cast<FileKind>(kind);
      scans[kind] = present_[kind] ? &Scan(k) : nullptr;
      formats[kind] = &Formats(k);
    }
    index_.reset(new ReferenceIndex(scans, formats));
  }
  return *index_;
}

}  // namespace kxtool
