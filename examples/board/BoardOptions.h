// The board's command line: which configuration to load from where, the
// panel whose groups it offers, and the switches for unattended runs.
#ifndef KXZ_BOARD_BOARDOPTIONS_H
#define KXZ_BOARD_BOARDOPTIONS_H

#include <wx/string.h>

class wxCmdLineParser;

class BoardOptions {
 public:
  // The shipped sample: configuration 1 of examples/share, panel "MCR".
  BoardOptions();

  // Adds the board's options to the parser wxApp has set up.
  static void Describe(wxCmdLineParser& parser);
  // False, with the reason in *error, when a value does not read.
  bool Read(const wxCmdLineParser& parser, wxString* error);

  unsigned long configuration;
  // The directory standing for the configuration server's "Config" share.
  wxString share;
  wxString panel;
  // A scenario of client values played one step per tick, when not empty.
  wxString scenario;
  unsigned long step_ms;
  // Written just before the board closes, when not empty.
  wxString screenshot;
  // 0: run until the operator closes the board.
  unsigned long quit_after_seconds;
};

#endif  // KXZ_BOARD_BOARDOPTIONS_H
