/*
 * Holds the three XML configuration formats (switching, MCR and chains) as constant tables, and
 * answers questions about them. An element points to its parent and to its attribute table, so a
 * file is a tree linked upwards from the leaves. Elements lists the tables of one file with the
 * root in front; Root, Children, Child and Find work on that list, so an element that is defined
 * but not listed there stays unknown to them. Path and PathIs walk the parent links instead and
 * must agree on how a path is written. Node and attribute names are compared by FormatRead and
 * XmlRead, while path texts are compared here.
 */
#include "common/FileFormat.h"

#include <string.h>

#include <wx/xml/xml.h>

#include "common/FormatRead.h"
#include "common/NumberText.h"
#include "common/XmlRead.h"

namespace kxz {
namespace format {

namespace {

typedef FileFormat F;

// What a missing attribute reads as.
const char kEmpty[] = "";
// Being non-null, this default lets IsRequired treat the attribute as optional. The attributes
// that use it leave the zero_skips flag false, so a 0 that comes from a missing attribute does not
// drop the element.
const char kZero[] = "0";

// Fills two neighbouring fields of an element, the attribute pointer and the count, so that the
// two cannot disagree. With kClass, which has two entries, it gives "kClass, 2". The argument must
// be a real array in scope: for a pointer the division would give a wrong count.
#define KXZ_ATTRIBUTES(array) array, sizeof array / sizeof array[0]
// The count of 0 keeps FindAttribute from ever touching the null pointer.
#define KXZ_NO_ATTRIBUTES nullptr, 0

// --- The switching file -------------------------------------------------

const F::Keyword kReadonly = {"true", true, "the network is read-only",
                              "the network is not read-only, and operators "
                              "can switch it"};
// The match is on "1", not on "true". As "1" is also what a missing mvp attribute reads as, a
// network that does not mention the MVP is shown on it, while mvp="true" hides it.
const F::Keyword kMvp = {"1", true, "the network is shown on the MVP",
                         "the network is not shown on the MVP"};
// The flag is false here, but true for the keywords whose attributes are described as matched
// "(exactly)".
const F::Keyword kAllPanels = {"All", false,
                               "the group is offered on every panel",
                               "the group is offered only on a panel of "
                               "that name"};

const F::Attribute kClass[] = {
    {"name", F::TEXT, kEmpty, false,
     "the class name; the first definition of a name stays"},
    {"colour", F::COLOUR, kEmpty, false, "the colour of the class's sources"},
};
// The id has a null default, which makes IsRequired report it as required. The other three have a
// default and a false zero_skips flag, so they may be left out.
const F::Attribute kNetwork[] = {
    {"id", F::STRICT_NUMBER, nullptr, false, "the network number"},
    {"name", F::TEXT, kEmpty, false, "the network's name"},
    {"readonly", F::TEXT, kEmpty, false,
     "\"true\" (exactly) makes the network read-only", &kReadonly},
    {"mvp", F::TEXT, "1", false,
     "\"1\" (exactly) shows the network on the MVP; any other value hides it",
     &kMvp},
};
// The position has a default and may still be required: its zero_skips flag makes IsRequired read
// that default as a number, and a default of 0 would mean that a platform without the attribute is
// skipped.
const F::Attribute kPlatform[] = {
    {"name", F::TEXT, kEmpty, false, "the platform's name"},
    {"type", F::TEXT, kEmpty, false, "free text, kept for the application"},
    {"position", F::LENIENT_NUMBER, kEmpty, true,
     "the platform's place in its network; 0 skips the platform"},
};
// One attribute gives two values: slot_base="3" means slot 30 and switch index 3. A slot_base of 0
// cannot be used for a real switch, because it skips the element.
const F::Attribute kSwitch[] = {
    {"id", F::TEXT, kEmpty, false, "the switch's name on its platform"},
    {"slot_base", F::LENIENT_NUMBER, kEmpty, true,
     "the slot is slot_base times 10, the switch index slot_base; 0 "
     "skips the switch"},
};
// A missing panel reads as "All", the keyword itself, so a group without the attribute is offered
// on every panel. The platforms are given by the position attribute of kPlatform, not by name.
const F::Attribute kGroup[] = {
    {"name", F::TEXT, kEmpty, false, "the group's name"},
    {"panel", F::TEXT, "All", false,
     "the panel the group is offered on; \"All\" offers it on every panel",
     &kAllPanels},
    {"platforms", F::ID_LIST, kEmpty, false,
     "the positions of the member platforms"},
};
// The class refers by name to an entry of kClass. The switch_type entry is of kind NOTHING, but it
// has to stay in the table so that FindAttribute still recognises the attribute as part of the
// format.
const F::Attribute kSource[] = {
    {"index", F::STRICT_NUMBER, nullptr, false, "the source index"},
    {"name", F::TEXT, kEmpty, false, "the source's display name"},
    {"class", F::TEXT, kEmpty, false, "the source class that gives the colour"},
    {"switch_type", F::NOTHING, kEmpty, false,
     "part of the format, not kept by the library"},
};
// A monitor without an index is still accepted: the index then reads as 0.
const F::Attribute kMonitor[] = {
    {"id", F::TEXT, kEmpty, false, "the monitor id"},
    {"index", F::LENIENT_NUMBER, kZero, false,
     "the source's index on that monitor"},
};
const F::Attribute kExclude[] = {
    {"id", F::LENIENT_NUMBER, kZero, false,
     "a network that excludes the source"},
};
// Neither value is kept. The entries let a lookup tell these known attributes from misspelt ones.
const F::Attribute kLevel[] = {
    {"id", F::NOTHING, kEmpty, false, "part of the format, not kept"},
    {"index", F::NOTHING, kEmpty, false, "part of the format, not kept"},
};
const F::Attribute kWorkstation[] = {
    {"id", F::STRICT_NUMBER, nullptr, false, "the workstation number"},
};
const F::Attribute kWorkstationPlatform[] = {
    {"type", F::TEXT, kEmpty, false,
     "the platform type; the first platform of a type stays"},
};
// Shared by the sources of a workstation's platform and those of the crash platform, so a change
// here alters both places in the file.
const F::Attribute kPlatformSource[] = {
    {"index", F::STRICT_NUMBER, nullptr, false, "the source index"},
    {"id", F::TEXT, kEmpty, false,
     "the source id within the platform; the first index of an id stays"},
};

}  // namespace

// The null parent marks the top of the tree and ends the walk in Path and PathIs. The root's own
// name is therefore not part of a path: switching_network has the path "networks/network".
const F::Element switching_root = {"kxziziziro",
                                   nullptr,
                                   F::ANY_NAME,
                                   F::FIRST,
                                   F::NOTHING,
                                   KXZ_NO_ATTRIBUTES,
                                   "the switching configuration"};
const F::Element switching_configuration = {
    "configuration", &switching_root,   F::ANY_CASE,         F::FIRST,
    F::NOTHING,      KXZ_NO_ATTRIBUTES, "the source classes"};
const F::Element switching_source_classes = {"source_classes",
                                             &switching_configuration,
                                             F::ANY_CASE,
                                             F::EACH,
                                             F::NOTHING,
                                             KXZ_NO_ATTRIBUTES,
                                             "a group of source classes"};
const F::Element switching_class = {"class",
                                    &switching_source_classes,
                                    F::ANY_CASE,
                                    F::EACH,
                                    F::NOTHING,
                                    KXZ_ATTRIBUTES(kClass),
                                    "a source class and its colour"};
// The name "networks" also occurs below a workstation, where it carries a list of ids. The parent
// pointer tells the two apart, and so do the paths "networks" and
// "workstations/workstation/networks".
const F::Element switching_networks = {
    "networks", &switching_root,   F::ANY_CASE,   F::FIRST,
    F::NOTHING, KXZ_NO_ATTRIBUTES, "the networks"};
const F::Element switching_network = {
    "network",
    &switching_networks,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kNetwork),
    "a network; the first one of an id stays"};
// Not to be confused with switching_workstation_platform, which has the same name but another
// parent and other attributes.
const F::Element switching_platform = {
    "platform",
    &switching_network,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kPlatform),
    "a platform; the first one at a position stays"};
