#include "cli/Terminal.h"

#include <cstdio>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#include <csignal>
#endif

namespace kxtool {

namespace {

bool ReadLine(std::string* line) {
  line->clear();
  bool any = false;
  for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    any = true;
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return any;
}

#if defined(_WIN32)

HANDLE g_input = INVALID_HANDLE_VALUE;
DWORD g_saved = 0;
bool g_restore = false;

// Ctrl+C while echo is off must not leave the console silent; the default
// handling (ending the program) follows.
BOOL WINAPI OnControl(DWORD) {
  if (g_restore) SetConsoleMode(g_input, g_saved);
  return FALSE;
}

class EchoOff {
 public:
  EchoOff() {
    g_input = GetStdHandle(STD_INPUT_HANDLE);
    if (!GetConsoleMode(g_input, &g_saved)) return;
    g_restore = true;
    SetConsoleCtrlHandler(OnControl, TRUE);
    SetConsoleMode(g_input, g_saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  }
  ~EchoOff() {
    if (!g_restore) return;
    SetConsoleMode(g_input, g_saved);
    g_restore = false;
    SetConsoleCtrlHandler(OnControl, FALSE);
    // The console does not show the line break typed either; output starts
    // on a fresh line, as after a terminal's ECHONL.
    std::fputc('\n', stderr);
  }
};

#else

termios g_saved;
bool g_restore = false;

void Restore() {
  if (g_restore) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
}

// An interrupt while echo is off must not leave the terminal silent.
extern "C" void OnSignal(int number) {
  Restore();
  std::signal(number, SIG_DFL);
  std::raise(number);
}

class EchoOff {
 public:
  EchoOff() {
    if (tcgetattr(STDIN_FILENO, &g_saved) != 0) return;
    termios quiet = g_saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // The line break the user types still shows, so output starts afresh.
    quiet.c_lflag |= ECHONL;
    g_restore = true;
    previous_int_ = std::signal(SIGINT, OnSignal);
    previous_term_ = std::signal(SIGTERM, OnSignal);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  ~EchoOff() {
    if (!g_restore) return;
    Restore();
    g_restore = false;
    std::signal(SIGINT, previous_int_);
    std::signal(SIGTERM, previous_term_);
  }

 private:
  void (*previous_int_)(int) = SIG_DFL;
  void (*previous_term_)(int) = SIG_DFL;
};

#endif

}  // namespace

bool Terminal::InputIsTerminal() {
#if defined(_WIN32)
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

bool Terminal::ReadLineWithoutEcho(std::string* line) {
  if (!InputIsTerminal()) return ReadLine(line);
  EchoOff quiet;
  return ReadLine(line);
}

}  // namespace kxtool
