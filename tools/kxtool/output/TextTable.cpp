/*
 * Collects rows and lays them out in two passes, the first finding each column's widest cell, the
 * second padding the cells to it. Rows may differ in length.
 */
#include "output/TextTable.h"

#include <algorithm>
#include <utility>

namespace kxtool {

void TextTable::AddRow(std::vector<wxString> cells) {
  rows_.push_back(std::move(cells));
}

wxString TextTable::Format(const wxString& indent) const {
  std::vector<size_t> widths;
  for (const std::vector<wxString>& row : rows_) {
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], row[i].length());
    }
  }
  wxString text;
  for (const std::vector<wxString>& row : rows_) {
    wxString line = indent;
    for (size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) {
        // A cell of 3 characters in a column 5 wide gets 4 spaces: 2 to fill it and 2 as the gap.
        line += wxString(' ', widths[i] - row[i].length() + 2);
      }
    }
    line.Trim(true);
    text += line;
    text += L'\n';
  }
  return text;
}

}  // namespace kxtool
