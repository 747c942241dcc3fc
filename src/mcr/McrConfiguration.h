/// \file
/// The MCR panel configuration: the platform sources offered on the panel,
/// the favourite platform sources of each network, and pages of source
/// buttons, read from "kxziziziro_mcr_<n>.xml".
#ifndef KXZ_MCR_MCRCONFIGURATION_H
#define KXZ_MCR_MCRCONFIGURATION_H

#include <map>
#include <vector>

#include <wx/string.h>

#include "common/Export.h"
#include "mcr/SourcePage.h"
#include "switching/SourcePlatform.h"

class wxXmlNode;

/// The process-wide store of the panel configuration; it owns everything it
/// holds. A load accepts only the sources and networks that the switching
/// configuration (Configuration::Get()) holds at that moment, so load that one
/// first; afterwards nothing here points into it, and reloading or clearing it
/// leaves this store as it is. Iterators and the objects they give stay valid
/// until the next Clear, download or load. Use from one thread; only the first
/// Get() is safe against concurrent callers.
class KXZ_API McrConfiguration {
 public:
  /// Platform id -> platform source, held by value.
  typedef std::map<unsigned long, SourcePlatform> SourcePlatformMap;
  /// Platform ids in file order; an id may occur more than once.
  typedef std::vector<unsigned long> FavouriteList;
  /// Network id -> its favourite platform sources.
  typedef std::map<unsigned long, FavouriteList> FavouritesMap;
  /// Page id -> page, held by value.
  typedef std::map<unsigned long, SourcePage> SourcePageMap;

  /// The single instance, built empty on the first call.
  static McrConfiguration* Get();

  /// An empty store; the application uses Get()'s.
  McrConfiguration();
  /** @{ */
  /// Not copyable.
  McrConfiguration(const McrConfiguration&) = delete;
  McrConfiguration& operator=(const McrConfiguration&) = delete;
  /** @} */

  /// Both empty the store first, so a failure leaves it empty. The download
  /// only fetches the file, the load only reads the local copy.
  bool DownloadConfiguration(unsigned long number);
  /// False when the local copy is not an XML document with a root element;
  /// elements it cannot use are skipped, and the load is still true. A load
  /// that runs out of memory lets std::bad_alloc through, the store empty.
  bool LoadConfiguration(unsigned long number);
  /// Empties the store.
  void Clear();

  // Each map comes as iterator and as const_iterator, so a caller may hold
  // either kind.
  /** @{ */
  /// The platform sources, ascending id.
  SourcePlatformMap::iterator GetSourcePlatformBegin();
  SourcePlatformMap::const_iterator GetSourcePlatformBegin() const;
  SourcePlatformMap::iterator GetSourcePlatformEnd();
  SourcePlatformMap::const_iterator GetSourcePlatformEnd() const;
  /** @} */
  /** @{ */
  /// GetSourcePlatformEnd() when no platform source has the id.
  SourcePlatformMap::iterator FindSourcePlatform(unsigned int id);
  SourcePlatformMap::const_iterator FindSourcePlatform(unsigned int id) const;
  /** @} */
  /// The id is taken as unsigned 32-bit (-1 is 4294967295); "" when absent.
  wxString GetSourcePlatformName(int id) const;

  /** @{ */
  /// The favourites, ascending network id.
  FavouritesMap::iterator GetFavouritesBegin();
  FavouritesMap::const_iterator GetFavouritesBegin() const;
  FavouritesMap::iterator GetFavouritesEnd();
  FavouritesMap::const_iterator GetFavouritesEnd() const;
  /** @} */
  /** @{ */
  /// GetFavouritesEnd() when the network has no favourites entry.
  FavouritesMap::iterator FindFavourites(unsigned long network);
  FavouritesMap::const_iterator FindFavourites(unsigned long network) const;
  /** @} */

  /** @{ */
  /// The pages, ascending id.
  SourcePageMap::iterator GetSourcePageBegin();
  SourcePageMap::const_iterator GetSourcePageBegin() const;
  SourcePageMap::iterator GetSourcePageEnd();
  SourcePageMap::const_iterator GetSourcePageEnd() const;
  /** @} */
  /** @{ */
  /// GetSourcePageEnd() when no page has the id.
  SourcePageMap::iterator FindSourcePage(unsigned long id);
  SourcePageMap::const_iterator FindSourcePage(unsigned long id) const;
  /** @} */

  /// The section loaders that LoadConfiguration calls, in this order; each
  /// only adds to the store and passes over what it cannot use, telling the
  /// load observer.
  void LoadPlatformSources(wxXmlNode* section);
  /// One "platform" element; the first platform of an id wins.
  void LoadPlatformSource(wxXmlNode* platform);
  /// The "favourites" section.
  void LoadFavourites(wxXmlNode* section);
  /// A later "page" of an id already loaded replaces the page's name and
  /// colour and adds its buttons to the cells still free.
  void LoadPages(wxXmlNode* section);

 private:
  // Declared in this order so that destruction releases the pages first and
  // the platform sources last.
  SourcePlatformMap platforms_;
  FavouritesMap favourites_;
  SourcePageMap pages_;
};

#endif  // KXZ_MCR_MCRCONFIGURATION_H
