// The MCR panel loader: the input is the local MCR file of configuration 1,
// loaded against the sample switching configuration. After the load the
// whole store is walked and every query called, checking that it holds only
// sources and networks of the switching configuration, favourites only of
// loaded platform sources, and the same whether or not an observer listens.
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "FuzzSupport.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "switching/SourcePlatform.h"

using kxzfuzz::Note;

namespace {

const wxString kFile = "kxziziziro_mcr_001.xml";

std::string Walk(McrConfiguration* mcr) {
  // This is loaded once in LLVMFuzzerInitialize and not changed by the runs, so the ids held by
  // the panel store can be looked up in it.
  const Configuration* switching = Configuration::Get();
  std::string out;
  for (McrConfiguration::SourcePlatformMap::iterator p =
           mcr->GetSourcePlatformBegin();
       p != mcr->GetSourcePlatformEnd(); ++p) {
    const SourcePlatform& platform = p->second;
    KXZ_FUZZ_CHECK(platform.GetId() == p->first, platform.GetName());
    KXZ_FUZZ_CHECK(
        mcr->FindSourcePlatform(static_cast<unsigned int>(p->first)) == p, "");
    // The name lookup takes an int, so an id above 2147483647 goes in as a negative number,
    // 4294967295 as -1 for instance, and must still find its platform.
    KXZ_FUZZ_CHECK(mcr->GetSourcePlatformName(static_cast<int>(p->first)) ==
                       platform.GetName(),
                   platform.GetName());
    Note(&out, wxString::Format("platform %lu \"%s\" \"%s\"", p->first,
                                platform.GetName(), platform.GetType()));
    for (SourcePlatform::SourceMap::const_iterator s =
             platform.GetSourceBegin();
         s != platform.GetSourceEnd(); ++s) {
      KXZ_FUZZ_CHECK(switching->FindSource(static_cast<unsigned int>(
                         s->second)) != switching->GetSourcesEnd(),
                     wxString::Format("source %lu", s->second));
      KXZ_FUZZ_CHECK(platform.GetSource(s->first) == s, s->first);
      Note(&out, wxString::Format("  %s -> %lu", s->first, s->second));
    }
  }
  // As an unsigned int, -1 is 4294967295. The name must be empty only when no platform has that
  // id; when one has it, the loop above has already checked its name.
  if (mcr->FindSourcePlatform(4294967295u) == mcr->GetSourcePlatformEnd()) {
    KXZ_FUZZ_CHECK(mcr->GetSourcePlatformName(-1).empty(), "");
  }

  for (McrConfiguration::FavouritesMap::iterator f = mcr->GetFavouritesBegin();
       f != mcr->GetFavouritesEnd(); ++f) {
    KXZ_FUZZ_CHECK(
        switching->FindNetwork(f->first) != switching->GetNetworksEnd(),
        wxString::Format("network %lu", f->first));
    KXZ_FUZZ_CHECK(mcr->FindFavourites(f->first) == f, "");
    wxString list;
    for (unsigned long id : f->second) {
      // Favourites are ids of source platforms, so they are searched for in this store and not in
      // the switching configuration.
      KXZ_FUZZ_CHECK(mcr->FindSourcePlatform(static_cast<unsigned int>(id)) !=
                         mcr->GetSourcePlatformEnd(),
                     wxString::Format("favourite %lu", id));
      list << wxString::Format(" %lu", id);
    }
    Note(&out, wxString::Format("favourites %lu:", f->first) + list);
  }

  for (McrConfiguration::SourcePageMap::iterator p = mcr->GetSourcePageBegin();
       p != mcr->GetSourcePageEnd(); ++p) {
    KXZ_FUZZ_CHECK(mcr->FindSourcePage(p->first) == p, "");
    Note(&out, wxString::Format("page %lu \"%s\" \"%s\"", p->first,
                                p->second.name, p->second.colour));
    for (const SourcePage::ButtonMap::value_type& b : p->second.buttons) {
      Note(&out, wxString::Format("  %lu,%lu -> %lu", b.first.first,
                                  b.first.second, b.second));
    }
  }
  return out;
}

// The three maps tested are the ones Walk reads, so a store that passes gives an empty
// fingerprint.
void CheckEmpty(McrConfiguration* mcr) {
  KXZ_FUZZ_CHECK(mcr->GetSourcePlatformBegin() == mcr->GetSourcePlatformEnd(),
                 "");
  KXZ_FUZZ_CHECK(mcr->GetFavouritesBegin() == mcr->GetFavouritesEnd(), "");
  KXZ_FUZZ_CHECK(mcr->GetSourcePageBegin() == mcr->GetSourcePageEnd(), "");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kxzfuzz::Initialize();
  kxzfuzz::CopySample("kxziziziro_001.xml");
  // The checks in Walk need something to match. If the sample had no network, no input could get
  // favourites past them, so the run stops at once instead of testing less than it seems to.
  if (!Configuration::Get()->LoadConfiguration(1) ||
      Configuration::Get()->GetNumberOfNetworks() == 0) {
    kxzfuzz::Fail("the sample switching configuration did not load");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString path = kxzfuzz::WriteLocal(kFile, data, size);
  McrConfiguration* mcr = McrConfiguration::Get();

  const bool loaded = mcr->LoadConfiguration(1);
  // A load that fails must not leave behind the parts it had already read.
  if (!loaded) CheckEmpty(mcr);
  const std::string quiet = Walk(mcr);

  // No Clear comes before this second load, so it runs on the store the first one filled and must
  // still end with the same content; entries left over or added twice would show as a difference
  // from quiet.
  kxzfuzz::CheckObservedLoad(
      path, loaded, quiet, [&] { return mcr->LoadConfiguration(1); },
      [&] { return Walk(mcr); });
  // The store is left empty for the next input, which starts without a reset.
  mcr->Clear();
  CheckEmpty(mcr);
  return 0;
}
