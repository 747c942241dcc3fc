/*
 * Flattens a configuration store into a sorted set of text lines, walking its maps from the outer
 * keys inwards and putting the path walked so far in front of each line. Paths keep equal values
 * under different parents apart, so two loads can be compared with plain set operations, which
 * Missing does. The stores are only read, through their const iterators and getters, and nothing
 * in the result points back into them. A line groups several values, so one changed value makes
 * the whole line a different fact.
 */
#include "ModelFacts.h"

#include <stdint.h>

#include <wx/string.h>

#include "common/IdList.h"
#include "mcr/McrConfiguration.h"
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

namespace {

// Stores the fact as UTF-8, so names outside ASCII compare the same whatever the current locale
// is. A fact added twice is held once.
void Add(Facts* facts, const wxString& fact) {
  facts->insert(std::string(fact.utf8_str()));
}

// Shared by workstations, the crash platform and the MCR platforms. The caller's path must be
// unique within the set, or the facts of two platforms would merge. A platform without sources
// still gives its first line.
void AddSourcePlatform(Facts* facts, const wxString& path,
                       const SourcePlatform& platform) {
  Add(facts,
      wxString::Format("%s id=%lu name=%s type=%s", path, platform.GetId(),
                       platform.GetName(), platform.GetType()));
  for (SourcePlatform::SourceMap::const_iterator s = platform.GetSourceBegin();
       s != platform.GetSourceEnd(); ++s) {
    Add(facts,
        wxString::Format("%s source %s -> %lu", path, s->first, s->second));
  }
}

wxString SideName(bool side) { return side ? "P" : "Q"; }

}  // namespace

// Besides the tree of networks, this writes the store's separate indexes (switch lookup, master
// workstations), so an index that disagrees with the tree shows up as a difference.
Facts FactsOf(const Configuration& config) {
  Facts facts;
  for (Configuration::NetworkMap::const_iterator n = config.GetNetworksBegin();
       n != config.GetNetworksEnd(); ++n) {
    const Network* network = n->second;
    const wxString path = wxString::Format("network %lu", n->first);
    Add(&facts, wxString::Format("%s name=%s ro=%d button=%u mvp=%d pin=%s",
                                 path, network->GetName(),
                                 network->IsReadOnly(), network->GetButtonId(),
                                 network->ShowOnMvp(), network->GetPin()));
    for (Network::PlatformMap::const_iterator p = network->GetPlatformsBegin();
         p != network->GetPlatformsEnd(); ++p) {
      // The path takes the map's key, not the position the platform holds itself, so it tells
      // where the network filed the platform.
      const wxString at = wxString::Format("%s platform %lu", path, p->first);
      Add(&facts, wxString::Format("%s name=%s type=%s", at,
                                   p->second->GetName(), p->second->GetType()));
      for (Platform::SwitchMap::const_iterator s = p->second->GetSwitchBegin();
           s != p->second->GetSwitchEnd(); ++s) {
        Add(&facts, wxString::Format("%s switch %s slot=%u sustaining=%d", at,
                                     s->first, s->second->GetSlot(),
                                     s->second->GetSustainingSource()));
      }
    }
    for (Network::GroupMap::const_iterator g = network->GetGroupsBegin();
         g != network->GetGroupsEnd(); ++g) {
      // Members are written as their positions in ascending order, so the order in which they
      // joined the group makes no difference: members at 5 and 2 give the same fact as members at
      // 2 and 5.
      std::set<unsigned long> positions;
      for (const Platform* member : g->second.platforms) {
        positions.insert(member->GetPosition());
      }
      Add(&facts,
          wxString::Format("%s group %s panel=%s platforms=%s", path, g->first,
                           g->second.panel, kxz::IdList::Write(positions)));
    }
  }
  // Each lookup entry is followed from its switch back up to the platform and network, so the fact
  // says where the key leads and not only that it exists. The switch must have both parents, as
  // neither pointer is checked. Key 12 may give "lookup 12 -> network 1 platform 2 switch A".
  for (Configuration::SwitchMap::const_iterator s = config.GetSwitchesBegin();
       s != config.GetSwitchesEnd(); ++s) {
    const Platform* platform = s->second->GetPlatform();
    Add(&facts,
        wxString::Format("lookup %lu -> network %lu platform %u "
                         "switch %s",
                         s->first, platform->GetNetwork()->GetId(),
                         platform->GetPosition(), s->second->GetName()));
  }
  for (Configuration::SourceMap::const_iterator s = config.GetSourcesBegin();
       s != config.GetSourcesEnd(); ++s) {
    const Source& source = s->second;
    const wxString path = wxString::Format("source %lu", s->first);
    // Copied into an ordered set because that is the form handed to IdList::Write, here as for the
    // group positions.
    const std::set<unsigned long> excluded(source.GetExcludedBegin(),
                                           source.GetExcludedEnd());
    // The colour is asked for by int while the key is an unsigned long, which has 64 bits on some
    // platforms. Going through uint32_t keeps the low 32 bits on all of them, so key 4294967295
    // becomes -1 everywhere.
    const int index = static_cast<int>(static_cast<uint32_t>(s->first));
    Add(&facts, wxString::Format("%s name=%s class=%s colour=%s excluded=%s",
                                 path, source.GetName(), source.GetClass(),
                                 config.GetSourceColour(index),
                                 kxz::IdList::Write(excluded)));
    for (Source::MonitorMap::const_iterator m = source.GetMonitorsBegin();
         m != source.GetMonitorsEnd(); ++m) {
      Add(&facts,
          wxString::Format("%s monitor %s -> %lu", path, m->first, m->second));
    }
  }
  for (Configuration::WorkstationMap::const_iterator w =
           config.GetWorkstationsBegin();
       w != config.GetWorkstationsEnd(); ++w) {
    const Workstation* station = w->second;
    const wxString path = wxString::Format("workstation %lu", w->first);
    Add(&facts,
        wxString::Format("%s remote=%d networks=%s", path, station->IsRemote(),
                         station->GetNetworkString()));
    for (Workstation::SourcePlatformMap::const_iterator p =
             station->GetSourcePlatformBegin();
         p != station->GetSourcePlatformEnd(); ++p) {
      // The map's key is part of the path, as one workstation can hold several source platforms
      // and their lines would otherwise collide.
      AddSourcePlatform(&facts, path + " type " + p->first, *p->second);
    }
  }
  // Written from the master set itself, so an id listed there is a fact even when no workstation
  // has it.
  for (Configuration::MasterSet::const_iterator m =
           config.GetMasterWorkstationsBegin();
       m != config.GetMasterWorkstationsEnd(); ++m) {
    Add(&facts, wxString::Format("master %lu", *m));
  }
  // A null pointer means there is no crash platform, and then no fact mentions one.
  if (const SourcePlatform* crash = config.GetCrashPlatform()) {
    AddSourcePlatform(&facts, "crash platform", *crash);
  }
  return facts;
}

