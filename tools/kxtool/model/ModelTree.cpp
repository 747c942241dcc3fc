/*
 * Turns the three loaded configuration singletons into one ModelNode tree. Build makes the root
 * and a part per file, and lets Switching, Mcr or Chains fill the part when its file is present.
 * With lines set, nodes also get their text, and areas keep a maker that runs only when the tree
 * is walked, so the configurations must stay loaded until then; without lines, the elements are
 * made at once. A reference that Add returns holds only until the next Add to the same parent,
 * which dictates the order of many steps below.
 */
#include "model/ModelTree.h"

#include <iterator>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/FileFormat.h"
#include "files/Numbers.h"
#include "mcr/McrConfiguration.h"
#include "output/TextTable.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Source.h"
#include "switching/SourcePlatform.h"
#include "switching/Switch.h"
#include "switching/Workstation.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace kxtool {

namespace {

// Texts are joined from wide literals: a narrow one goes through the
// locale's conversion every time, and the tree of a large set joins
// millions of them.
wxString Q(const wxString& text) { return Numbers::Quote(text); }

wxString U(unsigned long number) { return Numbers::Decimal(number); }

// An area of the model, which show heads with its name and count.
ModelNode& Area(ModelNode* part, const char* key, const char* name) {
  return part->Add(key, ModelNode(ModelNode::ARRAY)).Title(name);
}

// Needs the title that Area set, which GetName returns because an area has no namer. An area
// titled networks with 3 elements gets the line "networks (3)".
void Counted(ModelNode* area, unsigned long count, bool lines) {
  if (lines) area->Line(area->GetName() + L" (" + U(count) + L")");
}

template <typename Iterator>
unsigned long Count(Iterator begin, Iterator end) {
  return static_cast<unsigned long>(std::distance(begin, end));
}

// Gives an area the elements that make makes: at once for a tree without
// lines (a diff, which needs the whole tree), else as the area is walked
// (show, which renders each element and lets it go).
void Fill(ModelNode* area, bool lines, ModelNode::Maker make) {
  if (lines) {
    // The maker runs after the function that built it has returned, so it may capture the
    // configurations and plain values, but no local object and no node. A node would also move as
    // its parent grows.
    area->Later(std::move(make));
    return;
  }
  // area is captured only for the length of this call, before a further Add to its parent can move
  // it.
  make([area](ModelNode element) { area->Append(std::move(element)); });
}

// The member of an element that its name is made from.
const ModelNode& Part(const ModelNode& element, const char* key) {
  // A missing member reads as the number 0 and as empty text, so a misspelt key gives a wrong name
  // rather than an error.
  static const ModelNode kNone(ModelNode::NONE);
  for (const ModelNode& member : element.Children()) {
    if (member.GetKey() == key) return member;
  }
  return kNone;
}

wxString NumberPart(const ModelNode& element, const char* key) {
  return U(Part(element, key).GetNumber());
}

wxString QuotedPart(const ModelNode& element, const char* key) {
  return Q(Part(element, key).GetText());
}

// How a platform, or a monitor table, without sources reads.
const char kNoSources[] = "no sources";

// A map of source ids to source indexes, as a platform of sources holds it.
template <typename Iterator>
ModelNode Sources(Iterator begin, Iterator end) {
  ModelNode sources;
  for (Iterator it = begin; it != end; ++it) {
    sources.Add(it->first, ModelNode::Number(it->second));
  }
  // Label and Whole make the map one value for a diff, which prints it in full, such as "A=1,
  // B=2", rather than matching it id by id. A caller may label it anew, as the crash platform
  // does.
  sources.Label("sources").Whole().Source("source", nullptr);
  // A platform without sources is there: not "none", as no platform is.
  if (begin == end) sources.Shown(kNoSources);
  return sources;
}

// Writes the map in its own order, for example "A=1, B=2". An empty one reads "no sources", the
// same text that Sources gives a diff.
wxString SourceList(const ModelNode& sources) {
  wxString text;
  for (const ModelNode& source : sources.Children()) {
    if (!text.empty()) text += ", ";
    text += source.GetKey() + L"=" + U(source.GetNumber());
  }
  return text.empty() ? wxString(kNoSources) : text;
}

// Gives a plain list of values, which becomes one value for a diff once the caller labels it.
template <typename Iterator>
ModelNode Numbers(Iterator begin, Iterator end) {
  ModelNode numbers(ModelNode::ARRAY);
  for (Iterator it = begin; it != end; ++it) {
    numbers.Append(ModelNode::Number(*it));
  }
  return numbers;
}

// Empty when there are no numbers: callers write "none" themselves or leave the whole phrase out.
wxString NumberList(const ModelNode& numbers) {
  wxString text;
  for (const ModelNode& number : numbers.Children()) {
    if (!text.empty()) text += ", ";
    text += U(number.GetNumber());
  }
  return text;
}

ModelNode Flag(const char* label, bool flag) {
  ModelNode node = ModelNode::Boolean(flag);
  node.Label(label);
  return node;
}

ModelNode Name(const char* label, const wxString& name) {
  ModelNode node = ModelNode::String(name);
  node.Label(label);
  return node;
}

ModelNode Number(const char* label, unsigned long number) {
  ModelNode node = ModelNode::Number(number);
  node.Label(label);
  return node;
}

// Has no label, as a diff matches elements by this value and would have nothing left to compare in
// it.
ModelNode Key(unsigned long number) { return ModelNode::Number(number); }

// The set sorts the positions and drops duplicates, so the order in which a group lists its
// platforms makes no difference to a diff.
std::set<unsigned long> Positions(const Network::Group& group) {
  std::set<unsigned long> positions;
  for (const Platform* platform : group.platforms) {
    positions.insert(platform->GetPosition());
  }
  return positions;
}

// --- switching --------------------------------------------------------------

wxString SwitchName(const ModelNode& sw) {
  return L"switch " + Part(sw, "name").GetText();
}

ModelNode SwitchNode(const Configuration& config, const wxString& name,
                     const Switch& sw, bool lines) {
  // Made once and shared: each switch node points at one of these two texts instead of holding a
  // copy.
  static const std::shared_ptr<const wxString> kHolds =
      std::make_shared<const wxString>(L"holds it");
  static const std::shared_ptr<const wxString> kHidden =
      std::make_shared<const wxString>(L"hidden");
  // Asks the configuration for the index and checks that it gives back this very object. When
  // switches A and B both have index 5, the lookup can return only one of them; that one is held
  // and the other is reported as hidden. The end test comes first, since the end iterator must not
  // be dereferenced.
  const Configuration::SwitchMap::const_iterator found =
      config.FindSwitch(sw.GetIndex());
  const bool held = found != config.GetSwitchesEnd() && found->second == &sw;
  const unsigned long index = static_cast<unsigned long>(sw.GetIndex());
  const unsigned long slot = static_cast<unsigned long>(sw.GetSlot());
  ModelNode node;
  node.Add("name", ModelNode::String(name));
  node.Add("index", Number("index", index));
  node.Add("slot", Number("slot", slot));
  // JSON gets the flag itself; a diff prints "holds it" or "hidden" in place of yes and no.
  node.Add("found_by_index", Flag("switch lookup", held))
      .Shown(held ? kHolds : kHidden);
  node.Element(SwitchName).Source("switch", "id");
  if (lines) {
    node.Line(L"switch " + Q(name) + L"  index " + U(index) + L"  slot " +
              U(slot) + (held ? "" : "  (hidden from FindSwitch)"));
  }
  return node;
}

wxString PlatformName(const ModelNode& platform) {
  return L"platform " + NumberPart(platform, "position") + L" " +
         QuotedPart(platform, "name");
}

ModelNode PlatformNode(const Configuration& config, unsigned long position,
                       const Platform& platform, bool lines) {
  ModelNode node;
  node.Add("position", Key(position));
  node.Add("name", Name("name", platform.GetName()));
  node.Add("type", Name("type", platform.GetType()));
  // Has no label, so a diff goes into the array and matches the switches by name instead of
  // comparing one value. The reference is used up before anything else is added to node.
  ModelNode& switches = node.Add("switches", ModelNode(ModelNode::ARRAY));
  for (Platform::SwitchMap::const_iterator s = platform.GetSwitchBegin();
       s != platform.GetSwitchEnd(); ++s) {
    switches.Append(SwitchNode(config, s->first, *s->second, lines));
  }
  node.Element(PlatformName).Source("platform", "position");
  if (lines) {
    node.Line(L"platform " + U(position) + L" " + Q(platform.GetName()) +
              L"  type " + Q(platform.GetType()));
  }
  return node;
}

wxString GroupName(const ModelNode& group) {
  return L"group " + QuotedPart(group, "name");
}

ModelNode GroupNode(const wxString& name, const Network::Group& group,
                    bool lines) {
  const std::set<unsigned long> positions = Positions(group);
  ModelNode node;
  node.Add("name", ModelNode::String(name));
  node.Add("panel", Name("panel", group.panel));
  // Labelled, unlike the platforms of a network: here they are only positions, compared as one
  // list. NumberList reads them below, which works since nothing is added to node after them.
  const ModelNode& platforms =
      node.Add("platforms",
               Numbers(positions.begin(), positions.end()).Label("platforms"));
  node.Element(GroupName).Source("group", "name");
  if (lines) {
    node.Line(L"group " + Q(name) + L"  panel " + Q(group.panel) +
              L"  platforms " +
              (positions.empty() ? wxString("none") : NumberList(platforms)));
  }
  return node;
}

wxString NetworkName(const ModelNode& network) {
  return L"network " + NumberPart(network, "id");
}

ModelNode NetworkNode(const Configuration& config, unsigned long id,
                      const Network& network, bool lines) {
  ModelNode node;
  node.Add("id", Key(id));
  node.Add("name", Name("name", network.GetName()));
  node.Add("readonly", Flag("read-only", network.IsReadOnly()));
  node.Add("mvp", Flag("mvp", network.ShowOnMvp()));
  // Filled before groups is added, as that Add may regrow node's children and leave this reference
  // dangling.
  ModelNode& platforms = node.Add("platforms", ModelNode(ModelNode::ARRAY));
  for (Network::PlatformMap::const_iterator p = network.GetPlatformsBegin();
       p != network.GetPlatformsEnd(); ++p) {
    platforms.Append(PlatformNode(config, p->first, *p->second, lines));
  }
  ModelNode& groups = node.Add("groups", ModelNode(ModelNode::ARRAY));
  for (Network::GroupMap::const_iterator g = network.GetGroupsBegin();
       g != network.GetGroupsEnd(); ++g) {
    groups.Append(GroupNode(g->first, g->second, lines));
  }
  node.Element(NetworkName).Source("network", "id");
  if (lines) {
    node.Line(L"network " + U(id) + L" " + Q(network.GetName()) +
              (network.IsReadOnly() ? "  read-only" : "") +
              (network.ShowOnMvp() ? "  mvp" : ""));
  }
  return node;
}

wxString SourceName(const ModelNode& source) {
  return L"source " + NumberPart(source, "index") + L" " +
         QuotedPart(source, "name");
}

ModelNode SourceNode(const Configuration& palette, unsigned long index,
                     const Source& source, bool lines) {
  // The source comes from the configuration being shown, its colour from palette, which may be
  // another one. Nothing else in the node depends on palette.
  const wxString colour = palette.GetSourceColour(static_cast<int>(index));
  ModelNode node;
  node.Add("index", Key(index));
  node.Add("name", Name("name", source.GetName()));
  node.Add("class", Name("class", source.GetClass()));
  node.Add("colour", Name("colour", colour)).Shown(colour);
  ModelNode& monitors = node.Add("monitors", ModelNode());
  for (Source::MonitorMap::const_iterator m = source.GetMonitorsBegin();
       m != source.GetMonitorsEnd(); ++m) {
    monitors.Add(m->first, ModelNode::Number(m->second));
  }
  monitors.Label("monitors").Whole().Source("monitor", nullptr);
  // The line grows in step with the members: each list is read while its reference still holds,
  // and Line is set once at the end. Empty monitors and exclusions leave their phrase out.
  wxString line;
  if (lines) {
    line = L"source " + U(index) + L" " + Q(source.GetName()) + L"  class " +
           Q(source.GetClass()) + L"  colour " + colour;
    if (!monitors.Children().empty()) {
      line += L"  monitors " + SourceList(monitors);
    }
  }
  // Adding a member moves the others: monitors is not used past this.
  const ModelNode& excluded =
      node.Add("excluded_networks",
               Numbers(source.GetExcludedBegin(), source.GetExcludedEnd())
                   .Label("excluded from networks")
                   .Source("exclude", nullptr));
  if (lines) {
    if (!excluded.Children().empty()) {
      line += L"  excluded from networks " + NumberList(excluded);
    }
    node.Line(line);
  }
  node.Element(SourceName).Source("source", "index");
  return node;
}

wxString SourcePlatformName(const ModelNode& platform) {
  return L"platform " + Part(platform, "type").GetText();
}

wxString WorkstationName(const ModelNode& workstation) {
  return L"workstation " + NumberPart(workstation, "id");
}

ModelNode WorkstationNode(const Configuration& config, unsigned long id,
                          const Workstation& workstation, bool lines) {
  // Being a master is recorded in the configuration by id, not asked of the workstation itself.
  const bool master = config.IsWorkstationMaster(id);
  ModelNode node;
  node.Add("id", Key(id));
  node.Add("master", Flag("master", master));
  node.Add("remote", Flag("remote", workstation.IsRemote()));
  node.Add("networks",
           Numbers(workstation.GetNetworksBegin(), workstation.GetNetworksEnd())
               .Label("networks")
               .Source("networks", nullptr));
  ModelNode& platforms = node.Add("platforms", ModelNode(ModelNode::ARRAY));
  for (Workstation::SourcePlatformMap::const_iterator p =
           workstation.GetSourcePlatformBegin();
       p != workstation.GetSourcePlatformEnd(); ++p) {
    ModelNode platform;
    platform.Add("type", ModelNode::String(p->first));
    // sources points into platform, so the line has to be made before platform is moved into the
    // array.
    const ModelNode& sources = platform.Add(
        "sources",
        Sources(p->second->GetSourceBegin(), p->second->GetSourceEnd()));
    platform.Element(SourcePlatformName).Source("platform", "type");
    if (lines) {
      platform.Line(L"platform " + Q(p->first) + L"  " + SourceList(sources));
    }
    platforms.Append(std::move(platform));
  }
  node.Element(WorkstationName).Source("workstation", "id");
  if (lines) {
    const wxString networks = workstation.GetNetworkString();
    node.Line(L"workstation " + U(id) + L"  networks " +
              (networks.empty() ? wxString("none") : networks) +
              (master ? "  master" : "") +
              (workstation.IsRemote() ? "  remote" : ""));
  }
  return node;
}

// Each part of the tree takes the configuration that colours the sources.
void Switching(ModelNode* part, const Configuration& palette, bool lines) {
  // What is shown comes from the loaded configuration; palette serves the colours of the sources
  // alone. The lambdas capture both by reference and may run after this function returns, so both
  // objects have to outlive the walk of the tree.
  const Configuration& config = *Configuration::Get();
  ModelNode& networks = Area(part, "networks", "networks");
  Counted(&networks, static_cast<unsigned long>(config.GetNumberOfNetworks()),
          lines);
  Fill(&networks, lines, [&config, lines](const ModelNode::Take& take) {
    for (Configuration::NetworkMap::const_iterator n =
             config.GetNetworksBegin();
         n != config.GetNetworksEnd(); ++n) {
      take(NetworkNode(config, n->first, *n->second, lines));
    }
  });

  ModelNode& sources = Area(part, "sources", "sources");
  Counted(&sources, Count(config.GetSourcesBegin(), config.GetSourcesEnd()),
          lines);
  Fill(&sources, lines,
       [&config, &palette, lines](const ModelNode::Take& take) {
         for (Configuration::SourceMap::const_iterator s =
                  config.GetSourcesBegin();
              s != config.GetSourcesEnd(); ++s) {
           take(SourceNode(palette, s->first, s->second, lines));
         }
       });

  // The areas have rank 0, this list and the crash platform rank 1. JSON therefore gives networks,
  // sources, master_workstations, workstations, crash_platform, while the text puts the
  // workstations before the master workstations.
  ModelNode& masters = part->Add("master_workstations",
                                 Numbers(config.GetMasterWorkstationsBegin(),
                                         config.GetMasterWorkstationsEnd())
                                     .Label("master workstations")
                                     .Title("master workstations")
                                     .Source("master_workstations", nullptr)
                                     .TextRank(1));
  masters.Line(L"master workstations  " + (masters.Children().empty()
                                               ? wxString("none")
                                               : NumberList(masters)));

  ModelNode& workstations = Area(part, "workstations", "workstations");
  Counted(&workstations,
          Count(config.GetWorkstationsBegin(), config.GetWorkstationsEnd()),
          lines);
  Fill(&workstations, lines, [&config, lines](const ModelNode::Take& take) {
    for (Configuration::WorkstationMap::const_iterator w =
             config.GetWorkstationsBegin();
         w != config.GetWorkstationsEnd(); ++w) {
      take(WorkstationNode(config, w->first, *w->second, lines));
    }
  });

  // A null platform and one without sources are kept apart: the first is a NONE node and reads
  // "none", the second is an empty object and reads "no sources". Their types differ, so SameValue
  // tells them apart although neither has children.
  const SourcePlatform* crash = config.GetCrashPlatform();
  ModelNode& platform =
      part->Add("crash_platform",
                crash ? Sources(crash->GetSourceBegin(), crash->GetSourceEnd())
                      : ModelNode(ModelNode::NONE));
  // Sources has already set a label and an element; these calls replace them, so that the node
  // counts as the crash platform.
  platform.Label("crash platform")
      .Title("crash platform")
      .Source("crash_platform", nullptr)
      .Whole()
      .TextRank(1)
      .Line(L"crash platform  " +
            (crash ? SourceList(platform) : wxString("none")));
}

// --- MCR --------------------------------------------------------------------

// The texts of the sources that buttons route, each made once: the pages
// of a large set route a few thousand sources from a few hundred thousand
// buttons.
class SourceTexts {
 public:
  // "1 Studio 1", the button as the page shows it.
  const wxString& Cell(unsigned long source) { return Find(source).cell; }
  // 1 "Studio 1", the source a button routes as a diff names it, shared by
  // the buttons that route it.
  const std::shared_ptr<const wxString>& Named(unsigned long source) {
    return Find(source).named;
  }

