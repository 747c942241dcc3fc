/*
 * Holds the switching model in maps and fills them from a numbered XML file. A load empties the
 * store, parses the file and runs one loader per section; what a loader cannot use it skips and
 * tells LoadReport. Networks own their platforms and these their switches, while switches_ is only
 * an index into them, so a platform or network that is refused must have its entries withdrawn
 * before it is freed. New objects stay in a unique_ptr until their owner has accepted them. Source
 * classes alone outlive Clear.
 */
#include "switching/Configuration.h"

#include <memory>
#include <utility>
#include <vector>

#include <wx/xml/xml.h>

#include "common/ConfigFile.h"
#include "common/FormatRead.h"
#include "common/IdList.h"
#include "common/LoadReport.h"
#include "common/NumberText.h"
#include "common/XmlRead.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/SourcePlatform.h"
#include "switching/Switch.h"
#include "switching/Workstation.h"

using kxz::FormatRead;
using kxz::IdList;
using namespace kxz::format;
using kxz::LoadReport;
using kxz::XmlRead;

namespace {

// Shared by the download and the load, so that both name the same file for a number.
const char kFilePrefix[] = "kxziziziro_";

// A "source" of a workstation platform or of the crash platform.
void LoadSourceEntry(SourcePlatform* platform, const wxXmlNode* node,
                     const FileFormat::Element& format) {
  FormatRead::UnknownAttributes(node, format);
  LoadReport::UnknownChildren(node);
  unsigned long index = 0;
  // StrictNumber has already reported a missing or unreadable index, so the entry is dropped here
  // without a second report.
  if (!XmlRead::StrictNumber(node, "index", &index)) return;
  const wxString id = FormatRead::Attribute(node, format, "id");
  if (!platform->AddSource(id, index)) {
    LoadReport::Skip(node, LoadObserver::DUPLICATE, "id", id);
  }
}

}  // namespace

// The instance is built on the first call, which C++ makes safe against concurrent callers, and
// destroyed at exit, when the destructor frees what it still holds.
Configuration* Configuration::Get() {
  static Configuration instance;
  return &instance;
}

Configuration::Configuration() : crash_platform_(nullptr) {}

Configuration::~Configuration() { Clear(); }

// Only fetches the file: the store stays empty after a success too, until LoadConfiguration reads
// the local copy. The old model is gone even when the download fails.
bool Configuration::DownloadConfiguration(unsigned long number) {
  Clear();
  return kxz::ConfigFile(kFilePrefix, number).Download();
}

bool Configuration::LoadConfiguration(unsigned long number) {
  Clear();
  const kxz::ConfigFile file(kFilePrefix, number);
  // A named local, so that it lasts until the return and the reports of all the section loaders
  // fall within it.
  const LoadReport::FileScope reports(file.LoadPath());
  wxXmlDocument document;
  // The store was emptied above, so a file that does not parse leaves no networks, sources or
  // workstations of the earlier configuration behind.
  if (!file.Parse(&document)) return false;
  const wxXmlNode* root = document.GetRoot();
  FormatRead::UnknownAttributes(root, switching_root);
  // This pass only names unknown elements for the report and loads nothing, so it is left out when
  // reporting is off.
  if (LoadReport::Active()) {
    for (const wxXmlNode* child = root->GetChildren(); child;
         child = child->GetNext()) {
      if (!FileFormat::Child(FileFormat::SWITCHING, switching_root, child)) {
        LoadReport::UnknownElement(child);
      }
    }
  }
  // A loader that runs out of memory must not leave half a model, nor
  // lookup entries of switches that were unwound.
  try {
    // A section that is missing is no failure: FindSection gives null, its part of the store stays
    // empty and the load still returns true. Of several sections with one name, the first is
    // loaded.
    if (wxXmlNode* section =
            XmlRead::FindSection(root, switching_configuration.name))
      LoadConfigurationNode(section);
    if (wxXmlNode* section =
            XmlRead::FindSection(root, switching_networks.name))
      LoadNetworks(section);
    if (wxXmlNode* section = XmlRead::FindSection(root, switching_sources.name))
      LoadSourcesNode(section);
    if (wxXmlNode* section =
            XmlRead::FindSection(root, switching_workstations.name))
      LoadWorkstationsNode(section);
    if (wxXmlNode* section =
            XmlRead::FindSection(root, switching_crash_platform.name))
      LoadCrashSource(section);
  } catch (...) {
    Clear();
    throw;
  }
  // Reached only when the sections were read without an exception, and while the document is still
  // alive, as the call takes its address.
  LoadReport::Loaded(&document);
  return true;
}

