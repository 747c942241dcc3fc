// Rows of text cells printed in aligned columns, for the monitor's status
// table and the grids of MCR pages.
#ifndef KXTOOL_TEXTTABLE_H
#define KXTOOL_TEXTTABLE_H

#include <vector>

#include <wx/string.h>

namespace kxtool {

class TextTable {
 public:
  void AddRow(std::vector<wxString> cells);
  bool Empty() const { return rows_.empty(); }

  // Each row on a line after indent, columns two spaces apart, no trailing
  // spaces.
  wxString Format(const wxString& indent) const;

 private:
  std::vector<std::vector<wxString>> rows_;
};

}  // namespace kxtool

#endif  // KXTOOL_TEXTTABLE_H
