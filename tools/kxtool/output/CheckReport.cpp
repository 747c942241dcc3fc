/*
 * Turns one CheckResult into plain lines, compiler-style lines or a JSON document. Each form is
 * built as a whole string from the result alone, with no state kept between calls, and printing is
 * left to the caller. Summary's sentence ends the plain text and is repeated inside the JSON,
 * while the compiler-style form has findings and notes only.
 */
#include "output/CheckReport.h"

#include "output/JsonWriter.h"

namespace kxtool {

namespace {

wxString Counted(int count, const char* one, const char* many) {
  return wxString::Format("%d %s", count, count == 1 ? one : many);
}

// Puts "and" before the last number only: 1, 2, 3 gives "1, 2 and 3", and a single number stands
// alone.
wxString NumberList(const std::vector<unsigned long>& numbers) {
  wxString text;
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += wxString::Format("%lu", numbers[i]);
  }
  return text;
}

}  // namespace

// Kinds with a count of zero are left out, so three files of configuration 7 with one error and
// two notes give "3 files of configuration 7 checked: 1 error, 2 notes".
wxString CheckReport::Summary(const CheckResult& result) {
  // A run that failed outright checked nothing.
  wxString summary =
      result.numbers.empty()
          ? wxString("nothing checked: ")
          : Counted(result.files, "file", "files") +
                (result.numbers.size() == 1 ? " of configuration "
                                            : " of configurations ") +
                NumberList(result.numbers) + " checked: ";
  wxString counts;
  const int errors = result.Count(Finding::ERROR);
  const int warnings = result.Count(Finding::WARNING);
  const int notes = result.Count(Finding::NOTE);
  if (errors > 0) counts += Counted(errors, "error", "errors");
  if (warnings > 0) {
    if (!counts.empty()) counts += ", ";
    counts += Counted(warnings, "warning", "warnings");
  }
  if (notes > 0) {
    if (!counts.empty()) counts += ", ";
    counts += Counted(notes, "note", "notes");
  }
  return summary + (counts.empty() ? wxString("no findings") : counts);
}

wxString CheckReport::Text(const CheckResult& result) {
  wxString text;
  for (const Finding& finding : result.findings) {
    text += finding.Format() + "\n";
  }
  return text + Summary(result) + "\n";
}

// Every note gets a line of its own right after its finding. A result without findings gives an
// empty string.
wxString CheckReport::Gcc(const CheckResult& result) {
  wxString text;
  const auto where = [](const wxString& file, int line) {
    return line > 0 ? file + wxString::Format(":%d:1", line) : file;
  };
  for (const Finding& finding : result.findings) {
    text += where(finding.file, finding.line) + ": " +
            Finding::SeverityName(finding.severity) + ": " + finding.message +
            " [" + finding.code + "]\n";
    for (const Finding::Note& note : finding.notes) {
      text += where(note.file, note.line) + ": note: " + note.message + "\n";
    }
  }
  return text;
}

// The caller must have an array open in the writer, as Json does. The line is written even when it
// is 0, and "notes" is an array even when there are none, so each finding has the same keys.
void CheckReport::WriteFinding(JsonWriter* json, const Finding& finding) {
  json->BeginObject();
  json->Key("file").Value(finding.file);
  json->Key("line").Value(finding.line);
  json->Key("severity").Value(Finding::SeverityName(finding.severity));
  json->Key("code").Value(finding.code);
  json->Key("message").Value(finding.message);
  json->Key("notes").BeginArray();
  for (const Finding::Note& note : finding.notes) {
    json->BeginObject();
    json->Key("file").Value(note.file);
    json->Key("line").Value(note.line);
    json->Key("message").Value(note.message);
    json->EndObject();
  }
  json->EndArray();
  json->EndObject();
}

wxString CheckReport::Json(const wxString& directory,
                           const CheckResult& result) {
  JsonWriter json;
  json.BeginObject();
  json.Key("directory").Value(directory);
  json.Key("configurations").BeginArray();
  for (unsigned long number : result.numbers) json.Value(number);
  json.EndArray();
  json.Key("files").Value(result.files);
  json.Key("findings").BeginArray();
  for (const Finding& finding : result.findings) WriteFinding(&json, finding);
  json.EndArray();
  json.Key("summary").BeginObject();
  // The counts are written even when they are 0, unlike in the summary sentence, so a reader finds
  // all three keys each time.
  json.Key("errors").Value(result.Count(Finding::ERROR));
  json.Key("warnings").Value(result.Count(Finding::WARNING));
  json.Key("notes").Value(result.Count(Finding::NOTE));
  json.Key("text").Value(Summary(result));
  json.EndObject();
  json.Key("exit_status").Value(result.ExitStatus());
  json.EndObject();
  // The writer's text is decoded as UTF-8 explicitly, so names and messages beyond ASCII do not
  // depend on the locale.
  return wxString::FromUTF8(json.Text().c_str());
}

}  // namespace kxtool
