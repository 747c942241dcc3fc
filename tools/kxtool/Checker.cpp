/*
 * Checks one numbered configuration and gathers the findings on its switching, MCR and chains
 * files. Check first reads the files as XML, then has the library load the same configuration
 * while a SkipCollector records what the loaders pass over, and finally runs the separate checks
 * on each file that could be read. Findings are kept apart by file until the end, when they are
 * sorted by line and appended to the result. The loads fill the shared objects behind the Get()
 * calls, and the later checks rely on that state.
 */
#include "Checker.h"

#include <algorithm>
#include <memory>

#include "ChainCheck.h"
#include "McrCheck.h"
#include "ModelLocator.h"
#include "NumberCheck.h"
#include "SkipCollector.h"
#include "SkipExplainer.h"
#include "SwitchingCheck.h"
#include "XmlError.h"
#include "XmlFile.h"
#include "common/NameCase.h"
#include "csi/CSIClient.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

namespace kxtool {

namespace {

// Which of the three files a report of the loaders comes from.
int KindOf(const LoadObserver::Skip& skip, const ConfigDirectory& directory,
           unsigned long number) {
  // A report belongs to a file when its path is the one built here or at least ends in the same
  // file name. The slash in front keeps a longer name with the same ending from matching.
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const FileKind k = static_cast<FileKind>(kind);
    if (skip.file == directory.FilePath(k, number) ||
        skip.file.EndsWith("/" + ConfigDirectory::FileName(k, number))) {
      return kind;
    }
  }
  return -1;
}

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

// The worst severity decides: one error among ten warnings gives 2, warnings alone give 1, and
// notes alone or no findings give 0.
int CheckResult::ExitStatus() const {
  if (Count(Finding::ERROR) > 0) return 2;
  return Count(Finding::WARNING) > 0 ? 1 : 0;
}

Checker::Checker(const ConfigDirectory& directory) : directory_(directory) {}

// Adds to the result rather than resetting it, so one result can take several configurations. The
// number is recorded even when no file of it exists.
void Checker::Check(unsigned long number, CheckResult* result) const {
  result->numbers.push_back(number);
  std::vector<Finding> findings[kFileKinds];
  std::unique_ptr<XmlFile> files[kFileKinds];
  wxString paths[kFileKinds];
  bool present[kFileKinds];
  bool readable[kFileKinds];
  int count = 0;
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const FileKind k = static_cast<FileKind>(kind);
    paths[kind] = directory_.FilePath(k, number);
    present[kind] = directory_.HasFile(k, number);
    // Created for an absent file too, so the locator below gets an object for each kind and not a
    // null pointer.
    files[kind].reset(new XmlFile);
    readable[kind] = present[kind] && files[kind]->Load(paths[kind]);
    if (present[kind]) ++count;
    if (present[kind] && !readable[kind]) {
      Finding finding =
          FileFinding(paths[kind], Finding::ERROR, "not-xml",
                      XmlError::Describe(paths[kind], *files[kind]) +
                          "; the library loads nothing of it");
      finding.line = files[kind]->ErrorLine();
      findings[kind].push_back(finding);
    }
  }
  result->files += count;
  // Returning before the loads leaves the library's shared configuration objects as they were.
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

  // The loaders are given only a number, so the directory has to be set before them.
  GetClient()->SetConfigPath(directory_.Path());
  std::vector<LoadObserver::Skip> skips;
  {
    // The collector lives just for the three loads, and its reports are taken over before the
    // block ends. The switching file goes first because the MCR load resolves its references
    // against it.
    SkipCollector collector;
    Configuration::Get()->LoadConfiguration(number);
    McrConfiguration::Get()->LoadConfiguration(number);
    // The chains load adds to what is held; a check sees this file alone.
    TxChainConfiguration::Get()->Clear();
    TxChainConfiguration::Get()->LoadConfiguration(number);
    skips = collector.Skips();
  }

  const ModelLocator locator(files[SWITCHING].get(), files[MCR].get(),
                             files[CHAINS].get());
  // Without sources and networks every reference of the MCR file misses;
  // one note says so instead of a warning per reference.
  const bool switching_loaded = readable[SWITCHING];
  bool references_dropped = false;
  for (const LoadObserver::Skip& skip : skips) {
    // Reports that match none of the three paths give -1 and are dropped.
    const int kind = KindOf(skip, directory_, number);
    // A file that did not read is one finding already.
    if (kind < 0 || !readable[kind]) continue;
    if (kind == MCR && !switching_loaded &&
        skip.reason == LoadObserver::UNKNOWN_REFERENCE &&
        !NameCase::Equal(skip.element, "favourites")) {
      references_dropped = true;
      continue;
    }
    const SkipExplainer explainer(static_cast<FileKind>(kind), paths[kind],
                                  *files[kind], locator);
    findings[kind].push_back(explainer.Explain(skip));
  }
  // The note appears whether or not a reference was dropped; only its last clause depends on that.
  if (readable[MCR] && !switching_loaded) {
    findings[MCR].push_back(
        FileFinding(paths[MCR], Finding::NOTE, "references-not-checked",
                    "sources, networks and buttons are not checked against the "
                    "switching configuration, which did not load" +
                        wxString(references_dropped
                                     ? "; the library skips every one of them"
                                     : "")));
  }

  if (readable[SWITCHING]) {
    NumberCheck::Run(SWITCHING, *files[SWITCHING], paths[SWITCHING],
                     &findings[SWITCHING]);
    SwitchingCheck::Run(*files[SWITCHING], paths[SWITCHING],
                        &findings[SWITCHING]);
  }
  if (readable[MCR]) {
    NumberCheck::Run(MCR, *files[MCR], paths[MCR], &findings[MCR]);
    McrCheck::Run(*files[MCR], paths[MCR], locator, switching_loaded,
                  &findings[MCR]);
  }
  if (readable[CHAINS]) {
    NumberCheck::Run(CHAINS, *files[CHAINS], paths[CHAINS], &findings[CHAINS]);
    ChainCheck::Run(*files[CHAINS], paths[CHAINS], locator, &findings[CHAINS]);
  }

  // Files keep the order of their kinds. The sort is stable, so findings on one line stay in the
  // order in which the steps above added them.
  for (std::vector<Finding>& list : findings) {
    std::stable_sort(
        list.begin(), list.end(),
        [](const Finding& a, const Finding& b) { return a.line < b.line; });
    result->findings.insert(result->findings.end(), list.begin(), list.end());
  }
}

}  // namespace kxtool
