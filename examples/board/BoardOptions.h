// The board's command line: which configuration to load from where, the
// panel whose groups it offers, and the switches for unattended runs.
#ifndef KXZ_BOARD_BOARDOPTIONS_H
#define KXZ_BOARD_BOARDOPTIONS_H

#include <wx/string.h>

class BoardOptions {
 public:
  // What a command line asks the program to do.
  enum Outcome {
    RUN,   // open the board with the options read
    HELP,  // the usage was printed on standard output
    BAD    // the reason and the usage were printed on standard error
  };

  // The shipped sample: configuration 1 of examples/share, panel "MCR".
  BoardOptions();

  // Reads the command line before any GUI is set up, so that --help and a
  // wrong option need no display. A --share that is no directory is BAD.
  Outcome Parse(int argc, char** argv);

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
  // The network shown first; 0: the first of the list.
  unsigned long network;
  // The platform whose chain card is opened once the window is up; 0: the
  // overview stays.
  unsigned long card;
  // Slot changes played at once when the window is up; 0: none.
  unsigned long burst;
  // Seconds after which the board reloads its configuration once; 0: never.
  unsigned long reload_after_seconds;
  // Print the layout figures, then close as --quit-after does.
  bool check_layout;
  // Start the chains overview with its filter on.
  bool only_needing_look;

  // Nobody watches: no dialogs, and the board closes by itself.
  bool Unattended() const { return quit_after_seconds != 0 || check_layout; }

  // The usage: synopsis, options and exit statuses.
  static wxString Usage();
};

#endif  // KXZ_BOARD_BOARDOPTIONS_H
