#include "check/Checker.h"

#include <algorithm>
#include <memory>
#include <string>

#include "check/ChainCheck.h"
#include "check/CrossFileCheck.h"
#include "check/McrCheck.h"
#include "check/NumberCheck.h"
#include "check/ReferenceCheck.h"
#include "check/SkipCollector.h"
#include "check/SkipExplainer.h"
#include "check/SpellingCheck.h"
#include "check/SwitchingCheck.h"
#include "common/NameCase.h"
#include "csi/CSIClient.h"
#include "files/DiskFiles.h"
#include "files/ScratchDirectory.h"
#include "files/TextSource.h"
#include "files/XmlFile.h"
#include "mcr/McrConfiguration.h"
#include "model/ModelLocator.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

namespace kxtool {

namespace {

// Which of the three files a report of the loaders comes from.
int KindOf(const LoadObserver::Skip& skip, const ConfigDirectory& directory,
           unsigned long number) {
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const FileKind k = static_cast<FileKind>(kind);
    if (skip.file == directory.FilePath(k, number) ||
        skip.file.EndsWith("/" + ConfigDirectory::FileName(k, number))) {
      return kind;
    }
  }
  return -1;
}

const DiskFiles kDisk;

Finding FileFinding(const wxString& path, Finding::Severity severity,
                    const char* code, const wxString& message) {
  Finding finding;
  finding.file = path;
  finding.severity = severity;
  finding.code = code;
  finding.message = message;
  return finding;
}

}  // namespace

int CheckResult::Count(Finding::Severity severity) const {
  return static_cast<int>(std::count_if(
      findings.begin(), findings.end(),
      [severity](const Finding& f) { return f.severity == severity; }));
}

int CheckResult::ExitStatus() const {
  if (Count(Finding::ERROR) > 0) return 2;
  return Count(Finding::WARNING) > 0 ? 1 : 0;
}

Checker::Checker(const ConfigDirectory& directory, const TextSource* source)
    : directory_(directory), source_(source != nullptr ? *source : kDisk) {}