// Deleting a network frees its platforms and switches as well, so switches_ only drops its
// pointers; deleting through it would free them twice. classes_ is left out on purpose, so that
// class colours carry over to later loads. Iterators and pointers handed out before are invalid
// afterwards.
void Configuration::Clear() {
  for (NetworkMap::value_type& entry : networks_) delete entry.second;
  networks_.clear();
  switches_.clear();
  sources_.clear();
  for (WorkstationMap::value_type& entry : workstations_) delete entry.second;
  workstations_.clear();
  masters_.clear();
  delete crash_platform_;
  // Must be null again, because the next Clear, the destructor or LoadCrashSource deletes this
  // pointer once more.
  crash_platform_ = nullptr;
}

Configuration::NetworkMap::iterator Configuration::GetNetworksBegin() {
  return networks_.begin();
}

Configuration::NetworkMap::const_iterator Configuration::GetNetworksBegin()
    const {
  return networks_.begin();
}

Configuration::NetworkMap::iterator Configuration::GetNetworksEnd() {
  return networks_.end();
}

Configuration::NetworkMap::const_iterator Configuration::GetNetworksEnd()
    const {
  return networks_.end();
}

// These are the switches that hold their index. One whose index was already taken is missing here
// and is reached only through its platform.
Configuration::SwitchMap::iterator Configuration::GetSwitchesBegin() {
  return switches_.begin();
}

Configuration::SwitchMap::const_iterator Configuration::GetSwitchesBegin()
    const {
  return switches_.begin();
}

Configuration::SwitchMap::iterator Configuration::GetSwitchesEnd() {
  return switches_.end();
}

Configuration::SwitchMap::const_iterator Configuration::GetSwitchesEnd() const {
  return switches_.end();
}

Configuration::SourceMap::iterator Configuration::GetSourcesBegin() {
  return sources_.begin();
}

Configuration::SourceMap::const_iterator Configuration::GetSourcesBegin()
    const {
  return sources_.begin();
}

Configuration::SourceMap::iterator Configuration::GetSourcesEnd() {
  return sources_.end();
}

Configuration::SourceMap::const_iterator Configuration::GetSourcesEnd() const {
  return sources_.end();
}

Configuration::WorkstationMap::iterator Configuration::GetWorkstationsBegin() {
  return workstations_.begin();
}

Configuration::WorkstationMap::const_iterator
Configuration::GetWorkstationsBegin() const {
  return workstations_.begin();
}

Configuration::WorkstationMap::iterator Configuration::GetWorkstationsEnd() {
  return workstations_.end();
}

Configuration::WorkstationMap::const_iterator
Configuration::GetWorkstationsEnd() const {
  return workstations_.end();
}

// To32 brings the number to 32 bits before the lookup, which matters where unsigned long has 64.
// The other Find methods do the same, and an absent number gives the map's end.
Configuration::NetworkMap::iterator Configuration::FindNetwork(
    unsigned long id) {
  return networks_.find(NumberText::To32(id));
}

Configuration::NetworkMap::const_iterator Configuration::FindNetwork(
    unsigned long id) const {
  return networks_.find(NumberText::To32(id));
}

Configuration::SwitchMap::iterator Configuration::FindSwitch(
    unsigned long index) {
  return switches_.find(NumberText::To32(index));
}

Configuration::SwitchMap::const_iterator Configuration::FindSwitch(
    unsigned long index) const {
  return switches_.find(NumberText::To32(index));
}

Configuration::SourceMap::iterator Configuration::FindSource(
    unsigned int index) {
  return sources_.find(NumberText::To32(index));
}

Configuration::SourceMap::const_iterator Configuration::FindSource(
    unsigned int index) const {
  return sources_.find(NumberText::To32(index));
}

Configuration::WorkstationMap::iterator Configuration::FindWorkstation(
    unsigned long id) {
  return workstations_.find(NumberText::To32(id));
}

Configuration::WorkstationMap::const_iterator Configuration::FindWorkstation(
    unsigned long id) const {
  return workstations_.find(NumberText::To32(id));
}

size_t Configuration::GetNumberOfNetworks() const { return networks_.size(); }

// Null when no crash platform was loaded. The store keeps ownership, so the pointer is good only
// until the next Clear, download or load.
SourcePlatform* Configuration::GetCrashPlatform() const {
  return crash_platform_;
}