const F::Element switching_switch = {"switch",
                                     &switching_platform,
                                     F::ANY_CASE,
                                     F::EACH,
                                     F::NOTHING,
                                     KXZ_ATTRIBUTES(kSwitch),
                                     "a switch; the first one of a name stays"};
// A group names its members by position, so the positions must be known before a group can be
// resolved. This holds even when the groups stand before the platforms in the file.
const F::Element switching_platform_groups = {
    "platform_groups",
    &switching_network,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_NO_ATTRIBUTES,
    "platform groups, read after all platforms of the network"};
const F::Element switching_group = {"group",
                                    &switching_platform_groups,
                                    F::ANY_CASE,
                                    F::EACH,
                                    F::NOTHING,
                                    KXZ_ATTRIBUTES(kGroup),
                                    "a platform group; the first one of a name "
                                    "stays"};
const F::Element switching_sources = {"sources",
                                      &switching_root,
                                      F::ANY_CASE,
                                      F::FIRST,
                                      F::NOTHING,
                                      KXZ_NO_ATTRIBUTES,
                                      "the programme sources"};
const F::Element switching_source = {
    "source",
    &switching_sources,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kSource),
    "a source; the first one of an index stays"};
const F::Element switching_monitor = {
    "monitor",
    &switching_source,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kMonitor),
    "a monitor index of the source; the first one of an id stays"};
