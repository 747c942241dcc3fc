/*
 * Compares the elements of the switching file with the Configuration that loading left, and
 * reports references the model kept although their target is missing. Run finds the workstations,
 * crash_platform and sources sections and hands them to a References object, which takes the first
 * of two equal keys as the loader does, looks the numbers up in the model and appends to the
 * caller's list through Add. The file must be the one the model was loaded from, or elements and
 * model do not match. Findings come in the order of these three calls, not by line.
 */
#include "check/ReferenceCheck.h"
#include <kxzizizirolib.h>

#include <set>

#include <wx/xml/xml.h>

#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"
#include "model/ModelLocator.h"
#include "switching/Configuration.h"
#include "switching/Source.h"
#include "switching/SourcePlatform.h"
#include "switching/Workstation.h"

namespace kxtool {

namespace {

bool Is(const wxXmlNode* node, const char* path) {
  return FormatTable::Is(node, SWITCHING, path);
}

class References {
 public:
  // Dereferences Configuration::Get() and keeps the reference, so a model must exist beforehand
  // and outlast this object. The findings vector is borrowed from the caller.
  References(const wxString& path, std::vector<Finding>* findings)
      : config_(*Configuration::Get()), path_(path), findings_(findings) {}

  void Workstations(const wxXmlNode* section) {
    std::set<unsigned long> seen;
    const wxXmlNode* masters = nullptr;
    for (const wxXmlNode* node : XmlFile::Elements(section)) {
      if (Is(node, "workstations/master_workstations")) {
        // Kept just as the place to report on; the master ids themselves come from the model in
        // Masters, which runs once after the loop however many such elements there are.
        if (!masters) masters = node;
        continue;
      }
      unsigned long id = 0;
      // The order of the tests matters: insert runs last, so an element of another name or with an
      // unreadable id takes up no key. Of two workstations with id 5, the first is compared and
      // the second passed over.
      if (!Is(node, "workstations/workstation") ||
          !NumberText::ReadStrict(node->GetAttribute("id", ""), &id) ||
          !seen.insert(id).second) {
        continue;  // the loader skips it, and says so
      }
      const Configuration::WorkstationMap::const_iterator workstation =
          config_.FindWorkstation(id);
      if (workstation != config_.GetWorkstationsEnd()) {
        OneWorkstation(node, id, *workstation->second);
      }
    }
    if (masters) Masters(masters);
  }

  void Crash(const wxXmlNode* section) {
    // Without a crash platform in the model there are no kept sources to compare.
    if (config_.GetCrashPlatform()) {
      Sources(section, "crash_platform/source", *config_.GetCrashPlatform(),
              "the crash platform", "crash-unknown-source");
    }
  }

  void Exclusions(const wxXmlNode* section) {
    std::set<unsigned long> seen;
    for (const wxXmlNode* node : XmlFile::Elements(section)) {
      unsigned long index = 0;
      if (!Is(node, "sources/source") ||
          !NumberText::ReadStrict(node->GetAttribute("index", ""), &index) ||
          !seen.insert(index).second) {
        continue;
      }
      for (const wxXmlNode* exclude : XmlFile::Elements(node)) {
        if (!Is(exclude, "sources/source/exclude")) continue;
        // Read leniently, so an id of "12a" is looked up as network 12; that is the number the
        // message shows too.
        const unsigned long network =
            NumberText::ReadLenient(FormatTable::Value(
                exclude, FormatTable::At(SWITCHING, "sources/source/exclude"),
                "id"));
        if (config_.FindNetwork(network) != config_.GetNetworksEnd()) continue;
        Add(exclude, Finding::WARNING, "exclude-unknown-network",
            wxString::Format("<%s> of source %lu ", exclude->GetName(), index) +
                Numbers::Quote(node->GetAttribute("name", "")) +
                wxString::Format(": network %lu is defined by no <network>, "
                                 "so the exclusion keeps the source from "
                                 "nothing",
                                 network));
      }
    }
  }