Configuration::MasterSet::const_iterator
Configuration::GetMasterWorkstationsBegin() const {
  return masters_.begin();
}

Configuration::MasterSet::const_iterator
Configuration::GetMasterWorkstationsEnd() const {
  return masters_.end();
}

// Looks only at the master set, which is filled without regard to workstations_, so an id can be a
// master although no workstation with that id was loaded.
bool Configuration::IsWorkstationMaster(unsigned long id) const {
  return masters_.count(NumberText::To32(id)) != 0;
}

// Adds to the masters already held, those from the file included: after 1 to 3, adding 2 to 5
// leaves 1 to 5. Only Clear removes them.
void Configuration::AddMasterWorkstationRange(const wxString& ids) {
  IdList::Collect(ids, &masters_);
}

// The value -2 is answered before the lookup with an empty name, so a caller can tell it from an
// index that no source has, which gives "ERROR".
wxString Configuration::GetSourceName(int index) const {
  if (index == -2) return wxString();
  const SourceMap::const_iterator source =
      sources_.find(NumberText::To32(index));
  if (source == sources_.end()) return "ERROR";
  return source->second.GetName();
}

// Four outcomes, tested in this order: -2 gives "#000000", an index without a source "#aa0000", a
// source whose class is not listed "#777575", and otherwise the colour as the file wrote it.
wxString Configuration::GetSourceColour(int index) const {
  if (index == -2) return "#000000";
  const SourceMap::const_iterator source =
      sources_.find(NumberText::To32(index));
  if (source == sources_.end()) return "#aa0000";
  // A source holds only the name of its class, and the colour is looked up on each call. It may
  // therefore come from a class that an earlier load brought in.
  const ClassMap::const_iterator colour =
      classes_.find(source->second.GetClass());
  if (colour == classes_.end()) return "#777575";
  return colour->second;
}

// Withdraws the lookup entries of a platform about to be dropped. Switches enter switches_ as they
// are read, before it is known whether their platform and network are kept. Call it while the
// platform still exists, since it reads the indexes from the platform's own switches.
void Configuration::ForgetSwitches(const Platform* platform) {
  for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
       sw != platform->GetSwitchEnd(); ++sw) {
    const SwitchMap::iterator entry = switches_.find(sw->second->GetIndex());
    // Another switch may hold the index; its entry stays.
    if (entry != switches_.end() && entry->second == sw->second) {
      switches_.erase(entry);
    }
  }
}

void Configuration::LoadConfigurationNode(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_configuration);
  // Classes of earlier loads stay, so only a repeat within this file, or a
  // colour that differs from the one kept, is worth a report.
  std::set<wxString> loadedHere;
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (!FormatRead::Is(child, switching_source_classes)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    FormatRead::UnknownAttributes(child, switching_source_classes);
    for (wxXmlNode* entry = child->GetChildren(); entry;
         entry = entry->GetNext()) {
      const FileFormat::Element& format = switching_class;
      if (!FormatRead::Is(entry, format)) {
        LoadReport::UnknownElement(entry);
        continue;
      }
      FormatRead::UnknownAttributes(entry, format);
      LoadReport::UnknownChildren(entry);
      const wxString name = FormatRead::Attribute(entry, format, "name");
      const wxString colour = FormatRead::Attribute(entry, format, "colour");
      // emplace does not overwrite, so the first colour seen for a name stays, even across loads:
      // if an earlier file gave a class "#ff0000" and this one says "#00ff00", "#ff0000" remains.
      const std::pair<ClassMap::iterator, bool> added =
          classes_.emplace(name, colour);
      if (!LoadReport::Active()) continue;
      // A name repeated in this file is reported even when its colour is the same. A name known
      // only from an earlier load is reported just when the colours differ, as then the colour
      // written here has no effect.
      if (!added.second && loadedHere.count(name) != 0) {
        LoadReport::Skip(entry, LoadObserver::DUPLICATE, "name", name);
      } else if (!added.second && added.first->second != colour) {
        LoadReport::Skip(entry, LoadObserver::DUPLICATE, "colour", colour);
      }
      loadedHere.insert(name);
    }
  }
}

