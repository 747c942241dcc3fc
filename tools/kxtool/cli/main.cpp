// kxtool: checks, shows and exercises kxzizizirolib configuration files
// through the library's public API.
#include <exception>
#include <iostream>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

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
#ifdef _WIN32
  // The language server's messages count bytes: no line ends may be
  // translated on their way in or out.
  if (!args.empty() && args[0] == "lsp") {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
  }
#endif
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
