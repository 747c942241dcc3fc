// The loaders' side of FileFormat: the entries of the three tables by name,
// and the reading of a node by its entry, so that a loader's names,
// defaults and known attributes are those of the table.
#ifndef KXZ_COMMON_FORMATREAD_H
#define KXZ_COMMON_FORMATREAD_H

#include <wx/string.h>

#include "common/FileFormat.h"

class wxXmlNode;

namespace kxz {

namespace format {

extern const FileFormat::Element switching_root;
extern const FileFormat::Element switching_configuration;
extern const FileFormat::Element switching_source_classes;
extern const FileFormat::Element switching_class;
extern const FileFormat::Element switching_networks;
extern const FileFormat::Element switching_network;
extern const FileFormat::Element switching_platform;
extern const FileFormat::Element switching_switch;
extern const FileFormat::Element switching_platform_groups;
extern const FileFormat::Element switching_group;
extern const FileFormat::Element switching_sources;
extern const FileFormat::Element switching_source;
extern const FileFormat::Element switching_monitor;
extern const FileFormat::Element switching_exclude;
extern const FileFormat::Element switching_level;
extern const FileFormat::Element switching_workstations;
extern const FileFormat::Element switching_workstation;
extern const FileFormat::Element switching_master_workstations;
extern const FileFormat::Element switching_workstation_platform;
extern const FileFormat::Element switching_workstation_source;
extern const FileFormat::Element switching_workstation_networks;
extern const FileFormat::Element switching_tolvan;
extern const FileFormat::Element switching_crash_platform;
extern const FileFormat::Element switching_crash_source;

extern const FileFormat::Element mcr_root;
extern const FileFormat::Element mcr_platform_sources;
extern const FileFormat::Element mcr_platform;
extern const FileFormat::Element mcr_source;
extern const FileFormat::Element mcr_favourites;
extern const FileFormat::Element mcr_network;
extern const FileFormat::Element mcr_network_favourites;
extern const FileFormat::Element mcr_pages;
extern const FileFormat::Element mcr_page;
extern const FileFormat::Element mcr_button;

extern const FileFormat::Element chains_root;
extern const FileFormat::Element chains_txrouter;
extern const FileFormat::Element chains_network;
extern const FileFormat::Element chains_platform;
extern const FileFormat::Element chains_mr_selected;
extern const FileFormat::Element chains_dcs_p;
extern const FileFormat::Element chains_dcs_p_input;
extern const FileFormat::Element chains_dcs_p_trigger;
extern const FileFormat::Element chains_dcs_p_countdown;
extern const FileFormat::Element chains_dcs_p_ecd;
extern const FileFormat::Element chains_dcs_q;
extern const FileFormat::Element chains_dcs_q_input;
extern const FileFormat::Element chains_dcs_q_trigger;
extern const FileFormat::Element chains_dcs_q_countdown;
extern const FileFormat::Element chains_dcs_q_ecd;
extern const FileFormat::Element chains_tx_shelves;
extern const FileFormat::Element chains_shelf_p;
extern const FileFormat::Element chains_shelf_q;
extern const FileFormat::Element chains_bcd_co;
extern const FileFormat::Element chains_bcd_p;
extern const FileFormat::Element chains_bcd_q;
extern const FileFormat::Element chains_monitoring;
// In the order of kxRadioPlatform's points: router, pre, dist, post,
// tx_shelf, coder, decoder, check. Each has its first number, its second
// number and its driver as attributes 0, 1 and 2.
const int kMonitoringPoints = 8;
extern const FileFormat::Element chains_monitoring_points[kMonitoringPoints];

}  // namespace format

class FormatRead {
 public:
  // Whether node is an element of that entry's name, by its rule.
  static bool Is(const wxXmlNode* node, const FileFormat::Element& element);
  // Whether a name as written is the entry's, by its rule.
  static bool Is(const wxString& name, const FileFormat::Element& element);

  // The attribute's value, or what the table says a missing one reads as
  // (empty for an attribute without a value of its own). name must be an
  // attribute of the entry.
  static wxString Attribute(const wxXmlNode* node,
                            const FileFormat::Element& element,
                            const char* name);
  // Whether the attribute's value is the one spelling that the table's
  // keyword for it names (readonly="true"), case included; false for an
  // attribute without a keyword.
  static bool Says(const wxXmlNode* node, const FileFormat::Element& element,
                   const char* name);
  static unsigned long Lenient(const wxXmlNode* node,
                               const FileFormat::Element& element,
                               const char* name);

  // Reports each attribute of node that the entry does not list.
  static void UnknownAttributes(const wxXmlNode* node,
                                const FileFormat::Element& element);
};

}  // namespace kxz

#endif  // KXZ_COMMON_FORMATREAD_H