Facts FactsOf(const McrConfiguration& mcr) {
  Facts facts;
  for (McrConfiguration::SourcePlatformMap::const_iterator p =
           mcr.GetSourcePlatformBegin();
       p != mcr.GetSourcePlatformEnd(); ++p) {
    AddSourcePlatform(&facts, wxString::Format("platform %lu", p->first),
                      p->second);
  }
  // A list grows element by element: its entries are facts by position.
  for (McrConfiguration::FavouritesMap::const_iterator f =
           mcr.GetFavouritesBegin();
       f != mcr.GetFavouritesEnd(); ++f) {
    // This line alone stands for the list, so an empty list still differs from an absent one. Key
    // 3 with 7 and 9 gives "favourites 3", "favourites 3 #0 7" and "favourites 3 #1 9"; a list of
    // just 7 is a subset of that, while 9 and 7 in the other order is not.
    Add(&facts, wxString::Format("favourites %lu", f->first));
    for (size_t i = 0; i < f->second.size(); ++i) {
      Add(&facts, wxString::Format("favourites %lu #%zu %lu", f->first, i,
                                   f->second[i]));
    }
  }
  for (McrConfiguration::SourcePageMap::const_iterator p =
           mcr.GetSourcePageBegin();
       p != mcr.GetSourcePageEnd(); ++p) {
    const wxString path = wxString::Format("page %lu", p->first);
    Add(&facts, wxString::Format("%s name=%s colour=%s", path, p->second.name,
                                 p->second.colour));
    // A button's key is a pair, and both halves go into the fact: key (2, 3) with value 40 on page
    // 1 gives "page 1 button 2,3 -> 40".
    for (const SourcePage::ButtonMap::value_type& b : p->second.buttons) {
      Add(&facts, wxString::Format("%s button %lu,%lu -> %lu", path,
                                   b.first.first, b.first.second, b.second));
    }
  }
  return facts;
}

