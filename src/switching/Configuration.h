/// \file
/// The switching configuration: the process-wide store of networks,
/// platforms, switches, sources, source classes, workstations, master
/// workstations and the crash platform, loaded from the file
/// "kxziziziro_<n>.xml" (n written with at least three digits).
#ifndef KXZ_SWITCHING_CONFIGURATION_H
#define KXZ_SWITCHING_CONFIGURATION_H

#include <stddef.h>

#include <map>
#include <set>

#include <wx/string.h>

#include "common/Export.h"
#include "switching/Source.h"

class Network;
class Platform;
class SourcePlatform;
class Switch;
class Workstation;
class wxXmlNode;

/// Owns the whole model: networks (which own their platforms and switches),
/// sources (by value), workstations and the crash platform. Everything it
/// hands out stays valid until the next Clear, download or load, each of
/// which empties the model first; a failed download or load leaves it empty.
/// Only the source-class table outlives Clear: a class keeps the colour of
/// its first definition for the life of the configuration.
///
/// Only the first call of Get is safe against concurrent callers; everything
/// else belongs on the application's thread.
class KXZ_API Configuration {
 public:
  /// Network id -> owned network, ascending.
  typedef std::map<unsigned long, Network*> NetworkMap;
  /// Switch index -> switch of some platform (not owned), ascending. Each
  /// index names the first switch of the file, in document order, that
  /// remains in the model.
  typedef std::map<unsigned long, Switch*> SwitchMap;
  /// Source index -> source, ascending.
  typedef std::map<unsigned long, Source> SourceMap;
  /// Workstation id -> owned workstation, ascending.
  typedef std::map<unsigned long, Workstation*> WorkstationMap;
  /// Master-workstation ids, ascending.
  typedef std::set<unsigned long> MasterSet;

  /// The single instance, built empty on the first call.
  static Configuration* Get();

  /// An empty model; the application uses Get()'s.
  Configuration();
  /// Destroys the whole model.
  ~Configuration();
  /** @{ */
  /// Not copyable.
  Configuration(const Configuration&) = delete;
  Configuration& operator=(const Configuration&) = delete;
  /** @} */

  /// Empties the model, then copies the file of configuration number from
  /// the configuration server's "Config" share into the local configuration
  /// directory of the control-system client. Loads nothing; false when the
  /// copy failed.
  bool DownloadConfiguration(unsigned long number);
  /// Empties the model, then reads the local copy. False when it cannot be
  /// read as an XML document with a root element; true otherwise, also when
  /// no section was found. Elements that cannot be used are skipped. A load
  /// that runs out of memory lets std::bad_alloc through, the model empty.
  bool LoadConfiguration(unsigned long number);
  /// Destroys the networks, switches, sources, workstations, master
  /// workstations and the crash platform; keeps the source classes.
  void Clear();

  // Each map comes as iterator and as const_iterator, so a caller may hold
  // either kind.
  /** @{ */
  /// The networks.
  NetworkMap::iterator GetNetworksBegin();
  NetworkMap::const_iterator GetNetworksBegin() const;
  NetworkMap::iterator GetNetworksEnd();
  NetworkMap::const_iterator GetNetworksEnd() const;
  /** @} */
  /** @{ */
  /// The switch lookup by index.
  SwitchMap::iterator GetSwitchesBegin();
  SwitchMap::const_iterator GetSwitchesBegin() const;
  SwitchMap::iterator GetSwitchesEnd();
  SwitchMap::const_iterator GetSwitchesEnd() const;
  /** @} */
  /** @{ */
  /// The sources.
  SourceMap::iterator GetSourcesBegin();
  SourceMap::const_iterator GetSourcesBegin() const;
  SourceMap::iterator GetSourcesEnd();
  SourceMap::const_iterator GetSourcesEnd() const;
  /** @} */
  /** @{ */
  /// The workstations.
  WorkstationMap::iterator GetWorkstationsBegin();
  WorkstationMap::const_iterator GetWorkstationsBegin() const;
  WorkstationMap::iterator GetWorkstationsEnd();
  WorkstationMap::const_iterator GetWorkstationsEnd() const;
  /** @} */