 private:
  void OneWorkstation(const wxXmlNode* node, unsigned long id,
                      const Workstation& workstation) {
    // A later <networks> replaces what an earlier one set.
    const wxXmlNode* networks = nullptr;
    std::set<wxString> types;
    for (const wxXmlNode* child : XmlFile::Elements(node)) {
      if (Is(child, "workstations/workstation/networks")) networks = child;
      if (!Is(child, "workstations/workstation/platform")) continue;
      const wxString type = child->GetAttribute("type", "");
      const Workstation::SourcePlatformMap::const_iterator platform =
          workstation.GetSourcePlatform(type);
      // Of two platforms of a type, the first stays.
      if (!types.insert(type).second ||
          platform == workstation.GetSourcePlatformEnd()) {
        continue;
      }
      Sources(child, "workstations/workstation/platform/source",
              *platform->second,
              wxString::Format("platform %s of workstation %lu",
                               Numbers::Quote(type), id),
              "workstation-unknown-source");
    }
    // With no networks element there is no line to attach the finding to.
    if (!networks) return;
    // A set, so that the ids come out once and in rising order for Ranges, and one finding covers
    // them.
    std::set<unsigned long> missing;
    for (Workstation::NetworkSet::const_iterator network =
             workstation.GetNetworksBegin();
         network != workstation.GetNetworksEnd(); ++network) {
      if (config_.FindNetwork(*network) == config_.GetNetworksEnd()) {
        missing.insert(*network);
      }
    }
    if (missing.empty()) return;
    Add(networks, Finding::WARNING, "workstation-unknown-network",
        wxString::Format("<%s> of workstation %lu: ", networks->GetName(), id) +
            (missing.size() == 1 ? "network " : "networks ") +
            Numbers::Ranges(missing) + (missing.size() == 1 ? " is" : " are") +
            " defined by no <network>; the workstation is given control of "
            "networks that do not exist");
  }

  // The <source> children of a platform element that its platform kept.
  void Sources(const wxXmlNode* node, const char* source_path,
               const SourcePlatform& platform, const wxString& whose,
               const char* code) {
    std::set<wxString> ids;
    for (const wxXmlNode* source : XmlFile::Elements(node)) {
      unsigned long index = 0;
      const wxString id = source->GetAttribute("id", "");
      // An index that does not read leaves the id free, so a later source with the same id can
      // still be the one compared.
      if (!Is(source, source_path) ||
          !NumberText::ReadStrict(source->GetAttribute("index", ""), &index) ||
          !ids.insert(id).second) {
        continue;
      }
      const SourcePlatform::SourceMap::const_iterator kept =
          platform.GetSource(id);
      // Reported just when the platform kept this very index under the id and the model has no
      // such source. For id "A" with index 40, nothing is said if the platform has no "A", if it
      // holds "A" at 41, or if source 40 exists.
      if (kept == platform.GetSourceEnd() || kept->second != index ||
          config_.FindSource(static_cast<unsigned int>(index)) !=
              config_.GetSourcesEnd()) {
        continue;
      }
      Add(source, Finding::WARNING, code,
          "<" + source->GetName() + "> " + Numbers::Quote(id) + " of " + whose +
              wxString::Format(": index %lu names no <source> of the "
                               "sources section, so the platform offers a "
                               "source that does not exist",
                               index));
    }
  }

  // The masters need no workstation of their own: an application may ask
  // about a station that this file does not configure. Worth a note only.
  void Masters(const wxXmlNode* first) {
    std::set<unsigned long> missing;
    // Walks the model's ids, not the elements, so one finding on the first element speaks for the
    // ids of the whole set.
    for (Configuration::MasterSet::const_iterator id =
             config_.GetMasterWorkstationsBegin();
         id != config_.GetMasterWorkstationsEnd(); ++id) {
      if (config_.FindWorkstation(*id) == config_.GetWorkstationsEnd()) {
        missing.insert(*id);
      }
    }
    if (missing.empty()) return;
    Add(first, Finding::NOTE, "master-unknown-workstation",
        (missing.size() == 1 ? "master workstation " : "master workstations ") +
            Numbers::Ranges(missing) +
            (missing.size() == 1 ? " has" : " have") +
            " no <workstation>; IsWorkstationMaster is true for " +
            (missing.size() == 1 ? "it" : "them") + " all the same");
  }

  // The node gives the line, so it must not be null; path_ is used as the file name whatever the
  // node.
  void Add(const wxXmlNode* node, Finding::Severity severity, const char* code,
           const wxString& message) {
    Finding finding;
    finding.file = path_;
    finding.line = node->GetLineNumber();
    finding.severity = severity;
    finding.code = code;
    finding.message = message;
    findings_->push_back(finding);
  }

  const Configuration& config_;
  wxString path_;
  std::vector<Finding>* findings_;
};

}  // namespace

void ReferenceCheck::Run(const XmlFile& file, const wxString& path,
                         std::vector<Finding>* findings) {
  References references(path, findings);
  const wxXmlNode* root = file.Root();
  // A section that is absent comes back null and is passed over, so a file with none of the three
  // yields no findings.
  if (const wxXmlNode* workstations =
          ModelLocator::Section(SWITCHING, root, "workstations")) {
    references.Workstations(workstations);
  }
  if (const wxXmlNode* crash =
          ModelLocator::Section(SWITCHING, root, "crash_platform")) {
    references.Crash(crash);
  }
  if (const wxXmlNode* sources =
          ModelLocator::Section(SWITCHING, root, "sources")) {
    references.Exclusions(sources);
  }
}

}  // namespace kxtool
