/// \file
/// The transmission-chain configuration: the radio networks and platforms of
/// the chains file "kxziziziro_chains_NNN.xml" of a configuration number.
#ifndef KXZ_TXCHAIN_TXCHAINCONFIGURATION_H
#define KXZ_TXCHAIN_TXCHAINCONFIGURATION_H

#include <map>

#include "common/Export.h"

class kxRadioNetwork;

/// The single instance owns its networks; they stay valid until the next
/// Clear or DownloadConfiguration, and are destroyed when the library is
/// unloaded. Only the first Get() is safe against concurrent callers; use
/// everything else from the application's thread.
class KXZ_API TxChainConfiguration {
 public:
  /// Network id -> owned network, ascending.
  typedef std::map<unsigned long, kxRadioNetwork*> RadioNetworkMap;

  /// The single instance, built empty on the first call.
  static TxChainConfiguration* Get();

  /// Empties the model, then copies the file of the number from the
  /// configuration share into the local configuration directory; true when
  /// the copy succeeded. Loads nothing.
  bool DownloadConfiguration(unsigned long number);
  /// Adds the networks of the local file to those already held; of two
  /// networks with one id the first stays. False, with nothing changed, when
  /// the file cannot be read or parsed or has no root element; true otherwise,
  /// also when it holds no network. A load that runs out of memory lets
  /// std::bad_alloc through and leaves the networks as they were.
  bool LoadConfiguration(unsigned long number);
  /// Destroys every network, ascending.
  void Clear();

  /** @{ */
  /// As iterator and as const_iterator, so a caller may hold either kind.
  RadioNetworkMap::iterator GetRadioNetworksBegin();
  RadioNetworkMap::const_iterator GetRadioNetworksBegin() const;
  RadioNetworkMap::iterator GetRadioNetworksEnd();
  RadioNetworkMap::const_iterator GetRadioNetworksEnd() const;
  /** @} */
  /** @{ */
  /// GetRadioNetworksEnd() when no network has the id.
  RadioNetworkMap::iterator FindRadioNetwork(unsigned long id);
  RadioNetworkMap::const_iterator FindRadioNetwork(unsigned long id) const;
  /** @} */

 private:
  TxChainConfiguration();
  ~TxChainConfiguration();
  TxChainConfiguration(const TxChainConfiguration&) = delete;
  TxChainConfiguration& operator=(const TxChainConfiguration&) = delete;

  RadioNetworkMap networks_;
};

#endif  // KXZ_TXCHAIN_TXCHAINCONFIGURATION_H
