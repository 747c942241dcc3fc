// Downloads configuration 1 from the sample share into a scratch directory,
// loads it and prints what the library made of it.
#include <cstdio>

#include <wx/filename.h>
#include <wx/init.h>

#include <kxzizizirolib.h>

int main(int argc, char** argv) {
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  const wxString share = argc > 1 ? wxString(argv[1]) : wxString("examples/share");
  ConfigServer::SetShareDirectory(share);
  std::printf("share: %s\n", static_cast<const char*>(share.utf8_str()));
  return 0;
}
