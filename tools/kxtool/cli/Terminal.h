// The one place where kxtool touches the operating system's terminal: reading
// a line from standard input without echo.
#ifndef KXTOOL_TERMINAL_H
#define KXTOOL_TERMINAL_H

#include <string>

namespace kxtool {

class Terminal {
 public:
  // True when standard input is a terminal (a console on Windows).
  static bool InputIsTerminal();

  // Reads one line of standard input, without its line ending ("\n" or
  // "\r\n"). On a terminal, echo is off while it reads and is restored
  // afterwards, also when the user interrupts. False at end of input with
  // nothing read.
  static bool ReadLineWithoutEcho(std::string* line);
};

}  // namespace kxtool

#endif  // KXTOOL_TERMINAL_H