 private:
  struct Texts {
    wxString cell;
    std::shared_ptr<const wxString> named;
  };

  // Looks a source up once and answers from the map after that. The references stay good while
  // more sources come in, as an unordered_map does not move its entries when it grows. Names come
  // from the loaded switching configuration, although the buttons belong to the MCR one.
  const Texts& Find(unsigned long source) {
    std::unordered_map<unsigned long, Texts>::iterator found =
        texts_.find(source);
    if (found != texts_.end()) return found->second;
    const Configuration& config = *Configuration::Get();
    Texts texts;
    if (config.FindSource(static_cast<unsigned int>(source)) ==
        config.GetSourcesEnd()) {
      // A button may route a number that the switching configuration lacks. Both texts then say
      // so: source 9 reads "9 (no such source)".
      texts.cell = U(source) + L" (no such source)";
      texts.named = std::make_shared<const wxString>(texts.cell);
    } else {
      const wxString name = config.GetSourceName(static_cast<int>(source));
      texts.cell = U(source) + L" " + name;
      texts.named =
          std::make_shared<const wxString>(U(source) + L" " + Q(name));
    }
    return texts_.emplace(source, texts).first->second;
  }

  std::unordered_map<unsigned long, Texts> texts_;
};

wxString ButtonName(const ModelNode& button) {
  return L"button row " + NumberPart(button, "row") + L" col " +
         NumberPart(button, "col");
}

wxString PageName(const ModelNode& page) {
  return L"page " + NumberPart(page, "id") + L" " + QuotedPart(page, "name");
}

// First makes the button elements, noting which rows and columns occur; then, with lines, lays the
// same buttons out as a grid for the text. The elements are the same with or without lines.
ModelNode PageNode(unsigned long id, const SourcePage& page,
                   SourceTexts* sources, bool lines) {
  ModelNode node;
  node.Add("id", Key(id));
  node.Add("name", Name("name", page.name));
  node.Add("colour", Name("colour", page.colour));
  ModelNode& buttons = node.Add("buttons", ModelNode(ModelNode::ARRAY));
  // The sets keep the grid to the rows and columns that hold a button, in ascending order and with
  // gaps left out: buttons in rows 0 and 2 give two grid rows.
  std::set<unsigned long> rows;
  std::set<unsigned long> columns;
  for (const SourcePage::ButtonMap::value_type& button : page.buttons) {
    const unsigned long row = button.first.first;
    const unsigned long column = button.first.second;
    rows.insert(row);
    columns.insert(column);
    ModelNode cell;
    cell.Add("row", Key(row));
    cell.Add("col", Key(column));
    // The value stays the plain number and the source's name is only shown, so a renamed source
    // does not make its buttons differ in SameValue.
    cell.Add("source", Number("source", button.second))
        .Shown(sources->Named(button.second));
    // Two key parts: row and col must stay the first two members, in this order, to match the
    // attribute names given to Source.
    cell.Element(ButtonName, 2).Source("button", "row col");
    buttons.Append(std::move(cell));
  }
  node.Element(PageName).Source("page", "id");
  if (!lines) return node;
  if (page.buttons.empty()) {
    buttons.Line("no buttons");
  } else {
    TextTable grid;
    // Starts with one empty cell, the corner above the row names.
    std::vector<wxString> head(1);
    for (unsigned long column : columns) head.push_back(L"col " + U(column));
    grid.AddRow(std::move(head));
    // The buttons come in the order of the grid: row, then column.
    SourcePage::ButtonMap::const_iterator button = page.buttons.begin();
    // One iterator runs along with the grid and advances only when its button is met. For buttons
    // at row 0 col 1 and row 2 col 0, row 0 gives "." and then the first button, row 2 gives the
    // second button and then ".". An iterator out of step with the grid would leave the remaining
    // cells as ".".
    for (unsigned long row : rows) {
      std::vector<wxString> cells(1, L"row " + U(row));
      for (unsigned long column : columns) {
        if (button != page.buttons.end() &&
            button->first == std::make_pair(row, column)) {
          cells.push_back(sources->Cell(button->second));
          ++button;
        } else {
          cells.push_back(L".");
        }
      }
      grid.AddRow(std::move(cells));
    }
    buttons.Line(grid.Format(wxString()));
  }
  node.Line(L"page " + U(id) + L" " + Q(page.name) + L"  colour " +
            Q(page.colour));
  return node;
}

wxString McrPlatformName(const ModelNode& platform) {
  return L"platform " + NumberPart(platform, "id") + L" " +
         QuotedPart(platform, "name");
}

wxString FavouritesName(const ModelNode& favourites) {
  return L"network " + NumberPart(favourites, "network");
}

ModelNode McrPlatformNode(unsigned long id, const SourcePlatform& platform,
                          bool lines) {
  ModelNode node;
  node.Add("id", Key(id));
  node.Add("name", Name("name", platform.GetName()));
  node.Add("type", Name("type", platform.GetType()));
  const ModelNode& sources = node.Add(
      "sources", Sources(platform.GetSourceBegin(), platform.GetSourceEnd()));
  node.Element(McrPlatformName).Source("platform", "id");
  if (lines) {
    node.Line(L"platform " + U(id) + L" " + Q(platform.GetName()) + L"  type " +
              Q(platform.GetType()) + L"  " + SourceList(sources));
  }
  return node;
}

ModelNode FavouritesNode(const McrConfiguration& mcr, unsigned long network,
                         const McrConfiguration::FavouriteList& ids,
                         bool lines) {
  // One text serves both the line and the diff, for example 2 "News", 5 "Sport".
  wxString list;
  for (unsigned long id : ids) {
    if (!list.empty()) list += ", ";
    list += U(id) + L" " + Q(mcr.GetSourcePlatformName(static_cast<int>(id)));
  }
  if (list.empty()) list = "none";
  ModelNode node;
  node.Add("network", Key(network));
  // The value is the list of ids in its own order, so a reordering counts as a difference, while a
  // platform's new name changes only what is shown.
  node.Add("platforms", Numbers(ids.begin(), ids.end())
                            .Label("platforms")
                            .Shown(list)
                            .Source("favourites", nullptr));
  node.Element(FavouritesName).Source("network", "id");
  if (lines) node.Line(L"network " + U(network) + L"  " + list);
  return node;
}

// The second parameter is unused and so has no name; it is there because Build calls all three
// parts through one function type.
void Mcr(ModelNode* part, const Configuration&, bool lines) {
  const McrConfiguration& mcr = *McrConfiguration::Get();
  ModelNode& platforms = Area(part, "platform_sources", "platform sources");
  Counted(&platforms,
          Count(mcr.GetSourcePlatformBegin(), mcr.GetSourcePlatformEnd()),
          lines);
  Fill(&platforms, lines, [&mcr, lines](const ModelNode::Take& take) {
    for (McrConfiguration::SourcePlatformMap::const_iterator p =
             mcr.GetSourcePlatformBegin();
         p != mcr.GetSourcePlatformEnd(); ++p) {
      take(McrPlatformNode(p->first, p->second, lines));
    }
  });

  ModelNode& favourites =
      Area(part, "favourites", "favourites").Line("favourites");
  Fill(&favourites, lines, [&mcr, lines](const ModelNode::Take& take) {
    for (McrConfiguration::FavouritesMap::const_iterator f =
             mcr.GetFavouritesBegin();
         f != mcr.GetFavouritesEnd(); ++f) {
      take(FavouritesNode(mcr, f->first, f->second, lines));
    }
  });

  ModelNode& pages = Area(part, "pages", "pages").Line("pages");
  Fill(&pages, lines, [&mcr, lines](const ModelNode::Take& take) {
    // Lives in the maker, so that all pages of one walk share the texts. A local of Mcr would be
    // gone by the time show walks the area.
    SourceTexts sources;
    for (McrConfiguration::SourcePageMap::const_iterator p =
             mcr.GetSourcePageBegin();
         p != mcr.GetSourcePageEnd(); ++p) {
      take(PageNode(p->first, p->second, &sources, lines));
    }
  });
}

// --- chains -----------------------------------------------------------------

// The monitoring points as the chains format lists them, which is the order
// of kxRadioPlatform::GetMonitoring; attributes 0 and 1 name the numbers.
const std::vector<const FileFormat::Element*>& MonitorPoints() {
  // Built at the first call and kept. The path must name an element of the chains format, as what
  // Find returns is dereferenced directly.
  static const std::vector<const FileFormat::Element*> points =
      FileFormat::Children(
          FileFormat::CHAINS,
          *FileFormat::Find(FileFormat::CHAINS,
                            "txrouter/network/platform/monitoring"));
  return points;
}

// The node has a label but is not whole, so a diff goes into its members one by one. The members
// keep the slots even when the device is 0; only the text shortens that to "none".
ModelNode DcsNode(const kxRadioPlatform::dcs& dcs, const char* label,
                  const char* element, bool lines) {
  ModelNode node;
  node.Add("driver", Number("device", dcs.driver));
  node.Add("input", Number("input", dcs.input_slot));
  node.Add("trigger", Number("trigger", dcs.trigger_slot));
  node.Add("countdown", Number("countdown", dcs.countdown_slot));
  node.Add("ecd", Number("ecd", dcs.ecd_slot));
  node.Label(label).Source(element, nullptr);
  if (lines) {
    node.Line(wxString(label) + L"  " +
              (dcs.driver == 0
                   ? wxString("none")
                   : L"device " + U(dcs.driver) + L"  input " +
                         U(dcs.input_slot) + L"  trigger " +
                         U(dcs.trigger_slot) + L"  countdown " +
                         U(dcs.countdown_slot) + L"  ecd " + U(dcs.ecd_slot)));
  }
  return node;
}

ModelNode ShelfNode(const kxRadioPlatform::txshelf& shelf, const char* label,
                    const char* element, bool lines) {
  // Indexes driver and the GPI arrays of the shelf: 0 is revertive, 1 is command.
  static const char* const kGroups[2] = {"revertive", "command"};
  ModelNode node;
  node.Add("revertive_driver", Number("revertive device", shelf.driver[0]));
  // The members carry the local GPI as the base; the remote and forced ones appear only in the
  // text.
  node.Add("revertive_base", Number("revertive GPI base", shelf.local_gpi[0]));
  node.Add("command_driver", Number("command device", shelf.driver[1]));
  node.Add("command_base", Number("command GPI base", shelf.local_gpi[1]));
  node.Label(label).Source(element, nullptr);
  if (!lines) return node;
  wxString text;
  // A group whose device is 0 is skipped. With revertive device 3 on GPIs 10, 11 and 12, and no
  // command device, the text is "revertive device 3 GPIs 10/11/12".
  for (int group = 0; group < 2; ++group) {
    if (shelf.driver[group] == 0) continue;
    if (!text.empty()) text += "  ";
    text += wxString(kGroups[group]) + L" device " + U(shelf.driver[group]) +
            L" GPIs " + U(shelf.local_gpi[group]) + L"/" +
            U(shelf.remote_gpi[group]) + L"/" + U(shelf.forced_gpi[group]);
  }
  node.Line(wxString(label) + L"  " + (text.empty() ? wxString("none") : text));
  return node;
}

ModelNode BcdNode(const kxRadioPlatform::bcd_co& bcd, const char* label,
                  const char* element, bool lines) {
  ModelNode node;
  node.Add("revertive_driver",
           Number("revertive device", bcd.revertive_driver));
  node.Add("q_selected", Number("q_selected", bcd.q_selected_gpi));
  node.Add("command_driver", Number("command device", bcd.command_driver));
  node.Add("pref_q", Number("pref_q", bcd.prefer_q_gpi));
  node.Add("force_p", Number("force_p", bcd.force_p_gpi));
  node.Add("force_q", Number("force_q", bcd.force_q_gpi));
  node.Label(label).Source(element, nullptr);
  if (!lines) return node;
  // Each half appears only when its device is not 0, with two spaces between when both do; with
  // neither, the line says "none". The members above hold the numbers regardless.
  wxString text;
  if (bcd.revertive_driver != 0) {
    text += L"revertive device " + U(bcd.revertive_driver) + L" q_selected " +
            U(bcd.q_selected_gpi);
  }
  if (bcd.command_driver != 0) {
    if (!text.empty()) text += "  ";
    text += L"command device " + U(bcd.command_driver) + L" pref_q " +
            U(bcd.prefer_q_gpi) + L" force_p " + U(bcd.force_p_gpi) +
            L" force_q " + U(bcd.force_q_gpi);
  }
  node.Line(wxString(label) + L"  " + (text.empty() ? wxString("none") : text));
  return node;
}

ModelNode MonitoringNode(const kxRadioPlatform& platform, bool lines) {
  ModelNode node;
  wxString line;
  // The same i picks the point's description and the platform's values, so the two orders must
  // agree: a shifted list would put numbers under the wrong names. Each point needs at least two
  // attributes in the format.
  for (size_t i = 0; i < MonitorPoints().size(); ++i) {
    const FileFormat::Element& point = *MonitorPoints()[i];
    const char* first_name = point.attributes[0].name;
    const char* second_name = point.attributes[1].name;
    const unsigned long first = platform.GetMonitoring(i, true);
    const unsigned long second = platform.GetMonitoring(i, false);
    const wxString& driver = platform.GetMonitoringDriver(i);
    // The names come from the format's description and serve as shared keys, which Add finds by
    // address, so they must last as long as the program.
    ModelNode& watched = node.Add(
        point.name, ModelNode().Label(point.name).Source(point.name, nullptr));
    watched.Add(first_name, Number(first_name, first));
    watched.Add(second_name, Number(second_name, second));
    watched.Add("driver", Name("driver", driver));
    if (!lines || (first == 0 && second == 0 && driver.empty())) continue;
    if (!line.empty()) line += ", ";
    line += wxString(point.name) + L" " + U(first) + L"/" + U(second) + L" " +
            Q(driver);
  }
  node.Label("monitoring").Source("monitoring", nullptr);
  // With no point in use the node gets no line at all, rather than one that says "none".
  if (!line.empty()) node.Line(L"monitoring  " + line);
  return node;
}

wxString ChainPlatformName(const ModelNode& platform) {
  return L"platform " + NumberPart(platform, "id");
}

ModelNode ChainPlatformNode(unsigned long id, const kxRadioPlatform& platform,
                            bool lines) {
  ModelNode node;
  node.Add("id", Key(id));
  node.Add("alarm_p", Number("alarm P device", platform.GetAlarmDevice(true)));
  node.Add("alarm_q", Number("alarm Q device", platform.GetAlarmDevice(false)));
  node.Add("nws", Number("nws device", platform.GetNwsDevice()));
  node.Add("mr_selected",
           Number("main/reserve slot", platform.GetMainReserveSlot()));
  // Side P, then side Q: the key JSON shows, the label of each part and
  // the element it comes from.
  static const char* const kDcs[2][3] = {{"dcs_p", "dcs P", "dcs_p"},
                                         {"dcs_q", "dcs Q", "dcs_q"}};
  // Shelf and bcd both come from elements called p and q; the label is what tells the two apart in
  // a diff.
  static const char* const kShelf[2][3] = {{"tx_shelf_p", "shelf P", "p"},
                                           {"tx_shelf_q", "shelf Q", "q"}};
  static const char* const kBcd[2][3] = {{"bcd_p", "bcd P", "p"},
                                         {"bcd_q", "bcd Q", "q"}};
  // Index 0 is side P and 1 is side Q, so side == 0 passes true for P. Three loops instead of one
  // keep the pairs together among the members: dcs_p, dcs_q, tx_shelf_p, tx_shelf_q, bcd_p, bcd_q.
  for (int side = 0; side < 2; ++side) {
    node.Add(kDcs[side][0], DcsNode(platform.GetDcs(side == 0), kDcs[side][1],
                                    kDcs[side][2], lines));
  }
  for (int side = 0; side < 2; ++side) {
    node.Add(kShelf[side][0],
             ShelfNode(platform.GetTxShelf(side == 0), kShelf[side][1],
                       kShelf[side][2], lines));
  }
  for (int side = 0; side < 2; ++side) {
    node.Add(kBcd[side][0], BcdNode(platform.GetBCD(side == 0), kBcd[side][1],
                                    kBcd[side][2], lines));
  }
  node.Add("monitoring", MonitoringNode(platform, lines));
  node.Element(ChainPlatformName).Source("platform", "id");
  if (lines) {
    node.Line(L"platform " + U(id) + L"  alarm P device " +
              U(platform.GetAlarmDevice(true)) + L", Q device " +
              U(platform.GetAlarmDevice(false)) + L"  main/reserve slot " +
              U(platform.GetMainReserveSlot()) + L"  nws device " +
              U(platform.GetNwsDevice()));
  }
  return node;
}

wxString RadioNetworkName(const ModelNode& network) {
  return L"radio network " + NumberPart(network, "id") + L" " +
         QuotedPart(network, "label");
}

ModelNode RadioNetworkNode(unsigned long id, const kxRadioNetwork& network,
                           bool lines) {
  ModelNode node;
  node.Add("id", Key(id));
  node.Add("label", Name("label", network.GetLabel()));
  node.Add("split", Flag("split", network.IsSplit()));
  ModelNode& platforms = node.Add("platforms", ModelNode(ModelNode::ARRAY));
  for (kxRadioNetwork::PlatformMap::const_iterator p =
           network.GetPlatformsBegin();
       p != network.GetPlatformsEnd(); ++p) {
    platforms.Append(ChainPlatformNode(p->first, *p->second, lines));
  }
  node.Element(RadioNetworkName).Source("network", "id");
  if (lines) {
    node.Line(L"radio network " + U(id) + L" " + Q(network.GetLabel()) +
              (network.IsSplit() ? "  split" : ""));
  }
  return node;
}

void Chains(ModelNode* part, const Configuration&, bool lines) {
  const TxChainConfiguration& chains = *TxChainConfiguration::Get();
  // No line is set here, so the text has no heading for the area and its networks print at the
  // level of the area itself.
  ModelNode& networks = Area(part, "networks", "radio networks");
  Fill(&networks, lines, [&chains, lines](const ModelNode::Take& take) {
    for (TxChainConfiguration::RadioNetworkMap::const_iterator n =
             chains.GetRadioNetworksBegin();
         n != chains.GetRadioNetworksEnd(); ++n) {
      take(RadioNetworkNode(n->first, *n->second, lines));
    }
  });
}

}  // namespace