  /** @{ */
  /// The network of the id; GetNetworksEnd() on a miss.
  NetworkMap::iterator FindNetwork(unsigned long id);
  NetworkMap::const_iterator FindNetwork(unsigned long id) const;
  /** @} */
  /** @{ */
  /// The switch of the index; GetSwitchesEnd() on a miss.
  SwitchMap::iterator FindSwitch(unsigned long index);
  SwitchMap::const_iterator FindSwitch(unsigned long index) const;
  /** @} */
  /** @{ */
  /// The source of the index; GetSourcesEnd() on a miss.
  SourceMap::iterator FindSource(unsigned int index);
  SourceMap::const_iterator FindSource(unsigned int index) const;
  /** @} */
  /** @{ */
  /// The workstation of the id; GetWorkstationsEnd() on a miss.
  WorkstationMap::iterator FindWorkstation(unsigned long id);
  WorkstationMap::const_iterator FindWorkstation(unsigned long id) const;
  /** @} */

  /// The number of networks loaded.
  size_t GetNumberOfNetworks() const;
  /// Null unless the file had a "crash_platform" section.
  SourcePlatform* GetCrashPlatform() const;

  /// A master id need not name a loaded workstation.
  bool IsWorkstationMaster(unsigned long id) const;
  /** @{ */
  /// The master-workstation ids, ascending.
  MasterSet::const_iterator GetMasterWorkstationsBegin() const;
  MasterSet::const_iterator GetMasterWorkstationsEnd() const;
  /** @} */
  /// Adds the ids of an id list ("1,3-5") to the master workstations; a
  /// range of more than kxz::IdList::kMaxIdsPerRange ids stands for nothing.
  void AddMasterWorkstationRange(const wxString& ids);

  /// Labels for a source index as the application holds it: -2 gives "",
  /// any other value is taken as a 32-bit index (-1 is 4294967295), and an
  /// index that names no source gives "ERROR".
  wxString GetSourceName(int index) const;
  /// -2 gives "#000000", an unknown index "#aa0000", a source whose class is
  /// not in the table "#777575"; otherwise the class colour as written.
  wxString GetSourceColour(int index) const;

  /** @{ */
  /// The section loaders, in the nesting of the file, which LoadConfiguration
  /// calls after Clear. Each only adds to the model and passes over what it
  /// cannot use, telling the load observer. A network or platform passed in
  /// must belong to this configuration: its switches enter the switch lookup.
  void LoadConfigurationNode(wxXmlNode* node);
  void LoadNetworks(wxXmlNode* node);
  void LoadNetworkPlatformNode(Network* network, wxXmlNode* node);
  void LoadPlatformSwitchNode(Platform* platform, wxXmlNode* node);
  void LoadNetworkPlatformGroupsNode(Network* network, wxXmlNode* node);
  void LoadSourcesNode(wxXmlNode* node);
  void LoadWorkstationsNode(wxXmlNode* node);
  void LoadWorkstation(wxXmlNode* node);
  void LoadWorkstationNetworks(Workstation* workstation, wxXmlNode* node);
  void LoadWorkstationPlatform(Workstation* workstation, wxXmlNode* node);
  void LoadCrashSource(wxXmlNode* node);
  /** @} */

 private:
  typedef std::map<wxString, wxString> ClassMap;

  // Removes the lookup entries that name a switch of platform, so that the
  // platform can be destroyed.
  void ForgetSwitches(const Platform* platform);

  NetworkMap networks_;
  SwitchMap switches_;
  SourceMap sources_;
  WorkstationMap workstations_;
  MasterSet masters_;
  ClassMap classes_;
  SourcePlatform* crash_platform_;
};

#endif  // KXZ_SWITCHING_CONFIGURATION_H
