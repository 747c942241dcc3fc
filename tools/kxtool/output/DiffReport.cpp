/*
 * Turns the changes between two sets into kxtool diff's output, as readable text or as one JSON
 * document. Both forms walk the changes in the order given and close with the tallies from Count;
 * neither sorts, so the changes of an area must arrive next to each other. Text prints a heading
 * where the area changes, while Json repeats the area in each change. Nothing is kept between
 * calls.
 */
#include "output/DiffReport.h"

#include "files/Numbers.h"
#include "output/CheckReport.h"
#include "output/JsonWriter.h"
#include "output/TextTable.h"

namespace kxtool {

namespace {

typedef ModelDiff::Change Change;

// The count of each kind of change in an area, areas in their order.
struct Tally {
  wxString area;
  // Indexed by the numeric value of Change::Kind, so the three kinds must have the values 0 to 2.
  unsigned long count[3] = {0, 0, 0};
};

// The order in which both summaries give the counts, whatever the order of the enumerators.
const Change::Kind kKinds[3] = {Change::ADDED, Change::REMOVED,
                                Change::CHANGED};

// Compares each change with the last tally alone: areas A, A, B give two tallies, but A, B, A
// would give three. No changes give no tallies.
std::vector<Tally> Count(const std::vector<Change>& changes) {
  std::vector<Tally> tallies;
  for (const Change& change : changes) {
    if (tallies.empty() || tallies.back().area != change.area) {
      tallies.push_back(Tally());
      tallies.back().area = change.area;
    }
    ++tallies.back().count[change.kind];
  }
  return tallies;
}

wxString U(unsigned long number) { return Numbers::Decimal(number); }

wxString SetLine(const char* side, const DiffReport::Set& set) {
  return wxString(side) + "  " + set.directory + ", configuration " +
         U(set.number) + "\n";
}

// The directory as the system's shell reads one word: quoted when it holds
// more than the characters of plain paths.
#ifdef _WIN32
const char kPlain[] = "/\\._-+:,@%";
#else
const char kPlain[] = "/._-+:,@%";
#endif

// An empty text counts as not plain, since without quotes it would vanish from the command line
// instead of standing as an empty word.
wxString ShellWord(const wxString& text) {
  bool plain = !text.empty();
  for (wxString::const_iterator c = text.begin(); plain && c != text.end();
       ++c) {
    const wxUniChar ch = *c;
    plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
            (ch >= '0' && ch <= '9') || wxString(kPlain).Find(ch) >= 0;
  }
  if (plain) return text;
#ifdef _WIN32
  return "\"" + text + "\"";
#else
  wxString quoted = text;
  // A POSIX shell has no escape within single quotes, so each quote ends the quoting, adds an
  // escaped quote and starts it again: it's becomes 'it'\''s'.
  quoted.Replace("'", "'\\''");
  return "'" + quoted + "'";
#endif
}

wxString CheckCommand(const DiffReport::Set& set) {
  return "kxtool check " + ShellWord(set.directory) + " -n " + U(set.number);
}

// "new has 2 warnings; kxtool check DIR -n N lists them", "" for none.
wxString Flaws(const char* side, const DiffReport::Set& set) {
  // Covers both a set without warnings (0) and one that was not checked (-1).
  if (set.warnings <= 0) return wxString();
  return wxString(side) + " has " + U(set.warnings) +
         (set.warnings == 1 ? " warning; " : " warnings; ") +
         CheckCommand(set) +
         (set.warnings == 1 ? " lists it\n" : " lists them\n");
}

void WriteSet(JsonWriter* json, const char* side, const DiffReport::Set& set) {
  json->Key(side).BeginObject();
  json->Key("directory").Value(set.directory);
  json->Key("configuration").Value(set.number);
  // Keeps "not checked" apart from "no warnings": -1 leaves both keys out, 0 writes a count of 0
  // together with the command.
  if (set.warnings >= 0) {
    json->Key("warnings").Value(static_cast<unsigned long>(set.warnings));
    json->Key("check").Value(CheckCommand(set));
  }
  json->EndObject();
}

}  // namespace

wxString DiffReport::Text(const Set& before, const Set& after,
                          const std::vector<Change>& changes) {
  wxString text = SetLine("old", before) + SetLine("new", after);
  wxString area;
  for (const Change& change : changes) {
    // The address comparison gives the first change its heading even when its area is empty and so
    // equals the initial value of area.
    if (change.area != area || &change == &changes.front()) {
      area = change.area;
      text += area + "\n";
    }
    text += wxString("  ") + ModelDiff::KindMark(change.kind) + " ";
    if (change.kind != Change::CHANGED) {
      text += change.subject;
    } else if (change.subject.empty()) {
      text += change.what + ": " + change.before + " -> " + change.after;
    } else {
      text += change.subject + ": " + change.what + " " + change.before +
              " -> " + change.after;
    }
    text += "\n";
    for (const Finding& note : change.notes) {
      wxString lines = note.Format();
      // Puts a note's further lines under its first one, at the same six spaces.
      lines.Replace("\n", "\n      ");
      text += "      " + lines + "\n";
    }
  }
  if (changes.empty()) return text + "no changes\n" + Flaws("new", after);
  TextTable summary;
  for (const Tally& tally : Count(changes)) {
    std::vector<wxString> row(1, tally.area);
    for (Change::Kind kind : kKinds) {
      row.push_back(U(tally.count[kind]) + " " + ModelDiff::KindName(kind));
    }
    summary.AddRow(row);
  }
  return text + "summary\n" + summary.Format("  ") +
         wxString::Format("%lu change%s\n",
                          static_cast<unsigned long>(changes.size()),
                          changes.size() == 1 ? "" : "s") +
         Flaws("new", after);
}

wxString DiffReport::Json(const Set& before, const Set& after,
                          const std::vector<Change>& changes) {
  JsonWriter json;
  json.BeginObject();
  WriteSet(&json, "old", before);
  WriteSet(&json, "new", after);
  json.Key("changes").BeginArray();
  for (const Change& change : changes) {
    json.BeginObject();
    json.Key("area").Value(change.area);
    json.Key("change").Value(ModelDiff::KindName(change.kind));
    json.Key("subject").Value(change.subject);
    if (change.kind == Change::CHANGED) {
      json.Key("what").Value(change.what);
      json.Key("old").Value(change.before);
      json.Key("new").Value(change.after);
    }
    json.Key("notes").BeginArray();
    for (const Finding& note : change.notes) {
      CheckReport::WriteFinding(&json, note);
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.Key("summary").BeginArray();
  for (const Tally& tally : Count(changes)) {
    json.BeginObject();
    json.Key("area").Value(tally.area);
    for (Change::Kind kind : kKinds) {
      json.Key(ModelDiff::KindName(kind)).Value(tally.count[kind]);
    }
    json.EndObject();
  }
  json.EndArray();
  // The cast selects the unsigned long overload; where size_t is a different type, as on 64-bit
  // Windows, the call would be ambiguous without it.
  json.Key("changes_in_all").Value(static_cast<unsigned long>(changes.size()));
  json.EndObject();
  // The writer's text is UTF-8, so it is decoded as that and not by the current locale.
  return wxString::FromUTF8(json.Text().c_str());
}

}  // namespace kxtool