void Configuration::LoadNetworks(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_networks);
  const FileFormat::Element& format = switching_network;
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (!FormatRead::Is(child, format)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    FormatRead::UnknownAttributes(child, format);
    wxString idText;
    unsigned long id = 0;
    // Without a readable id the whole network is passed over, its platforms and switches unread.
    if (!XmlRead::StrictNumber(child, "id", &id, &idText)) continue;
    // Held here until the map takes it, so that an exception while its parts load frees the
    // network and the platforms it has accepted.
    std::unique_ptr<Network> network(
        new Network(FormatRead::Attribute(child, format, "name"), id,
                    FormatRead::Says(child, format, "readonly")));
    network->SetMvp(FormatRead::Says(child, format, "mvp"));

    // This first pass loads platforms and passes over the groups, whose check against the
    // network's platforms needs them all present.
    for (wxXmlNode* part = child->GetChildren(); part; part = part->GetNext()) {
      if (FormatRead::Is(part, switching_platform)) {
        LoadNetworkPlatformNode(network.get(), part);
      } else if (!FormatRead::Is(part, switching_platform_groups)) {
        LoadReport::UnknownElement(part);
      }
    }
    // Groups come after all platforms, wherever they stand in the file.
    for (wxXmlNode* part = child->GetChildren(); part; part = part->GetNext()) {
      if (FormatRead::Is(part, switching_platform_groups)) {
        LoadNetworkPlatformGroupsNode(network.get(), part);
      }
    }

    // The first network with an id wins. The pointer is released only after the insertion has
    // succeeded, as the insertion may throw or find the id taken.
    if (networks_.emplace(id, network.get()).second) {
      network.release();
      continue;
    }
    LoadReport::Skip(child, LoadObserver::DUPLICATE, "id", idText);
    // By now the refused network's switches may stand in switches_. They are withdrawn here,
    // before the unique_ptr frees them at the end of this round, or FindSwitch would give dangling
    // pointers.
    for (Network::PlatformMap::const_iterator platform =
             network->GetPlatformsBegin();
         platform != network->GetPlatformsEnd(); ++platform) {
      ForgetSwitches(platform->second);
    }
  }
}

void Configuration::LoadNetworkPlatformNode(Network* network, wxXmlNode* node) {
  const FileFormat::Element& format = switching_platform;
  FormatRead::UnknownAttributes(node, format);
  const unsigned long position = FormatRead::Lenient(node, format, "position");
  // Position 0 is refused before the platform is built, so none of its switches is read or enters
  // switches_ and there is nothing to undo.
  if (position == 0) {
    LoadReport::Skip(node, LoadObserver::ZERO, "position",
                     FormatRead::Attribute(node, format, "position"));
    return;
  }
  std::unique_ptr<Platform> platform(
      new Platform(network, FormatRead::Attribute(node, format, "name"),
                   FormatRead::Attribute(node, format, "type"), position));
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (FormatRead::Is(child, switching_switch)) {
      LoadPlatformSwitchNode(platform.get(), child);
    } else {
      LoadReport::UnknownElement(child);
    }
  }
  // True means that the network now owns the platform, so the unique_ptr must let go.
  if (network->AddPlatform(position, platform.get())) {
    platform.release();
    return;
  }
  LoadReport::Skip(node, LoadObserver::DUPLICATE, "position",
                   FormatRead::Attribute(node, format, "position"));
  // The position was taken, and the unique_ptr frees the platform on return; its switches must
  // leave the lookup before that.
  ForgetSwitches(platform.get());
}

void Configuration::LoadPlatformSwitchNode(Platform* platform,
                                           wxXmlNode* node) {
  const FileFormat::Element& format = switching_switch;
  FormatRead::UnknownAttributes(node, format);
  LoadReport::UnknownChildren(node);
  const unsigned long slotBase = FormatRead::Lenient(node, format, "slot_base");
  if (slotBase == 0) {
    LoadReport::Skip(node, LoadObserver::ZERO, "slot_base",
                     FormatRead::Attribute(node, format, "slot_base"));
    return;
  }
  std::unique_ptr<Switch> sw(new Switch(
      platform, FormatRead::Attribute(node, format, "id"), slotBase));
  // The platform is asked before the index is entered, so a switch refused for a repeated id never
  // was in switches_ and can simply be freed on return.
  if (!platform->AddSwitch(sw->GetName(), sw.get())) {
    LoadReport::Skip(node, LoadObserver::DUPLICATE, "id", sw->GetName());
    return;
  }
  // The platform owns the switch from here on. Letting go before the insertion below matters,
  // because if that threw, both the platform and the unique_ptr would delete it.
  Switch* added = sw.release();
  // A taken index does not cost the platform its switch: it stays there under its id, while
  // FindSwitch goes on giving the switch that came first.
  if (!switches_.emplace(added->GetIndex(), added).second) {
    LoadReport::Skip(node, LoadObserver::INDEX_TAKEN, "slot_base",
                     FormatRead::Attribute(node, format, "slot_base"));
  }
}

