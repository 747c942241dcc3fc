/*
 * Words findings as the text lines a user reads, and fills in notes and suggestions from the
 * finding's own file and line.
 */
#include "check/Finding.h"

namespace kxtool {

const char* Finding::SeverityName(Severity severity) {
  switch (severity) {
    case NOTE: return "note";
    case WARNING: return "warning";
    // Leaves the switch, so the return below also answers for a value outside the enum.
    case ERROR: break;
  }
  return "error";
}

namespace {

wxString Where(const wxString& file, int line) {
  return line > 0 ? file + wxString::Format(":%d", line) : file;
}

}  // namespace

// Copies file as it stands now, so file must be set first.
void Finding::AddNote(int note_line, const wxString& note_message) {
  Note note;
  note.file = file;
  note.line = note_line;
  note.message = note_message;
  notes.push_back(note);
}

// Takes the finding's present line; a second call replaces the first suggestion.
void Finding::Suggest(const wxString& replace, const wxString& with) {
  Suggestion fix;
  fix.line = line;
  fix.replace = replace;
  fix.with = with;
  suggestion = fix;
}

wxString Finding::Format() const {
  wxString text = Where(file, line) + ": " + SeverityName(severity) + ": " +
                  message + " [" + code + "]";
  for (const Note& note : notes) {
    text += "\n" + Where(note.file, note.line) + ": note: " + note.message;
  }
  return text;
}

}  // namespace kxtool