const F::Element switching_exclude = {"exclude",
                                      &switching_source,
                                      F::ANY_CASE,
                                      F::EACH,
                                      F::NOTHING,
                                      KXZ_ATTRIBUTES(kExclude),
                                      "a network that excludes the source"};
// Described although nothing of it is kept, so that Child returns an element for such a node and
// not null, as it does for an unknown one.
const F::Element switching_level = {
    "level",
    &switching_source,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kLevel),
    "part of the format, not kept by the library"};
const F::Element switching_workstations = {
    "workstations",
    &switching_root,
    F::ANY_CASE,
    F::FIRST,
    F::NOTHING,
    KXZ_NO_ATTRIBUTES,
    "the workstations and the master workstations"};
const F::Element switching_workstation = {
    "workstation",
    &switching_workstations,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kWorkstation),
    "a workstation; the first one of an id stays"};
// The ids are the text of the element, not an attribute, which is why the text kind is ID_LIST and
// the attribute table is empty. The element is a sibling of the workstations, not a part of one.
const F::Element switching_master_workstations = {
    "master_workstations",
    &switching_workstations,
    F::ANY_CASE,
    F::EACH,
    F::ID_LIST,
    KXZ_NO_ATTRIBUTES,
    "master workstation ids; every such element adds to the set"};
const F::Element switching_workstation_platform = {
    "platform",
    &switching_workstation,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kWorkstationPlatform),
    "a source platform of the workstation"};
// The full path is "workstations/workstation/platform/source". The programme sources at
// "sources/source" use the same element name for the definitions to which the index here refers.
const F::Element switching_workstation_source = {
    "source",
    &switching_workstation_platform,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kPlatformSource),
    "a source id of the platform and its source index"};
// Marked LAST, unlike master_workstations, whose lists add up: when a workstation has two of these
// elements, one list replaces the other instead of extending it.
const F::Element switching_workstation_networks = {
    "networks",
    &switching_workstation,
    F::ANY_CASE,
    F::LAST,
    F::ID_LIST,
    KXZ_NO_ATTRIBUTES,
    "the networks the workstation controls"};
// Has neither attributes nor text to read: its mere presence is the setting.
const F::Element switching_tolvan = {"tolvan",
                                     &switching_workstation,
                                     F::ANY_CASE,
                                     F::EACH,
                                     F::NOTHING,
                                     KXZ_NO_ATTRIBUTES,
                                     "makes the workstation remote"};
// Sits directly below the root and has no type attribute, unlike a workstation's platform,
// although the sources below both are described by the same attribute table.
const F::Element switching_crash_platform = {
    "crash_platform", &switching_root,   F::ANY_CASE,         F::FIRST,
    F::NOTHING,       KXZ_NO_ATTRIBUTES, "the crash platform"};
const F::Element switching_crash_source = {
    "source",
    &switching_crash_platform,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kPlatformSource),
    "a source id of the crash platform and its source index"};

// --- The MCR file -------------------------------------------------------

namespace {

// Here the id is strict and has no default, so it is required. The platform id of the chains file
// is lenient and falls back to 0.
const F::Attribute kMcrPlatform[] = {
    {"id", F::STRICT_NUMBER, nullptr, false,
     "the platform id; the first platform of an id stays"},
    {"name", F::TEXT, kEmpty, false, "the platform's name"},
    {"type", F::TEXT, kEmpty, false, "the platform's type"},
};
// The index points into another file: it is only meaningful together with the sources of the
// switching configuration. The id is the text that names the source within this platform.
const F::Attribute kMcrSource[] = {
    {"index", F::STRICT_NUMBER, nullptr, false,
     "a source index of the switching configuration"},
    {"id", F::TEXT, kEmpty, false,
     "the source id within the platform; the first index of an id stays"},
};
const F::Attribute kMcrNetwork[] = {
    {"id", F::STRICT_NUMBER, nullptr, false,
     "a network id of the switching configuration"},
};
// Unlike in most tables here, a repeated id does not lose the later element. If page 4 appears
// first with the name "A" and then with "B", there is one page 4, and it is called "B".
const F::Attribute kMcrPage[] = {
    {"id", F::STRICT_NUMBER, nullptr, false,
     "the page id; pages of one id merge, the last name and colour stay"},
    {"name", F::TEXT, kEmpty, false, "the page's name"},
    {"colour", F::COLOUR, kEmpty, false, "the page's colour"},
};
// All three numbers are required, so there is no default cell or source. For a cell the first
// button wins, the opposite of the rule for a page's name and colour.
const F::Attribute kMcrButton[] = {
    {"row", F::STRICT_NUMBER, nullptr, false, "the button's row"},
    {"col", F::STRICT_NUMBER, nullptr, false, "the button's column"},
    {"source", F::STRICT_NUMBER, nullptr, false,
     "the source on the button; the first button of a cell stays"},
};

}  // namespace

