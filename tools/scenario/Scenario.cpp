/*
 * Reads a scenario, a text with one step to a line, and plays its steps on the client. Load reads
 * a file and passes the text to Parse, which fills steps_ and stops at the first faulty line,
 * where Fail keeps the line number and the message. Play carries out a single step, so the caller
 * sets the order and pace. The info and gpi steps call the client directly, and wait delivers the
 * events that are pending by then.
 */
#include "Scenario.h"

#include <stdint.h>

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include "common/NameCase.h"
#include "csi/CSIClient.h"

namespace {

// Written as a number because unsigned long may have 64 bits, where its own maximum would let
// larger values through.
const uint64_t kMaxUnsigned = 4294967295u;

// Digits only, no sign, no white space: a scenario is read by people, and a
// number that reads differently from how it looks is worth an error.
bool ReadDigits(const wxString& text, uint64_t limit, uint64_t* value) {
  // A lone sign also ends here: ReadValue cuts it off and passes on an empty text.
  if (text.empty()) return false;
  uint64_t result = 0;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c < '0' || *c > '9') return false;
    result = result * 10 + static_cast<uint64_t>(*c - '0');
    // Tested at each digit, so result never passes ten times the limit plus 9 and cannot overflow,
    // however long the text is. 4294967296 is refused at its last digit, and value stays
    // untouched.
    if (result > limit) return false;
  }
  *value = result;
  return true;
}

bool ReadUnsigned(const wxString& text, unsigned long* value) {
  uint64_t read = 0;
  if (!ReadDigits(text, kMaxUnsigned, &read)) return false;
  *value = static_cast<unsigned long>(read);
  return true;
}

// -2147483648 to 4294967295, handed on as the 32-bit content a slot holds:
// 4294967295 and -1 are the same content.
bool ReadValue(const wxString& text, long* value) {
  const bool negative = text.StartsWith("-");
  const bool sign = negative || text.StartsWith("+");
  uint64_t read = 0;
  // One sign is cut off at most; a second one, as in "+-5", is not a digit and fails. The limit
  // for a negative number is the size of -2147483648.
  if (!ReadDigits(sign ? text.Mid(1) : text,
                  negative ? uint64_t(2147483648u) : kMaxUnsigned, &read)) {
    return false;
  }
  // The cast keeps the low 32 bits: for -1, 0 - 1 wraps to all ones and gives 4294967295. Going
  // through int32_t then makes both spellings -1, also where long has 64 bits.
  const uint32_t bits = static_cast<uint32_t>(negative ? 0 - read : read);
  *value = static_cast<long>(static_cast<int32_t>(bits));
  return true;
}

wxString Quoted(const wxString& text) { return "\"" + text + "\""; }

}  // namespace

// Gives the step in the form that Parse reads. The value is the stored one, so a step written with
// 4294967295 is described with -1.
wxString ScenarioStep::Describe() const {
  switch (kind) {
    case INFO:
      return wxString::Format("info %lu %lu %ld", device, number, value);
    case GPI:
      return wxString::Format("gpi %lu %lu %s", device, number,
                              on ? "on" : "off");
    case WAIT: break;
  }
  return "wait";
}

// Returns false so that Parse can record the fault and leave in one statement.
bool Scenario::Fail(int line, const wxString& error) {
  error_line_ = line;
  error_ = error;
  return false;
}

// After a failure steps_ still holds the steps before the faulty line, so callers have to go by
// the result.
bool Scenario::Parse(const wxString& text) {
  steps_.clear();
  error_line_ = 0;
  error_.clear();
  // Empty lines are kept as tokens because the line number is the index plus 1; without them,
  // errors would be reported too far up.
  const wxArrayString lines =
      wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    // Without a # this is the whole line, so a comment can fill a line or follow a step.
    wxString content = lines[i].BeforeFirst('#');
    // All delimiters are white space, so a run of them makes no empty fields. \r is among them for
    // lines that end in CR LF.
    const wxArrayString fields = wxStringTokenize(content, " \t\r\f\v");
    if (fields.empty()) continue;

    ScenarioStep step;
    step.line = line;
    const wxString keyword = NameCase::Lower(fields[0]);
    if (keyword == "wait") {
      if (fields.size() > 1) {
        return Fail(line,
                    "wait takes nothing after it, found " + Quoted(fields[1]));
      }
      step.kind = ScenarioStep::WAIT;
    } else if (keyword == "info" || keyword == "gpi") {
      const bool info = keyword == "info";
      const char* form =
          info ? "info DEVICE SLOT VALUE" : "gpi DEVICE GPI on|off";
      if (fields.size() != 4) {
        // The keyword is not counted: "gpi 1 2" is reported as two fields found.
        return Fail(line,
                    wxString::Format(
                        "%s takes three fields (%s), found %lu", keyword, form,
                        static_cast<unsigned long>(fields.size() - 1)));
      }
      if (!ReadUnsigned(fields[1], &step.device)) {
        return Fail(line, "DEVICE " + Quoted(fields[1]) +
                              " is not a whole number from 0 to 4294967295");
      }
      const char* what = info ? "SLOT " : "GPI ";
      if (!ReadUnsigned(fields[2], &step.number)) {
        return Fail(line, what + Quoted(fields[2]) +
                              " is not a whole number from 0 to 4294967295");
      }
      if (info) {
        step.kind = ScenarioStep::INFO;
        if (!ReadValue(fields[3], &step.value)) {
          return Fail(line, "VALUE " + Quoted(fields[3]) +
                                " is not a whole number from -2147483648 to "
                                "4294967295");
        }
      } else {
        step.kind = ScenarioStep::GPI;
        const wxString state = NameCase::Lower(fields[3]);
        if (state != "on" && state != "off") {
          return Fail(line, "GPI state " + Quoted(fields[3]) +
                                " is neither on nor off");
        }
        step.on = state == "on";
      }
    } else {
      return Fail(line, "unknown step " + Quoted(fields[0]) +
                            "; a step is info, gpi or wait");
    }
    steps_.push_back(step);
  }
  return true;
}

bool Scenario::Load(const wxString& path) {
  steps_.clear();
  error_line_ = 0;
  wxFFile file;
  wxString text;
  // wxFFile would log its own message; the caller reports the failure.
  bool read = false;
  {
    wxLogNull quiet;
    read = file.Open(path, "rb") && file.ReadAll(&text, wxConvUTF8);
  }
  if (!read) {
    error_ = "cannot read " + Quoted(path);
    return false;
  }
  return Parse(text);
}

void Scenario::Play(const ScenarioStep& step) {
  switch (step.kind) {
    case ScenarioStep::INFO:
      GetClient()->SetInfo(step.device, step.number, step.value);
      break;
    case ScenarioStep::GPI:
      GetClient()->SetGpi(step.device, step.number, step.on);
      break;
    case ScenarioStep::WAIT: ProcessPending(); break;
  }
}

void Scenario::ProcessPending() {
  wxAppConsole* app = wxAppConsole::GetInstance();
  // Without an application object there is nothing to process events with, and a wait has no
  // effect.
  if (!app) return;
  // A round delivers the client's events; the platforms' events that they
  // post are delivered in the same or the next round.
  for (int round = 0; round < 100 && app->HasPendingEvents(); ++round) {
    app->ProcessPendingEvents();
  }
}
