// kxtool: checks, shows and exercises kxzizizirolib configuration files
// through the library's public API.
#include <exception>
#include <iostream>
#include <vector>

#include <wx/init.h>
#include <wx/string.h>

#include "cli/Tool.h"

int main(int argc, char** argv) {
  // A console application object, so that pending events can be delivered.
  wxInitializer wx;
  if (!wx.IsOk()) {
    std::cerr << "kxtool: error: cannot initialise wxWidgets\n";
    return 2;
  }
  std::vector<wxString> args;
  for (int i = 1; i < argc; ++i) args.push_back(wxString(argv[i]));
  try {
    kxtool::Tool tool(std::cout, std::cerr);
    const int status = tool.Run(args);
    std::cout.flush();
    return status;
  } catch (const std::exception& e) {
    std::cerr << "kxtool: error: " << e.what() << "\n";
    return 2;
  }
}