const F::Element mcr_root = {"kxziziziro_mcr",
                             nullptr,
                             F::ANY_NAME,
                             F::FIRST,
                             F::NOTHING,
                             KXZ_NO_ATTRIBUTES,
                             "the MCR panel configuration"};
const F::Element mcr_platform_sources = {
    "platform_sources", &mcr_root,         F::ANY_CASE,           F::FIRST,
    F::NOTHING,         KXZ_NO_ATTRIBUTES, "the platform sources"};
const F::Element mcr_platform = {
    "platform", &mcr_platform_sources,        F::ANY_CASE,        F::EACH,
    F::NOTHING, KXZ_ATTRIBUTES(kMcrPlatform), "a platform source"};
const F::Element mcr_source = {"source",
                               &mcr_platform,
                               F::ANY_CASE,
                               F::EACH,
                               F::NOTHING,
                               KXZ_ATTRIBUTES(kMcrSource),
                               "a source of the platform"};
// The same name is used again two levels down. This outer element only groups the networks; the
// lists themselves are at "favourites/network/favourites".
const F::Element mcr_favourites = {"favourites",
                                   &mcr_root,
                                   F::ANY_CASE,
                                   F::FIRST,
                                   F::NOTHING,
                                   KXZ_NO_ATTRIBUTES,
                                   "the favourites of each network"};
const F::Element mcr_network = {
    "network",
    &mcr_favourites,
    F::ANY_CASE,
    F::EACH,
    F::NOTHING,
    KXZ_ATTRIBUTES(kMcrNetwork),
    "a network's favourites; networks of one id add to one list"};
// The text is a NUMBER_LIST, not an ID_LIST like the master workstations, which form a set: the
// order of the numbers matters here. The ids are those of mcr_platform, not source indexes.
const F::Element mcr_network_favourites = {
    "favourites",
    &mcr_network,
    F::ANY_CASE,
    F::EACH,
    F::NUMBER_LIST,
    KXZ_NO_ATTRIBUTES,
    "platform source ids, appended in order"};
const F::Element mcr_pages = {"pages",
                              &mcr_root,
                              F::ANY_CASE,
                              F::FIRST,
                              F::NOTHING,
                              KXZ_NO_ATTRIBUTES,
                              "the pages of source buttons"};
const F::Element mcr_page = {"page",
                             &mcr_pages,
                             F::ANY_CASE,
                             F::EACH,
                             F::NOTHING,
                             KXZ_ATTRIBUTES(kMcrPage),
                             "a page of source buttons"};
const F::Element mcr_button = {"button",         &mcr_page,
                               F::ANY_CASE,      F::EACH,
                               F::NOTHING,       KXZ_ATTRIBUTES(kMcrButton),
                               "a source button"};

// --- The chains file ----------------------------------------------------

