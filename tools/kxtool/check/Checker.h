// kxtool check: loads the three files of a configuration exactly as the
// library does, with a load observer installed, and turns every report into
// a finding; then adds what loads but is almost surely wrong.
#ifndef KXTOOL_CHECKER_H
#define KXTOOL_CHECKER_H

#include <vector>

#include "check/Finding.h"
#include "common/LoadObserver.h"
#include "files/ConfigDirectory.h"

namespace kxtool {

struct CheckResult {
  std::vector<unsigned long> numbers;  // the configurations checked
  int files = 0;                       // files that exist
  std::vector<Finding> findings;       // by file, then line

  int Count(Finding::Severity severity) const;
  // 2 when a file cannot be read as XML, 1 when there are warnings, else 0.
  int ExitStatus() const;
};

class TextSource;

// Uses the three configuration singletons and the control-system client's
// configuration path; leaves the models loaded with the last configuration.
class Checker {
 public:
  // The texts of the directory's files come from source (the files on disk
  // when none is given), which must outlive the checker. Findings name the
  // files as directory does, wherever their texts come from.
  explicit Checker(const ConfigDirectory& directory,
                   const TextSource* source = nullptr);

  // Adds the findings of one configuration number to *result. A file that
  // does not exist is a note; when none exists, it is an error. reports,
  // when given, receives what the loads of the files that read reported,
  // under the files' own names, for a caller that uses the models the
  // check leaves loaded.
  void Check(unsigned long number, CheckResult* result,
             std::vector<LoadObserver::Skip>* reports = nullptr) const;

 private:
  const ConfigDirectory& directory_;
  const TextSource& source_;
};

}  // namespace kxtool

#endif  // KXTOOL_CHECKER_H
