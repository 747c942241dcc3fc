// A scenario of control-system changes for the stand-in client, written by
// hand to exercise a configuration without the real control system. One step
// a line:
//
//   info DEVICE SLOT VALUE   the content of an information slot changes
//   gpi DEVICE GPI on|off    a GPI changes state
//   wait                     deliver everything the changes set going
//
// "#" starts a comment that runs to the end of the line; blank lines are
// skipped. Keywords and on/off may be written in any case. Devices, slots and
// GPIs are whole numbers from 0 to 4294967295; a VALUE may also be negative,
// down to -2147483648, and is handed on as a 32-bit number.
#ifndef KXZ_TOOLS_SCENARIO_H
#define KXZ_TOOLS_SCENARIO_H

#include <vector>

#include <wx/string.h>

struct ScenarioStep {
  enum Kind { INFO, GPI, WAIT };

  Kind kind = WAIT;
  int line = 0;              // line in the text, from 1
  unsigned long device = 0;  // INFO and GPI
  unsigned long number = 0;  // the slot (INFO) or the GPI number (GPI)
  long value = 0;            // INFO: the slot content
  bool on = false;           // GPI: the state

  // The step as a scenario line, in the canonical spelling: "gpi 40 7 on".
  wxString Describe() const;
};

// A parsed scenario: the steps in file order, or the first malformed line.
// Plain value; no link to the client until a step is played.
class Scenario {
 public:
  // Reads a whole text. On a malformed line it stops and returns false; the
  // steps before that line are kept, and GetError tells what is wrong there.
  bool Parse(const wxString& text);
  // Reads a file as UTF-8, then parses it. False, with line 0, when the file
  // cannot be read.
  bool Load(const wxString& path);

  const std::vector<ScenarioStep>& GetSteps() const { return steps_; }
  // The line of the first malformed step; 0 when the text could not be read
  // or there is no error.
  int GetErrorLine() const { return error_line_; }
  // What is wrong, without the line: "unknown step "inf"; ...". Empty when
  // the scenario is sound.
  const wxString& GetError() const { return error_; }

  // Plays one step through the process-wide client: SetInfo or SetGpi, whose
  // events stay queued, or, for wait, ProcessPending.
  static void Play(const ScenarioStep& step);
  // Delivers pending events through the console application object, round
  // after round, until nothing is pending (a bounded number of rounds, so a
  // handler that keeps posting cannot hang the caller). Does nothing without
  // an application object.
  static void ProcessPending();

 private:
  bool Fail(int line, const wxString& error);

  std::vector<ScenarioStep> steps_;
  int error_line_ = 0;
  wxString error_;
};

#endif  // KXZ_TOOLS_SCENARIO_H