namespace {

// A missing split attribute reads as "false", which does not match the keyword, so the network is
// then not split.
const F::Keyword kSplit = {"true", true, "the network is split",
                           "the network is not split"};

// The defaults are kept as text and go through the same lenient reading as a value from the file.
// The devices are set once at this level and hold for the platforms underneath, which have no
// attributes for them.
const F::Attribute kTxRouter[] = {
    {"alarm_p", F::LENIENT_NUMBER, "22", false,
     "the alarm P device of every platform below"},
    {"alarm_q", F::LENIENT_NUMBER, "322", false,
     "the alarm Q device of every platform below"},
    {"nws", F::LENIENT_NUMBER, "28", false, "the NWS device, kept only"},
};
const F::Attribute kChainNetwork[] = {
    {"id", F::STRICT_NUMBER, nullptr, false,
     "the network id; the first network of an id stays"},
    {"label", F::TEXT, kEmpty, false, "the network's label"},
    {"split", F::TEXT, "false", false,
     "\"true\" (exactly) marks the network split", &kSplit},
};
// A missing id is not an error but reads as 0. Two platforms without an id in one network thus
// share the id 0, and only the first of them stays.
const F::Attribute kChainPlatform[] = {
    {"id", F::LENIENT_NUMBER, kZero, false,
     "the platform id; the first platform of an id stays"},
};
// One slot number serves both sides. With the default alarm devices, index="5" stands for slot 5
// on device 22 and slot 5 on device 322.
const F::Attribute kMainReserve[] = {
    {"index", F::LENIENT_NUMBER, kZero, false,
     "the main/reserve slot on both alarm devices"},
};
// A missing driver reads as 0 and so means the same as an explicit "no device".
const F::Attribute kDcs[] = {
    {"driver", F::LENIENT_NUMBER, kZero, false, "the DCS device; 0: none"},
};
// Only the first GPI of each run of three is written in the file. With revertive_base="40" the
// local status is GPI 40, remote 41 and forced 42. The command GPIs are counted in the same way
// from their own base, on a device of their own.
const F::Attribute kShelf[] = {
    {"revertive_driver", F::LENIENT_NUMBER, kZero, false,
     "the device of the status GPIs; 0: none"},
    {"revertive_base", F::LENIENT_NUMBER, kZero, false,
     "the local status GPI; remote and forced follow it"},
    {"command_driver", F::LENIENT_NUMBER, kZero, false,
     "the device of the command GPIs; 0: none"},
    {"command_base", F::LENIENT_NUMBER, kZero, false,
     "the local command GPI; remote and forced follow it"},
};
// Unlike for a shelf, no GPI is derived from a base: each has its own attribute, so they need not
// be consecutive. Only the two devices treat 0 as "none".
const F::Attribute kBcd[] = {
    {"revertive_driver", F::LENIENT_NUMBER, kZero, false,
     "the device of the status GPI; 0: none"},
    {"q_selected", F::LENIENT_NUMBER, kZero, false,
     "the GPI of side Q selected"},
    {"command_driver", F::LENIENT_NUMBER, kZero, false,
     "the device of the command GPIs; 0: none"},
    {"pref_q", F::LENIENT_NUMBER, kZero, false, "the GPI that prefers side Q"},
    {"force_p", F::LENIENT_NUMBER, kZero, false, "the GPI that forces side P"},
    {"force_q", F::LENIENT_NUMBER, kZero, false, "the GPI that forces side Q"},
};
// A monitoring point's attributes: its first number, its second, its driver.
const F::Attribute kPointPQ[] = {
    {"p", F::LENIENT_NUMBER, kEmpty, false, "the first number"},
    {"q", F::LENIENT_NUMBER, kEmpty, false, "the second number"},
    {"driver", F::TEXT, kEmpty, false, "kept for the application"},
};
// Keeps the order of kPointPQ (first number, second number, driver); only the names of the two
// numbers differ.
const F::Attribute kPointDist[] = {
    {"pre", F::LENIENT_NUMBER, kEmpty, false, "the first number"},
    {"post", F::LENIENT_NUMBER, kEmpty, false, "the second number"},
    {"driver", F::TEXT, kEmpty, false, "kept for the application"},
};
// The same three places again, this time with "main" and "alternate" as the two numbers.
const F::Attribute kPointCheck[] = {
    {"main", F::LENIENT_NUMBER, kEmpty, false, "the first number"},
    {"alternate", F::LENIENT_NUMBER, kEmpty, false, "the second number"},
    {"driver", F::TEXT, kEmpty, false, "kept for the application"},
};

}  // namespace

const F::Element chains_root = {"chains",
                                nullptr,
                                F::ANY_NAME,
                                F::FIRST,
                                F::NOTHING,
                                KXZ_NO_ATTRIBUTES,
                                "the transmission-chain configuration"};
// Matched EXACT, as is the rest of this file below the root apart from chains_network. In the
// switching and MCR files the elements below the root are matched ANY_CASE.
const F::Element chains_txrouter = {"txrouter",
                                    &chains_root,
                                    F::EXACT,
                                    F::EACH,
                                    F::NOTHING,
                                    KXZ_ATTRIBUTES(kTxRouter),
                                    "networks that share alarm devices"};
// The one ANY_CASE element of the chains file; its neighbours above and below are EXACT.
const F::Element chains_network = {
    "network",        &chains_txrouter, F::ANY_CASE,
    F::EACH,          F::NOTHING,       KXZ_ATTRIBUTES(kChainNetwork),
    "a radio network"};
const F::Element chains_platform = {
    "platform",        &chains_network, F::EXACT,
    F::EACH,           F::NOTHING,      KXZ_ATTRIBUTES(kChainPlatform),
    "a radio platform"};
