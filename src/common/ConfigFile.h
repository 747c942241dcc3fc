// One configuration file of a configuration number: its name, where its
// master copy and local copy live, the download and the parse. The switching,
// MCR and chains configurations all fetch and read their files through it.
#ifndef KXZ_COMMON_CONFIGFILE_H
#define KXZ_COMMON_CONFIGFILE_H

#include <wx/string.h>

class wxXmlDocument;

namespace kxz {

class ConfigFile {
 public:
  // prefix is the part of the name before the number, as "kxziziziro_mcr_";
  // the number is written with at least three digits, zero-padded.
  ConfigFile(const char* prefix, unsigned long number);

  const wxString& Name() const { return name_; }
  wxString MasterPath() const;    // on the configuration share
  wxString DownloadPath() const;  // the local copy, as the download names it
  wxString LoadPath() const;      // the local copy, as the load names it

  // Copies the master copy over the local copy through FileFetch. The copy
  // goes to a temporary file beside the local copy that replaces it only
  // when complete, so a failed download leaves an earlier local copy whole
  // and no temporary file. Logs nothing; tells the load observer why it
  // failed. Makes no directory: the local directory is the client's.
  bool Download() const;

  // Parses the local copy through XmlFileParser. False when it cannot be
  // read or parsed, nests too deep (which the load observer hears, with the
  // line), or has no root element. Logs nothing; the load names the file to
  // the load observer (LoadReport::FileScope).
  bool Parse(wxXmlDocument* document) const;

 private:
  wxString name_;
};

}  // namespace kxz

#endif  // KXZ_COMMON_CONFIGFILE_H