// Every platform gives the same number of facts, whatever it was loaded with, because values are
// written without asking whether they were set. A platform that lacks a part therefore differs by
// value and not by a missing line.
Facts FactsOf(const TxChainConfiguration& chains) {
  Facts facts;
  for (TxChainConfiguration::RadioNetworkMap::const_iterator n =
           chains.GetRadioNetworksBegin();
       n != chains.GetRadioNetworksEnd(); ++n) {
    const wxString path = wxString::Format("network %lu", n->first);
    Add(&facts, wxString::Format("%s label=%s split=%d", path,
                                 n->second->GetLabel(), n->second->IsSplit()));
    for (kxRadioNetwork::PlatformMap::const_iterator p =
             n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      const kxRadioPlatform* platform = p->second;
      const wxString at = wxString::Format("%s platform %lu", path, p->first);
      Add(&facts, wxString::Format("%s alarm=%lu,%lu nws=%lu mr_slot=%lu", at,
                                   platform->GetAlarmDevice(true),
                                   platform->GetAlarmDevice(false),
                                   platform->GetNwsDevice(),
                                   platform->GetMainReserveSlot()));
      // The getters take the side as a bool, true being the one written as P. Both sides are
      // always written, P first, though the set sorts the lines anyway.
      for (bool side : {true, false}) {
        const wxString part = at + " " + SideName(side);
        const kxRadioPlatform::dcs& dcs = platform->GetDcs(side);
        Add(&facts,
            wxString::Format("%s dcs driver=%lu slots=%lu,%lu,%lu,%lu", part,
                             dcs.driver, dcs.input_slot, dcs.trigger_slot,
                             dcs.countdown_slot, dcs.ecd_slot));
        const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(side);
        // A side has two shelf groups, and index 0 or 1 picks the matching entry in each of the
        // four arrays.
        for (int group = 0; group < 2; ++group) {
          Add(&facts, wxString::Format(
                          "%s shelf %d driver=%lu gpis=%lu,%lu,%lu", part,
                          group, shelf.driver[group], shelf.local_gpi[group],
                          shelf.remote_gpi[group], shelf.forced_gpi[group]));
        }
        const kxRadioPlatform::bcd_co& bcd = platform->GetBCD(side);
        Add(&facts,
            wxString::Format("%s bcd drivers=%lu,%lu gpis=%lu,%lu,%lu,%lu",
                             part, bcd.revertive_driver, bcd.command_driver,
                             bcd.prefer_q_gpi, bcd.q_selected_gpi,
                             bcd.force_p_gpi, bcd.force_q_gpi));
      }
      // One row for each monitoring point, so that a single loop writes them all in one form. The
      // first number is the P side's (true) and the second the Q side's; swapping them in a row
      // would go unnoticed when two loads are compared, since both would be swapped alike.
      const struct {
        const char* name;
        const wxString& driver;
        unsigned long first, second;
      } points[] = {
          {"router", platform->GetMonRouterDriver(),
           platform->GetMonRouter(true), platform->GetMonRouter(false)},
          {"pre", platform->GetMonPreDriver(), platform->GetMonPre(true),
           platform->GetMonPre(false)},
          {"dist", platform->GetMonDistDriver(), platform->GetMonDist(true),
           platform->GetMonDist(false)},
          {"post", platform->GetMonPostDriver(), platform->GetMonPost(true),
           platform->GetMonPost(false)},
          {"tx_shelf", platform->GetMonTxShelfDriver(),
           platform->GetMonTxShelf(true), platform->GetMonTxShelf(false)},
          {"coder", platform->GetMonCoderDriver(), platform->GetMonCoder(true),
           platform->GetMonCoder(false)},
          {"decoder", platform->GetMonDecoderDriver(),
           platform->GetMonDecoder(true), platform->GetMonDecoder(false)},
          {"check", platform->GetMonCheckDriver(), platform->GetMonCheck(true),
           platform->GetMonCheck(false)},
      };
      for (const auto& point : points) {
        Add(&facts,
            wxString::Format("%s monitor %s driver=%s %lu,%lu", at, point.name,
                             point.driver, point.first, point.second));
      }
    }
  }
  return facts;
}

// Works in one direction only: for a = {x, y} and b = {y, z} it returns x and says nothing of z.
// To show that two models are equal, call it both ways. Lines come out in sorted order, each ended
// by a newline.
std::string Missing(const Facts& a, const Facts& b) {
  std::string missing;
  for (const std::string& fact : a) {
    if (b.count(fact) == 0) missing += fact + "\n";
  }
  return missing;
}