void Configuration::LoadNetworkPlatformGroupsNode(Network* network,
                                                  wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_platform_groups);
  const FileFormat::Element& format = switching_group;
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (!FormatRead::Is(child, format)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    FormatRead::UnknownAttributes(child, format);
    LoadReport::UnknownChildren(child);
    const wxString panel = FormatRead::Attribute(child, format, "panel");
    const wxString platforms =
        FormatRead::Attribute(child, format, "platforms");
    const wxString name = FormatRead::Attribute(child, format, "name");
    // Everything in this block serves the report; the group goes to AddGroup below whatever it
    // finds.
    if (LoadReport::Active()) {
      if (network->FindGroup(name) != network->GetGroupsEnd()) {
        LoadReport::Skip(child, LoadObserver::DUPLICATE, "name", name);
      } else {
        std::vector<IdList::Rejected> rejected;
        // A range passes when at least one platform lies in it. With platforms at 1, 2 and 5, the
        // range 4-6 passes because of 5, whereas 3-4 is reported as "3-4" and a single 7 as "7".
        for (const IdList::Range& range : IdList::Read(platforms, &rejected)) {
          bool any = false;
          for (Network::PlatformMap::const_iterator it =
                   network->GetPlatformsBegin();
               !any && it != network->GetPlatformsEnd(); ++it) {
            any = range.first <= it->first && it->first <= range.last;
          }
          if (!any) {
            LoadReport::Skip(
                child, LoadObserver::UNKNOWN_REFERENCE, "platforms",
                range.first == range.last
                    ? wxString::Format("%lu", range.first)
                    : wxString::Format("%lu-%lu", range.first, range.last));
          }
        }
        LoadReport::ListItems(child, "platforms", rejected);
      }
    }
    // The network receives the list as written, not the ranges checked above, so numbers without a
    // platform are handed over too.
    network->AddGroup(name, platforms, panel);
  }
}

void Configuration::LoadSourcesNode(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_sources);
  const FileFormat::Element& format = switching_source;
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (!FormatRead::Is(child, format)) {
      LoadReport::UnknownElement(child);
      continue;
    }
    FormatRead::UnknownAttributes(child, format);
    wxString indexText;
    unsigned long index = 0;
    if (!XmlRead::StrictNumber(child, "index", &index, &indexText)) continue;
    Source source(index, FormatRead::Attribute(child, format, "name"),
                  FormatRead::Attribute(child, format, "class"));
    // Only for the report: a repeated monitor id keeps its first index.
    std::set<wxString> monitors;
    for (wxXmlNode* part = child->GetChildren(); part; part = part->GetNext()) {
      if (FormatRead::Is(part, switching_monitor)) {
        const FileFormat::Element& monitor = switching_monitor;
        FormatRead::UnknownAttributes(part, monitor);
        LoadReport::UnknownChildren(part);
        const wxString id = FormatRead::Attribute(part, monitor, "id");
        // The test of Active comes first, so ids are collected only while reporting.
        // SetMonitorIndex below is called for a repeated id as well.
        if (LoadReport::Active() && !monitors.insert(id).second) {
          LoadReport::Skip(part, LoadObserver::DUPLICATE, "id", id);
        }
        source.SetMonitorIndex(id, FormatRead::Lenient(part, monitor, "index"));
      } else if (FormatRead::Is(part, switching_exclude)) {
        FormatRead::UnknownAttributes(part, switching_exclude);
        LoadReport::UnknownChildren(part);
        source.ExcludeNetwork(
            FormatRead::Lenient(part, switching_exclude, "id"));
      } else if (FormatRead::Is(part, switching_level)) {
        // Part of the format, but nothing the library keeps.
        FormatRead::UnknownAttributes(part, switching_level);
        LoadReport::UnknownChildren(part);
      } else {
        LoadReport::UnknownElement(part);
      }
    }
    // The first source with an index wins. Sources are held by value and stand in no other table,
    // so a refused one needs no undoing. The report uses indexText because source may have been
    // moved from.
    if (!sources_.emplace(index, std::move(source)).second) {
      LoadReport::Skip(child, LoadObserver::DUPLICATE, "index", indexText);
    }
  }
}