// Describes a single slot, so it is LAST and not EACH.
const F::Element chains_mr_selected = {"mr_selected",
                                       &chains_platform,
                                       F::EXACT,
                                       F::LAST,
                                       F::NOTHING,
                                       KXZ_ATTRIBUTES(kMainReserve),
                                       "the main/reserve slot"};

// Defines five elements for one side: the DCS and its four slots, whose numbers are the text of
// the child elements. KXZ_DCS(p) makes chains_dcs_p, named "dcs_p" in the file, and
// chains_dcs_p_input to chains_dcs_p_ecd. The parent has to come first because the children take
// its address. These variable names are pasted together, so a text search finds their uses but not
// their definitions.
#define KXZ_DCS(side)                                                         \
  const F::Element chains_dcs_##side = {"dcs_" #side,                         \
                                        &chains_platform,                     \
                                        F::EXACT,                             \
                                        F::LAST,                              \
                                        F::NOTHING,                           \
                                        KXZ_ATTRIBUTES(kDcs),                 \
                                        "the DCS of side " #side};            \
  const F::Element chains_dcs_##side##_input = {"input",                      \
                                                &chains_dcs_##side,           \
                                                F::EXACT,                     \
                                                F::LAST,                      \
                                                F::LENIENT_NUMBER,            \
                                                KXZ_NO_ATTRIBUTES,            \
                                                "the slot of the DCS input"}; \
  const F::Element chains_dcs_##side##_trigger = {                            \
      "trigger",                                                              \
      &chains_dcs_##side,                                                     \
      F::EXACT,                                                               \
      F::LAST,                                                                \
      F::LENIENT_NUMBER,                                                      \
      KXZ_NO_ATTRIBUTES,                                                      \
      "the slot of the DCS trigger"};                                         \
  const F::Element chains_dcs_##side##_countdown = {                          \
      "countdown",                                                            \
      &chains_dcs_##side,                                                     \
      F::EXACT,                                                               \
      F::LAST,                                                                \
      F::LENIENT_NUMBER,                                                      \
      KXZ_NO_ATTRIBUTES,                                                      \
      "the slot of the DCS countdown"};                                       \
  const F::Element chains_dcs_##side##_ecd = {"ecd",                          \
                                              &chains_dcs_##side,             \
                                              F::EXACT,                       \
                                              F::LAST,                        \
                                              F::LENIENT_NUMBER,              \
                                              KXZ_NO_ATTRIBUTES,              \
                                              "the slot of the DCS ECD"};
// No semicolon follows, since the macro already ends its last definition.
KXZ_DCS(p)
KXZ_DCS(q)
#undef KXZ_DCS

const F::Element chains_tx_shelves = {
    "tx_shelves",      &chains_platform,         F::EXACT, F::EACH, F::NOTHING,
    KXZ_NO_ATTRIBUTES, "the transmitter shelves"};
// The names "p" and "q" are used again below bcd_co with a different attribute table, so the name
// alone does not identify the element; its parent does.
const F::Element chains_shelf_p = {"p",
                                   &chains_tx_shelves,
                                   F::EXACT,
                                   F::LAST,
                                   F::NOTHING,
                                   KXZ_ATTRIBUTES(kShelf),
                                   "the shelf of side P"};
const F::Element chains_shelf_q = {"q",
                                   &chains_tx_shelves,
                                   F::EXACT,
                                   F::LAST,
                                   F::NOTHING,
                                   KXZ_ATTRIBUTES(kShelf),
                                   "the shelf of side Q"};
const F::Element chains_bcd_co = {
    "bcd_co",          &chains_platform,      F::EXACT, F::EACH, F::NOTHING,
    KXZ_NO_ATTRIBUTES, "the BCD change-overs"};
// Uses the change-over attributes, not those of a shelf, although the element name is the same as
// that of chains_shelf_p.
const F::Element chains_bcd_p = {"p",
                                 &chains_bcd_co,
                                 F::EXACT,
                                 F::LAST,
                                 F::NOTHING,
                                 KXZ_ATTRIBUTES(kBcd),
                                 "the change-over of side P"};
const F::Element chains_bcd_q = {"q",
                                 &chains_bcd_co,
                                 F::EXACT,
                                 F::LAST,
                                 F::NOTHING,
                                 KXZ_ATTRIBUTES(kBcd),
                                 "the change-over of side Q"};
const F::Element chains_monitoring = {
    "monitoring",
    &chains_platform,
    F::EXACT,
    F::EACH,
    F::NOTHING,
    KXZ_NO_ATTRIBUTES,
    "the monitoring points, kept for the application"};

