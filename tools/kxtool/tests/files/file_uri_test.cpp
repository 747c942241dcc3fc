#include <gtest/gtest.h>

#include "files/FileUri.h"

using kxtool::FileUri;

namespace {

struct UriCase {
  const char* path;  // UTF-8
  const char* uri;
};

// Editors percent-encode what is outside the unreserved set, and send a
// Windows drive as "/C:/".
const UriCase kCases[] = {
    {"/work/set/kxziziziro_001.xml", "file:///work/set/kxziziziro_001.xml"},
    {"/a b/c#d%e.xml", "file:///a%20b/c%23d%25e.xml"},
    {"/k\xc3\xb6ping/x.xml", "file:///k%C3%B6ping/x.xml"},
    {"C:/Config/kxziziziro_001.xml", "file:///C:/Config/kxziziziro_001.xml"},
};

TEST(FileUriTest, PathsAndUrisBothWays) {
  for (const UriCase& c : kCases) {
    const wxString path = wxString::FromUTF8(c.path);
    wxString back;
    ASSERT_TRUE(FileUri::ToPath(c.uri, &back)) << c.uri;
    EXPECT_EQ(path, back) << c.uri;
    // A path of another system is not absolute here.
#ifdef _WIN32
    const bool absolute = wxString(c.path)[1] == ':';
#else
    const bool absolute = wxString(c.path).StartsWith("/");
#endif
    if (absolute) {
      EXPECT_EQ(wxString(c.uri), FileUri::FromPath(path)) << c.path;
    }
  }
  wxString path;
  // Lower-case escapes and an explicit localhost read alike.
  ASSERT_TRUE(FileUri::ToPath("file://localhost/a%2fb%c3%b6", &path));
  EXPECT_EQ(wxString::FromUTF8("/a/b\xc3\xb6"), path);
}

TEST(FileUriTest, WhatIsNotALocalFile) {
  for (const char* uri : {"untitled:Untitled-1", "https://example.org/a.xml",
                          "file://server/share/a.xml", "file:///a%zz.xml",
                          "file:///a%ff.xml", "file:"}) {
    wxString path;
    EXPECT_FALSE(FileUri::ToPath(uri, &path)) << uri;
  }
}

}  // namespace
