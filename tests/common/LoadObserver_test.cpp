/*
 * Checks the sentence built for a failed download: the reason in words with the path filled in,
 * then the system's error text in parentheses if there is an error number.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "common/LoadObserver.h"

namespace {

TEST(DownloadFailure, DescribeNamesTheReasonInWords) {
  const struct {
    LoadObserver::DownloadReason reason;
    const char* text;
  } cases[] = {
      {LoadObserver::MASTER_MISSING, "the master copy P is missing"},
      {LoadObserver::SHARE_UNREADABLE,
       "the configuration share cannot be read at P"},
      {LoadObserver::LOCAL_DIR_MISSING, "the local directory P does not exist"},
      {LoadObserver::LOCAL_DIR_NOT_WRITABLE,
       "the local directory P is not writable"},
      {LoadObserver::DISK_FULL, "the disk is full: no room for P"},
      {LoadObserver::IO_ERROR, "input/output error on P"},
  };
  for (const auto& c : cases) {
    // The three texts differ so that the result shows which one is used: only "P" appears in it.
    // The 0 at the end stands for no system error, so no parentheses follow.
    LoadObserver::DownloadFailure failure{c.reason, "P", "M", "L", 0};
    EXPECT_EQ(wxString(c.text), LoadObserver::Describe(failure));
  }
  // The system's own words for the error follow.
  LoadObserver::DownloadFailure failure{LoadObserver::DISK_FULL, "P", "M", "L",
                                        ENOSPC};
  EXPECT_EQ("the disk is full: no room for P (" +
                wxString(std::strerror(ENOSPC)) + ")",
            LoadObserver::Describe(failure));
}

}  // namespace