// Makes an initialiser for one array entry instead of a named variable. The argument is turned
// into the element name as it stands, so it must be spelt exactly as in the file.
#define KXZ_POINT(point, attributes)                           \
  {                                                            \
#point, &chains_monitoring, F::EXACT, F::LAST, F::NOTHING, \
        KXZ_ATTRIBUTES(attributes), "a monitoring point"       \
  }
// The points have no variables of their own and are reached by index, so their order matters to
// code that indexes the array. The number of entries must match kMonitoringPoints: one entry too
// many does not compile, and one too few leaves an undescribed element at the end, which
// ChainsElements would still list.
const F::Element chains_monitoring_points[kMonitoringPoints] = {
    KXZ_POINT(router, kPointPQ),   KXZ_POINT(pre, kPointPQ),
    KXZ_POINT(dist, kPointDist),   KXZ_POINT(post, kPointPQ),
    KXZ_POINT(tx_shelf, kPointPQ), KXZ_POINT(coder, kPointPQ),
    KXZ_POINT(decoder, kPointPQ),  KXZ_POINT(check, kPointCheck),
};
#undef KXZ_POINT
#undef KXZ_ATTRIBUTES
#undef KXZ_NO_ATTRIBUTES

}  // namespace format
}  // namespace kxz

using namespace kxz::format;

namespace {

// Builds the chains list in code because its last part comes from an array. The root must stay in
// front, as Root returns the first entry.
std::vector<const FileFormat::Element*> ChainsElements() {
  std::vector<const FileFormat::Element*> elements = {
      &chains_root,          &chains_txrouter,        &chains_network,
      &chains_platform,      &chains_mr_selected,     &chains_dcs_p,
      &chains_dcs_p_input,   &chains_dcs_p_trigger,   &chains_dcs_p_countdown,
      &chains_dcs_p_ecd,     &chains_dcs_q,           &chains_dcs_q_input,
      &chains_dcs_q_trigger, &chains_dcs_q_countdown, &chains_dcs_q_ecd,
      &chains_tx_shelves,    &chains_shelf_p,         &chains_shelf_q,
      &chains_bcd_co,        &chains_bcd_p,           &chains_bcd_q,
      &chains_monitoring,
  };
  // The loop variable has to be a reference: with a copy, the address stored below would point to
  // a temporary and not to the table entry.
  for (const FileFormat::Element& point : chains_monitoring_points) {
    elements.push_back(&point);
  }
  return elements;
}

// Whether path is FileFormat::Path(element), compared in place: tools ask
// for the entry of every element of a file.
bool PathIs(const FileFormat::Element& element, const wxString& path) {
  // The comparison runs backwards, from the element's own name up to the top, and end is the
  // length of the part not yet matched. For switching_network and "networks/network", end starts
  // at 16, becomes 8 after "network" and its slash, and 0 after "networks".
  size_t end = path.length();
  for (const FileFormat::Element* e = &element; e->parent; e = e->parent) {
    const size_t length = strlen(e->name);
    // Must come before the subtraction: these are unsigned, so a name longer than the rest of the
    // path would wrap round to a huge start.
    if (length > end) return false;
    const size_t start = end - length;
    for (size_t i = 0; i < length; ++i) {
      // Exact comparison, also for elements whose nodes match in any case: "Networks/network"
      // finds nothing. The cast keeps a byte above 127 from becoming negative where char is
      // signed.
      if (path[start + i].GetValue() != static_cast<unsigned char>(e->name[i]))
        return false;
    }
    // A child of the root has no slash before it. Whatever is left in front of it is caught by the
    // final test: "xnetworks" leaves end at 1.
    if (!e->parent->parent) {
      end = start;
    } else if (start == 0 || path[start - 1] != '/') {
      // Reached when the path stops too early, as "network" does for switching_network, or when
      // the name is only the tail of a longer word. Testing start for 0 first keeps the index
      // start - 1 in range.
      return false;
    } else {
      // Also drops the slash; start is at least 1 here, so this cannot wrap.
      end = start - 1;
    }
  }
  // For the root the loop does not run at all, so the root matches the empty path and no other.
  return end == 0;
}

}  // namespace

