#include "lsp/SetView.h"

#include "files/TextSource.h"

namespace kxtool {

SetView::SetView(const wxString& directory, unsigned long number)
    : directory_(directory), number_(number) {}

void SetView::Update(const TextSource& texts) {
  const XmlScan* scans[kFileKinds];
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const FileKind k = static_cast<FileKind>(kind);
    texts_[kind].clear();
    present_[kind] = texts.Read(Path(k), &texts_[kind]);
    scans_[kind].reset(new XmlScan(texts_[kind]));
    formats_[kind] = ReferenceIndex::Formats(k, *scans_[kind]);
    positions_[kind].reset(new TextPositions(scans_[kind]->Text()));
    scans[kind] = present_[kind] ? scans_[kind].get() : nullptr;
  }
  index_.reset(new ReferenceIndex(scans));
  result_ = CheckResult();
  Checker(directory_, &texts).Check(number_, &result_);
}

}  // namespace kxtool
