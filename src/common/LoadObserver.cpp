/*
 * Holds the one process-wide observer pointer and puts skip reasons and download failures into
 * text. Install swaps the pointer and Installed hands it out; the two text functions depend only
 * on their argument. The optional callbacks do nothing here, so a derived observer overrides just
 * those it needs.
 */
#include "common/LoadObserver.h"

#include <cstring>

namespace {
// A plain pointer without a lock, and never deleted here: the observer must outlive its
// installation.
LoadObserver* g_observer = nullptr;
}

LoadObserver::~LoadObserver() {}

void LoadObserver::OnDownloadFailed(const DownloadFailure&) {}

void LoadObserver::OnLoaded(const wxString&, wxXmlDocument*) {}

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
  // Reached only by a value that is none of the enumerators, as every case above returns.
  return "?";
}

wxString LoadObserver::Describe(const DownloadFailure& failure) {
  wxString text;
  switch (failure.reason) {
    case MASTER_MISSING:
      text = "the master copy " + failure.path + " is missing";
      break;
    case SHARE_UNREADABLE:
      text = "the configuration share cannot be read at " + failure.path;
      break;
    case LOCAL_DIR_MISSING:
      text = "the local directory " + failure.path + " does not exist";
      break;
    case LOCAL_DIR_NOT_WRITABLE:
      text = "the local directory " + failure.path + " is not writable";
      break;
    case DISK_FULL:
      text = "the disk is full: no room for " + failure.path;
      break;
    case IO_ERROR: text = "input/output error on " + failure.path; break;
  }
  // An error of 0 means no system error, so no parenthesis is added. The strerror text is copied
  // into the wxString at once, as a later call may overwrite its buffer.
  if (failure.error != 0) {
    text += " (" + wxString(std::strerror(failure.error)) + ")";
  }
  return text;
}

// A caller can hand the returned pointer back to Install to restore the earlier observer, null
// included.
LoadObserver* LoadObserver::Install(LoadObserver* observer) {
  LoadObserver* previous = g_observer;
  g_observer = observer;
  return previous;
}

LoadObserver* LoadObserver::Installed() { return g_observer; }