// The lists are built once, at the first call, and then shared, so the returned reference and the
// pointers in it can be kept. The first entry must be the root, and the order is the one in which
// Children returns elements and Child and Find search them.
const std::vector<const FileFormat::Element*>& FileFormat::Elements(File file) {
  static const std::vector<const Element*> switching = {
      &switching_root,
      &switching_configuration,
      &switching_source_classes,
      &switching_class,
      &switching_networks,
      &switching_network,
      &switching_platform,
      &switching_switch,
      &switching_platform_groups,
      &switching_group,
      &switching_sources,
      &switching_source,
      &switching_monitor,
      &switching_exclude,
      &switching_level,
      &switching_workstations,
      &switching_workstation,
      &switching_master_workstations,
      &switching_workstation_platform,
      &switching_workstation_source,
      &switching_workstation_networks,
      &switching_tolvan,
      &switching_crash_platform,
      &switching_crash_source,
  };
  static const std::vector<const Element*> mcr = {
      &mcr_root,
      &mcr_platform_sources,
      &mcr_platform,
      &mcr_source,
      &mcr_favourites,
      &mcr_network,
      &mcr_network_favourites,
      &mcr_pages,
      &mcr_page,
      &mcr_button,
  };
  static const std::vector<const Element*> chains = ChainsElements();
  // SWITCHING leaves the switch and reaches the return below it, which also covers a value outside
  // the enumeration. A new kind of file needs its own case, or it would be answered with the
  // switching list.
  switch (file) {
    case MCR: return mcr;
    case CHAINS: return chains;
    case SWITCHING: break;
  }
  return switching;
}

const FileFormat::Element& FileFormat::Root(File file) {
  return *Elements(file).front();
}

// Compares parents by address, not by name, because names such as "platform" and "favourites"
// occur at several places in one file. A leaf, or a parent taken from another file, gives an empty
// list.
std::vector<const FileFormat::Element*> FileFormat::Children(
    File file, const Element& parent) {
  std::vector<const Element*> children;
  for (const Element* element : Elements(file)) {
    if (element->parent == &parent) children.push_back(element);
  }
  return children;
}

// Leaves the decision to FormatRead::Is, as the overload for a name does, so the matching rule is
// not repeated here.
bool FileFormat::Matches(const Element& element, const wxXmlNode* node) {
  return kxz::FormatRead::Is(node, element);
}

bool FileFormat::Matches(const Element& element, const wxString& name) {
  return kxz::FormatRead::Is(name, element);
}

// The parent narrows the search before the name is looked at: a "networks" node below
// switching_workstation gives switching_workstation_networks, not switching_networks. The first
// listed match wins, and a node the format does not describe gives null.
const FileFormat::Element* FileFormat::Child(File file, const Element& parent,
                                             const wxXmlNode* node) {
  for (const Element* element : Elements(file)) {
    if (element->parent == &parent && Matches(*element, node)) return element;
  }
  return nullptr;
}

// Returns a pointer into the constant table, or null for a name the element does not have. A
// result does not mean that the value is used: attributes of kind NOTHING are found as well.
const FileFormat::Attribute* FileFormat::FindAttribute(const Element& element,
                                                       const wxString& name) {
  for (size_t i = 0; i < element.attribute_count; ++i) {
    if (kxz::XmlRead::Equals(name, element.attributes[i].name))
      return &element.attributes[i];
  }
  return nullptr;
}

// The empty path gives the root. A path that fits no element gives null, and so does one that
// differs from the described names in case.
const FileFormat::Element* FileFormat::Find(File file, const wxString& path) {
  for (const Element* element : Elements(file)) {
    if (PathIs(*element, path)) return element;
  }
  return nullptr;
}

// Puts each parent in front of what is there already: "switch", "platform/switch",
// "network/platform/switch" and finally "networks/network/platform/switch". The root adds nothing,
// so its path is empty. A change to this form must also be made in PathIs.
wxString FileFormat::Path(const Element& element) {
  wxString path;
  for (const Element* e = &element; e->parent; e = e->parent) {
    // The inner parentheses are needed: they make a wxString first, whereas e->name + "/" would
    // try to add two character pointers.
    path = path.empty() ? wxString(e->name) : e->name + ("/" + path);
  }
  return path;
}

// An attribute is required when it has no default, or when its default would make the reader skip
// the element. The id of kNetwork is required because its default is null; the index of kMonitor
// is not, since its 0 skips nothing. The null test comes first, so ReadLenient is not given a null
// default.
bool FileFormat::IsRequired(const Attribute& attribute) {
  return !attribute.missing ||
         (attribute.zero_skips &&
          NumberText::ReadLenient(attribute.missing) == 0);
}

// As in Elements, the switching file is the answer for a value that has no case of its own. The
// results are string literals, so the caller must not free them.
const char* FileFormat::Name(File file) {
  switch (file) {
    case MCR: return "mcr";
    case CHAINS: return "chains";
    case SWITCHING: break;
  }
  return "switching";
}
