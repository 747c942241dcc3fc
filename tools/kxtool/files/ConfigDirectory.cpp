/*
 * Translates between configuration numbers and the names of their files in one directory. FileName
 * builds a name from a kind and a number, and NumberOf goes the other way, accepting only names
 * that FileName would build. Numbers runs NumberOf over the directory's .xml files to learn which
 * configurations exist.
 */
#include "files/ConfigDirectory.h"
#include <kxzizizirolib.h>

#include <stdint.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include "files/DiskFiles.h"
#include "files/FormatTable.h"

namespace kxtool {

namespace {

// Indexed by FileKind, so the order must follow the enum. The first prefix also begins the other
// two; NumberOf tells them apart because "mcr_007" is not all digits.
const char* const kPrefixes[kFileKinds] = {"kxziziziro_", "kxziziziro_mcr_",
                                           "kxziziziro_chains_"};

}  // namespace

ConfigDirectory::ConfigDirectory(const wxString& path) : path_(path) {
  // "sets//" becomes "sets", while a lone "/" is kept, as it is the root.
  while (path_.length() > 1 && (path_.EndsWith("/") || path_.EndsWith("\\"))) {
    path_.RemoveLast();
  }
}

bool ConfigDirectory::Exists() const { return wxDirExists(path_); }

wxString ConfigDirectory::FileName(FileKind kind, unsigned long number) {
  return wxString::Format("%s%03u.xml", kPrefixes[kind],
                          NumberText::To32(number));
}

wxString ConfigDirectory::FilePath(FileKind kind, unsigned long number) const {
  return path_ + "/" + FileName(kind, number);
}

bool ConfigDirectory::HasFile(FileKind kind, unsigned long number) const {
  return DiskFiles().Has(FilePath(kind, number));
}

std::set<unsigned long> ConfigDirectory::Numbers() const {
  std::set<unsigned long> numbers;
  wxDir dir;
  // A directory that is missing or cannot be opened gives the empty set, just like one without
  // configuration files.
  if (!wxDirExists(path_) || !dir.Open(path_)) return numbers;
  wxString name;
  for (bool more = dir.GetFirst(&name, "*.xml", wxDIR_FILES); more;
       more = dir.GetNext(&name)) {
    for (int kind = 0; kind < kFileKinds; ++kind) {
      unsigned long number = 0;
      if (NumberOf(name, static_cast<FileKind>(kind), &number)) {
        numbers.insert(number);
      }
    }
  }
  return numbers;
}

bool ConfigDirectory::NumberOf(const wxString& name, FileKind kind,
                               unsigned long* number) {
  wxString digits;
  // Ten digits are enough for 4294967295, the largest number accepted, and keep the 64-bit sum
  // below from overflowing.
  if (!name.StartsWith(kPrefixes[kind], &digits) ||
      !digits.EndsWith(".xml", &digits) || digits.empty() ||
      digits.length() > 10) {
    return false;
  }
  uint64_t value = 0;
  for (wxString::const_iterator c = digits.begin(); c != digits.end(); ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(*c - '0');
  }
  if (value > 0xffffffffu) return false;
  *number = static_cast<unsigned long>(value);
  // Building the name again refuses other spellings: "kxziziziro_01.xml" gives 1, whose name is
  // "kxziziziro_001.xml". The number has been written by then, so callers must go by the result.
  return ConfigDirectory::FileName(kind, *number) == name;
}

const char* ConfigDirectory::KindName(FileKind kind) {
  return FileFormat::Name(FormatTable::FileOf(kind));
}

}  // namespace kxtool
