#include "common/LoadObserver.h"

namespace {
LoadObserver* g_observer = nullptr;
}

LoadObserver::~LoadObserver() {}

const char* LoadObserver::ReasonName(Reason reason) {
  switch (reason) {
    case NOT_A_NUMBER: return "NOT_A_NUMBER";
    case ZERO: return "ZERO";
    case DUPLICATE: return "DUPLICATE";
    case DUPLICATE_SECTION: return "DUPLICATE_SECTION";
    case UNKNOWN_ELEMENT: return "UNKNOWN_ELEMENT";
    case UNKNOWN_ATTRIBUTE: return "UNKNOWN_ATTRIBUTE";
    case UNKNOWN_REFERENCE: return "UNKNOWN_REFERENCE";
    case LIST_ITEM_NOT_A_NUMBER: return "LIST_ITEM_NOT_A_NUMBER";
    case LIST_ITEM_BAD_LAST: return "LIST_ITEM_BAD_LAST";
    case LIST_RANGE_REVERSED: return "LIST_RANGE_REVERSED";
    case LIST_RANGE_TOO_WIDE: return "LIST_RANGE_TOO_WIDE";
    case INDEX_TAKEN: return "INDEX_TAKEN";
    case NESTED_TOO_DEEP: return "NESTED_TOO_DEEP";
  }
  return "?";
}

LoadObserver* LoadObserver::Install(LoadObserver* observer) {
  LoadObserver* previous = g_observer;
  g_observer = observer;
  return previous;
}

LoadObserver* LoadObserver::Installed() { return g_observer; }
