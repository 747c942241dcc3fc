// A store's content as a set of facts, for comparing whole loads. A fact is
// one line that names a thing by its full path of keys and gives the values
// it holds itself ("network 1 platform 2 name=North type=FM"); what it holds
// beneath it are facts of their own. So one model holds part of another
// exactly when its facts are a subset of the other's.
#ifndef KXZ_TESTS_MODELFACTS_H
#define KXZ_TESTS_MODELFACTS_H

#include <set>
#include <string>

class Configuration;
class McrConfiguration;
class TxChainConfiguration;

typedef std::set<std::string> Facts;

Facts FactsOf(const Configuration& switching);
Facts FactsOf(const McrConfiguration& mcr);
Facts FactsOf(const TxChainConfiguration& chains);

// The facts of a that b lacks, one per line; empty when a is a subset of b.
std::string Missing(const Facts& a, const Facts& b);

#endif  // KXZ_TESTS_MODELFACTS_H