void Configuration::LoadWorkstationsNode(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_workstations);
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (FormatRead::Is(child, switching_workstation)) {
      LoadWorkstation(child);
    } else if (FormatRead::Is(child, switching_master_workstations)) {
      FormatRead::UnknownAttributes(child, switching_master_workstations);
      LoadReport::UnknownChildren(child);
      // As AddMasterWorkstationRange, keeping the rejected items.
      std::vector<IdList::Rejected> rejected;
      // The ids join those already in masters_, so several such elements add up. The null pointer
      // tells Collect that nobody wants the rejected items.
      IdList::Collect(XmlRead::Content(child), &masters_,
                      LoadReport::Active() ? &rejected : nullptr);
      LoadReport::ListItems(child, wxString(), rejected);
    } else {
      LoadReport::UnknownElement(child);
    }
  }
}

void Configuration::LoadWorkstation(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_workstation);
  wxString idText;
  unsigned long id = 0;
  if (!XmlRead::StrictNumber(node, "id", &id, &idText)) return;
  // Tested before the children are read, so a repeated workstation costs no loading, and unknown
  // elements inside it are not reported.
  if (workstations_.count(id) != 0) {
    LoadReport::Skip(node, LoadObserver::DUPLICATE, "id", idText);
    return;
  }
  std::unique_ptr<Workstation> workstation(new Workstation(id));
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (FormatRead::Is(child, switching_workstation_platform)) {
      LoadWorkstationPlatform(workstation.get(), child);
    } else if (FormatRead::Is(child, switching_workstation_networks)) {
      LoadWorkstationNetworks(workstation.get(), child);
    } else if (FormatRead::Is(child, switching_tolvan)) {
      FormatRead::UnknownAttributes(child, switching_tolvan);
      LoadReport::UnknownChildren(child);
      // The element's presence alone sets this; its content is not read.
      workstation->SetRemote(true);
    } else {
      LoadReport::UnknownElement(child);
    }
  }
  // Released only once the map holds it, as the map's entry may fail to
  // allocate.
  workstations_.emplace(id, workstation.get());
  workstation.release();
}

void Configuration::LoadWorkstationNetworks(Workstation* workstation,
                                            wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_workstation_networks);
  LoadReport::UnknownChildren(node);
  const wxString networks = XmlRead::Content(node);
  if (LoadReport::Active()) {
    // A second reading, only for the observer, names the rejected items.
    std::vector<IdList::Rejected> rejected;
    std::set<unsigned long> ids;
    // The collected ids are thrown away; the call is made for the rejected items alone.
    IdList::Collect(networks, &ids, &rejected);
    LoadReport::ListItems(node, wxString(), rejected);
  }
  // The workstation gets the text itself, whether or not the reading above found items to reject.
  workstation->SetNetworks(networks);
}

void Configuration::LoadWorkstationPlatform(Workstation* workstation,
                                            wxXmlNode* node) {
  const FileFormat::Element& format = switching_workstation_platform;
  FormatRead::UnknownAttributes(node, format);
  const wxString type = FormatRead::Attribute(node, format, "type");
  std::unique_ptr<SourcePlatform> platform(new SourcePlatform());
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (FormatRead::Is(child, switching_workstation_source)) {
      LoadSourceEntry(platform.get(), child, switching_workstation_source);
    } else {
      LoadReport::UnknownElement(child);
    }
  }
  // The first platform of a type wins. A refused one stays with the unique_ptr, which frees it
  // together with its sources.
  if (workstation->AddSourcePlatform(type, platform.get())) {
    platform.release();
  } else {
    LoadReport::Skip(node, LoadObserver::DUPLICATE, "type", type);
  }
}

void Configuration::LoadCrashSource(wxXmlNode* node) {
  FormatRead::UnknownAttributes(node, switching_crash_platform);
  std::unique_ptr<SourcePlatform> platform(new SourcePlatform());
  for (wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (FormatRead::Is(child, switching_crash_source)) {
      LoadSourceEntry(platform.get(), child, switching_crash_source);
    } else {
      LoadReport::UnknownElement(child);
    }
  }
  // Replaced only once the new platform is complete, so an exception while reading leaves the old
  // one in place. After Clear the pointer is null and the delete does nothing; otherwise the new
  // platform replaces the old and is not merged with it.
  delete crash_platform_;
  crash_platform_ = platform.release();
}
