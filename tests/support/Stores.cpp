/*
 * Gives the three stores one shape, a row of names and function pointers, so that tests can run
 * the same steps on each.
 */
#include "Stores.h"

#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/TxChainConfiguration.h"

// Row order matters: callers pick stores by index, 0 for switching and 2 for chains. The lambdas
// capture nothing, which lets them convert to plain function pointers, and call Get() only when
// run, so building the table touches no store.
const Store kStores[3] = {
    {"Switching", "kxziziziro_", "kxziziziro_001.xml", false,
     [](unsigned long n) {
       return Configuration::Get()->DownloadConfiguration(n);
     },
     [](unsigned long n) { return Configuration::Get()->LoadConfiguration(n); },
     [] { Configuration::Get()->Clear(); },
     [] { return FactsOf(*Configuration::Get()); }},
    {"Mcr", "kxziziziro_mcr_", "kxziziziro_mcr_001.xml", false,
     [](unsigned long n) {
       return McrConfiguration::Get()->DownloadConfiguration(n);
     },
     [](unsigned long n) {
       return McrConfiguration::Get()->LoadConfiguration(n);
     },
     [] { McrConfiguration::Get()->Clear(); },
     [] { return FactsOf(*McrConfiguration::Get()); }},
    {"Chains", "kxziziziro_chains_", "kxziziziro_chains_001.xml", true,
     [](unsigned long n) {
       return TxChainConfiguration::Get()->DownloadConfiguration(n);
     },
     [](unsigned long n) {
       return TxChainConfiguration::Get()->LoadConfiguration(n);
     },
     [] { TxChainConfiguration::Get()->Clear(); },
     [] { return FactsOf(*TxChainConfiguration::Get()); }},
};
