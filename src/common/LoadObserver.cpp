#include "common/LoadObserver.h"

namespace {
LoadObserver* g_observer = nullptr;
}

LoadObserver::~LoadObserver() {}

LoadObserver* LoadObserver::Install(LoadObserver* observer) {
  LoadObserver* previous = g_observer;
  g_observer = observer;
  return previous;
}

LoadObserver* LoadObserver::Installed() { return g_observer; }
