// Compares the chains file with the switching file it watches: a radio
// network is the switching network of its id, and a radio platform the
// platform at the position of its id. A reference that misses leaves the
// board showing the real platform as not monitored.
#ifndef KXTOOL_CROSSFILECHECK_H
#define KXTOOL_CROSSFILECHECK_H

#include <map>
#include <vector>

#include <wx/string.h>

#include "check/Finding.h"

namespace kxtool {

class XmlFile;

class CrossFileCheck {
 public:
  // Keeps where the switching file, loaded into the model, has its
  // networks, for the notes; called while its tree is at hand.
  void ReadSwitching(const XmlFile& file, const wxString& path);

  // Compares the loaded chains model, read from file, with the switching
  // model. Without a switching file read, one note says that nothing was
  // compared (when the chains file has networks to compare).
  void Run(const XmlFile& file, const wxString& path,
           std::vector<Finding>* findings) const;

 private:
  bool switching_read_ = false;
  wxString switching_path_;
  int networks_line_ = 0;
  std::map<unsigned long, int> network_lines_;  // id -> line
};

}  // namespace kxtool

#endif  // KXTOOL_CROSSFILECHECK_H