void Checker::Check(unsigned long number, CheckResult* result,
                    std::vector<LoadObserver::Skip>* reports) const {
  result->numbers.push_back(number);
  std::vector<Finding> findings[kFileKinds];
  wxString paths[kFileKinds];
  bool present[kFileKinds];
  bool readable[kFileKinds] = {};
  int count = 0;
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const FileKind k = static_cast<FileKind>(kind);
    paths[kind] = directory_.FilePath(k, number);
    present[kind] = source_.Has(paths[kind]);
    if (present[kind]) ++count;
  }
  result->files += count;
  if (count == 0) {
    result->findings.push_back(FileFinding(
        directory_.Path(), Finding::ERROR, "no-configuration",
        wxString::Format("no file of configuration %lu (%s, %s, %s)", number,
                         ConfigDirectory::FileName(SWITCHING, number),
                         ConfigDirectory::FileName(MCR, number),
                         ConfigDirectory::FileName(CHAINS, number))));
    return;
  }
  for (int kind = 0; kind < kFileKinds; ++kind) {
    if (present[kind]) continue;
    findings[kind].push_back(FileFinding(
        paths[kind], Finding::NOTE, "missing-file",
        wxString::Format("no %s file for configuration %lu; that part of "
                         "the configuration stays empty",
                         ConfigDirectory::KindName(static_cast<FileKind>(kind)),
                         number)));
  }

  // The library loads from a directory: when a text is not the file on
  // disk, the set is written to a scratch directory of its own for the
  // loads (so that the three loads read one set), and the reports on its
  // files are turned back into the files' own names. A file that cannot be
  // copied is read where it is for the reason.
  wxString loads[kFileKinds];
  std::unique_ptr<ScratchDirectory> scratch;
  for (int kind = 0; kind < kFileKinds; ++kind) {
    loads[kind] = paths[kind];
    if (present[kind] && !source_.OnDisk(paths[kind]) && !scratch) {
      scratch.reset(new ScratchDirectory);
    }
  }
  if (scratch && scratch->Path().empty()) {
    result->findings.push_back(FileFinding(
        directory_.Path(), Finding::ERROR, "no-scratch-directory",
        "cannot make a directory in the temporary folder for the loads of "
        "the texts held in memory; nothing is checked"));
    return;
  }
  for (int kind = 0; scratch && kind < kFileKinds; ++kind) {
    const wxString name =
        ConfigDirectory::FileName(static_cast<FileKind>(kind), number);
    std::string bytes;
    if (present[kind] && source_.Read(paths[kind], &bytes) &&
        scratch->Write(name, bytes)) {
      loads[kind] = scratch->Path() + "/" + name;
    }
  }
  GetClient()->SetConfigPath(scratch ? scratch->Path() : directory_.Path());
  // Each file is checked right after its load, on the tree that the load
  // read, and that tree is freed before the next load: no file is parsed
  // twice, and no two trees are held at once. What a file's checks read of
  // the model is loaded by then (the MCR file refers to the switching model
  // only).
  SkipCollector collector;
  CrossFileCheck cross_file;
  bool references_dropped = false;
  for (int kind = 0; kind < kFileKinds; ++kind) {
    XmlFile file;
    collector.KeepNextTree(&file);
    switch (kind) {
      case SWITCHING: Configuration::Get()->LoadConfiguration(number); break;
      case MCR: McrConfiguration::Get()->LoadConfiguration(number); break;
      case CHAINS:
        // The chains load adds to what is held; a check sees this file
        // alone.
        TxChainConfiguration::Get()->Clear();
        TxChainConfiguration::Get()->LoadConfiguration(number);
        break;
    }
    collector.KeepNextTree(nullptr);
    std::vector<LoadObserver::Skip> skips = collector.TakeSkips();
    readable[kind] =
        file.Root() != nullptr || (present[kind] && file.Load(loads[kind]));
    if (present[kind] && !readable[kind]) {
      Finding finding =
          FileFinding(paths[kind], Finding::ERROR,
                      file.ErrorCode() ? file.ErrorCode() : "not-xml",
                      file.Error() + "; the library loads nothing of it");
      finding.line = file.ErrorLine();
      findings[kind].push_back(finding);
    }

    const ModelLocator locator(kind == SWITCHING ? &file : nullptr,
                               kind == MCR ? &file : nullptr,
                               kind == CHAINS ? &file : nullptr);
    // Without sources and networks every reference of the MCR file misses;
    // one note says so instead of a warning per reference.
    const bool switching_loaded = readable[SWITCHING];
    for (LoadObserver::Skip& skip : skips) {
      const int of = KindOf(skip, directory_, number);
      // A file that did not read is one finding already.
      if (of < 0 || !readable[of]) continue;
      if (scratch) skip.file = paths[of];
      if (reports && of == kind) reports->push_back(skip);
      if (of == MCR && !switching_loaded &&
          skip.reason == LoadObserver::UNKNOWN_REFERENCE &&
          !NameCase::Equal(skip.element, "favourites")) {
        references_dropped = true;
        continue;
      }
      // A load reports on the file it reads.
      if (of != kind) continue;
      const SkipExplainer explainer(static_cast<FileKind>(kind), paths[kind],
                                    file, locator);
      if (!explainer.Moot(skip))
        findings[kind].push_back(explainer.Explain(skip));
    }
    if (!readable[kind]) continue;
    SpellingCheck::Run(static_cast<FileKind>(kind), file, paths[kind],
                       &findings[kind]);
    switch (kind) {
      case SWITCHING:
        NumberCheck::Run(SWITCHING, file, paths[SWITCHING],
                         &findings[SWITCHING]);
        SwitchingCheck::Run(file, paths[SWITCHING], &findings[SWITCHING]);
        ReferenceCheck::Run(file, paths[SWITCHING], &findings[SWITCHING]);
        cross_file.ReadSwitching(file, paths[SWITCHING]);
        break;
      case MCR:
        if (!switching_loaded) {
          findings[MCR].push_back(FileFinding(
              paths[MCR], Finding::NOTE, "references-not-checked",
              "sources, networks and buttons are not checked against the "
              "switching configuration, which did not load" +
                  wxString(references_dropped
                               ? "; the library skips every source of the "
                                 "platform sources, and keeps the buttons"
                               : "")));
        }
        NumberCheck::Run(MCR, file, paths[MCR], &findings[MCR]);
        McrCheck::Run(file, paths[MCR], locator, switching_loaded,
                      &findings[MCR]);
        break;
      case CHAINS:
        NumberCheck::Run(CHAINS, file, paths[CHAINS], &findings[CHAINS]);
        ChainCheck::Run(file, paths[CHAINS], locator, &findings[CHAINS]);
        cross_file.Run(file, paths[CHAINS], &findings[CHAINS]);
        break;
    }
  }

  // No load is left pointing at a directory that is about to go.
  if (scratch) GetClient()->SetConfigPath(directory_.Path());

  for (std::vector<Finding>& list : findings) {
    std::stable_sort(
        list.begin(), list.end(),
        [](const Finding& a, const Finding& b) { return a.line < b.line; });
    result->findings.insert(result->findings.end(), list.begin(), list.end());
  }
}

}  // namespace kxtool
