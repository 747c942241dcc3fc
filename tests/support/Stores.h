// The three configuration stores, as the tests that treat them alike see
// them: the switching, MCR and chains configurations of the library.
#ifndef KXZ_TESTS_STORES_H
#define KXZ_TESTS_STORES_H

#include "ModelFacts.h"

struct Store {
  const char* name;    // "Switching", "Mcr", "Chains"
  const char* prefix;  // of the file name, as "kxziziziro_mcr_"
  const char* file;    // of configuration 1, as in examples/share
  // Whether a load adds to what the store holds; the others replace it.
  bool adds;
  bool (*download)(unsigned long number);
  bool (*load)(unsigned long number);
  void (*clear)();
  Facts (*facts)();
};

extern const Store kStores[3];

#endif  // KXZ_TESTS_STORES_H