ModelNode ModelTree::Build(unsigned long number, const Files& files,
                           const Configuration* palette, bool lines) {
  ModelNode root;
  // Has no label, so the numbers of two configurations being compared do not count as a
  // difference.
  root.Add("configuration", ModelNode::Number(number))
      .Line(L"configuration " + U(number));
  // Indexed by FileKind, so the functions must stand in the order of that enum. A further kind
  // without a function here would leave a null pointer in the table.
  void (*const parts[kFileKinds])(ModelNode*, const Configuration&, bool) = {
      Switching, Mcr, Chains};
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const char* name = ConfigDirectory::KindName(static_cast<FileKind>(kind));
    // part is good for this turn only, as the next Add to root may move it. The makers that areas
    // keep refer to the configurations and not to part, so such a move does not hurt them.
    ModelNode& part = root.Add(name, ModelNode());
    part.Line(wxString(name) + L"  " + files.path[kind] +
              (files.present[kind] ? "" : "  (no such file)"));
    part.Add("file", ModelNode::String(files.path[kind]));
    part.Add("present", Flag("file", files.present[kind]))
        .Shown(files.present[kind] ? "present" : "missing");
    // For a missing file the part ends with its path and the flag; nothing is read from the
    // configuration.
    if (files.present[kind]) {
      // Without a palette the sources take the colours of the loaded configuration.
      parts[kind](&part, palette ? *palette : *Configuration::Get(), lines);
    }
  }
  return root;
}

}  // namespace kxtool
