// kxtool lsp through its protocol: the life cycle and the framing, the
// diagnostics against a fresh check of the same texts after edits, and
// each question an editor asks, on a copy of the sample set.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "LspSession.h"
#include "TestFiles.h"
#include "check/Checker.h"
#include "csi/CSIClient.h"
#include "files/ConfigDirectory.h"
#include "files/DiskFiles.h"
#include "files/MemoryFiles.h"

using kxtool::ConfigDirectory;
using kxtool::FileKind;
using kxtool_test::Json;
using kxtool_test::LspSession;

namespace {

// A kind doubles as an array index: texts, now, open and ids are all indexed by it and sized by
// kFileKinds.
const FileKind kKinds[] = {kxtool::SWITCHING, kxtool::MCR, kxtool::CHAINS};

std::string SampleText(FileKind kind) {
  std::string text;
  kxtool::DiskFiles().Read(
      SourcePath("examples/share") + "/" + ConfigDirectory::FileName(kind, 1),
      &text);
  return text;
}

// A copy of the sample set, which the tests may edit and delete.
class LspTest : public ::testing::Test {
 protected:
  // The texts in memory and the files on disk start out equal. Positions are computed from texts,
  // while the server reads a file that is not open from the directory, so a test that changes one
  // has to change the other or open the file with the new text.
  void SetUp() override {
    for (FileKind kind : kKinds) {
      texts[kind] = SampleText(kind);
      dir.Write(ConfigDirectory::FileName(kind, 1), texts[kind]);
    }
  }
  wxString Path(FileKind kind) const {
    return ConfigDirectory(dir.Path()).FilePath(kind, 1);
  }
  // The line (from 0) and character where needle starts in the text, plus
  // skip bytes.
  static void Find(const std::string& text, const std::string& needle,
                   size_t skip, int* line, int* character) {
    // The first occurrence counts, so a needle has to be long enough to single out its place in
    // the file.
    const size_t at = text.find(needle);
    ASSERT_NE(std::string::npos, at) << needle;
    const size_t start = text.rfind('\n', at + skip);
    *line = static_cast<int>(
        std::count(text.begin(), text.begin() + at + skip, '\n'));
    *character = static_cast<int>(at + skip -
                                  (start == std::string::npos ? 0 : start + 1));
  }
  int AskAt(LspSession* session, const std::string& method, FileKind kind,
            const std::string& needle, size_t skip,
            const Json& more = Json::object()) {
    // Find's assertion leaves only Find. With a needle that is not there, the question still goes
    // out for 0, 0, but the test is already marked as failed.
    int line = 0;
    int character = 0;
    Find(texts[kind], needle, skip, &line, &character);
    return session->AskAt(method, Path(kind), line, character, more);
  }
  // The line (from 0) of a location's start, and the text of that line.
  std::string LineOf(const Json& location) {
    for (FileKind kind : kKinds) {
      if (location["uri"] != LspSession::Uri(Path(kind))) continue;
      const int line = location["range"]["start"]["line"];
      size_t start = 0;
      for (int k = 0; k < line; ++k) start = texts[kind].find('\n', start) + 1;
      return texts[kind].substr(start, texts[kind].find('\n', start) - start);
    }
    // Text that no expected target contains, so a location outside the set fails the comparison
    // and shows why.
    return "(no file of the set)";
  }

  TempDir dir;
  std::string texts[kxtool::kFileKinds];
};

// The diagnostics as the findings they stand for: line, severity, code,
// message and the notes' lines, one string each.
std::multiset<std::string> FromDiagnostics(const Json& diagnostics) {
  // A multiset, because the order of the findings does not matter here but their number does: two
  // equal findings must match two equal diagnostics.
  std::multiset<std::string> found;
  // Null, for a file never published, gives the same empty set as an empty array. A comparison of
  // sets alone cannot tell them apart, so the edit test also counts the publications.
  if (!diagnostics.is_array()) return found;
  for (const Json& d : diagnostics) {
    std::string entry = std::to_string(d["range"]["start"]["line"].get<int>()) +
                        " " + std::to_string(d["severity"].get<int>()) + " " +
                        d["code"].get<std::string>() + " " +
                        d["message"].get<std::string>();
    for (const Json& note : d.value("relatedInformation", Json::array())) {
      entry += " | " +
               std::to_string(
                   note["location"]["range"]["start"]["line"].get<int>()) +
               " " + note["message"].get<std::string>();
    }
    found.insert(entry);
  }
  return found;
}

std::multiset<std::string> FromFindings(const kxtool::CheckResult& result,
                                        const wxString& path) {
  // Indexed by the finding's severity and giving the protocol's numbers: 3 information, 2 warning,
  // 1 error. It holds only while the severities run from the mildest to the gravest, starting at
  // 0.
  static const int kSeverity[] = {3, 2, 1};
  std::multiset<std::string> found;
  for (const kxtool::Finding& f : result.findings) {
    if (f.file != path) continue;
    // Findings count lines from 1 and the protocol from 0, so 8 becomes 7. A finding without a
    // line has 0 and is expected on the first line instead of at -1.
    std::string entry = std::to_string(f.line > 0 ? f.line - 1 : 0) + " " +
                        std::to_string(kSeverity[f.severity]) + " " +
                        std::string(f.code.utf8_str()) + " " +
                        std::string(f.message.utf8_str());
    for (const kxtool::Finding::Note& note : f.notes) {
      entry += " | " + std::to_string(note.line > 0 ? note.line - 1 : 0) + " " +
               std::string(note.message.utf8_str());
    }
    found.insert(entry);
  }
  return found;
}

// --- the life cycle and the framing -------------------------------------

std::string Frame(const std::string& body) {
  // Send takes a Json value, so a body that is not valid JSON has to be framed here and handed
  // over through Raw.
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The exit status follows the protocol: 0 if shutdown came before exit, otherwise 1, which also
// covers input that simply ends.
struct LifeCase {
  const char* name;
  const char* raw;  // sent after initialize, before the end
  bool end;         // then shutdown and exit
  int status;
  int error;  // the code of an error answer, 0 for none
};

// The error codes are those of JSON-RPC: -32700 for a body that does not parse, -32600 for JSON
// that is no request, -32601 for an unknown method and -32602 for bad parameters. In all four
// cases the frame itself is sound, so the server can go on to the next message and still ends with
// 0. An unknown notification gets no error, because a notification is never answered.
const LifeCase kLifeCases[] = {
    {"shutdown then exit", "", true, 0, 0},
    {"exit without shutdown", "{\"jsonrpc\":\"2.0\",\"method\":\"exit\"}",
     false, 1, 0},
    {"input ends", "", false, 1, 0},
    {"body not JSON", "{\"jsonrpc\":\"2.0\",\"id\":", true, 0, -32700},
    {"unknown request",
     "{\"jsonrpc\":\"2.0\",\"id\":90,\"method\":\"textDocument/rename\"}", true,
     0, -32601},
    {"not a request", "[1,2,3]", true, 0, -32600},
    {"bad parameters",
     "{\"jsonrpc\":\"2.0\",\"id\":91,\"method\":\"textDocument/hover\","
     "\"params\":{\"position\":3}}",
     true, 0, -32602},
    {"unknown notification",
     "{\"jsonrpc\":\"2.0\",\"method\":\"$/cancelRequest\",\"params\":{}}", true,
     0, 0},
};

TEST(LspLifeTest, AnswersAndEnds) {
  for (const LifeCase& c : kLifeCases) {
    LspSession session;
    // An empty raw sends nothing at all; framing it would send a message of length 0, which is a
    // different case.
    if (*c.raw != '\0') session.Raw(Frame(c.raw));
    if (!c.end) session.End();
    EXPECT_EQ(c.status, session.Run()) << c.name;
    int error = 0;
    for (const Json& m : session.Messages()) {
      if (m.contains("error")) error = m["error"]["code"];
    }
    EXPECT_EQ(c.error, error) << c.name;
    // Id 1 is the initialize request of the session's constructor. Its answer has to be intact
    // whatever came after it.
    const Json& init = session.Answer(1);
    EXPECT_TRUE(init["result"]["capabilities"]["definitionProvider"]) << c.name;
  }
}

// Framing the server cannot read stops it, with a line on the log, and a
// request before initialize or after shutdown is refused.
TEST(LspLifeTest, BrokenFramingStopsAndOrderIsKept) {
  // In turn: no length at all, a length of 100 with only a few bytes behind it, a number too large
  // for 64 bits, and a length that is not a number. In none of them can the end of the body be
  // found, so there is no place to pick up the next message, unlike a bad body in a good frame.
  const std::string broken[] = {
      "Content-Type: text\r\n\r\n{}",
      "Content-Length: 100\r\n\r\n{\"jsonrpc\":",
      "Content-Length: 99999999999999999999\r\n\r\n{}",
      "Content-Length: x1\r\n\r\n{}",
  };
  for (const std::string& raw : broken) {
    LspSession session;
    session.Raw(raw);
    // Without this, Run would append shutdown and exit, and their bytes would fill up the 100 that
    // the second case promises.
    session.End();
    EXPECT_EQ(1, session.Run()) << raw;
  }

  LspSession late;
  // Shutdown is asked by hand so that a request can follow it. Exit must then be sent by hand too,
  // and End keeps Run from adding a second pair.
  const int after = late.Ask("shutdown", Json());
  const int refused = late.Ask("textDocument/documentSymbol",
                               {{"textDocument", {{"uri", "file:///x"}}}});
  late.Send({{"jsonrpc", "2.0"}, {"method", "exit"}});
  late.End();
  EXPECT_EQ(0, late.Run());
  // Shutdown is answered with a null result, while the request after it gets -32600, invalid
  // request.
  EXPECT_TRUE(late.Answer(after)["result"].is_null());
  EXPECT_EQ(-32600, late.Answer(refused)["error"]["code"]);
}

// A notification the server cannot use is passed over with a line on the
// log, and the server goes on.
TEST(LspLifeTest, MalformedNotificationIsPassedOver) {
  TempDir dir;
  const wxString path = dir.Path() + "/kxziziziro_001.xml";
  LspSession session;
  session.Open(path, "<kxziziziro/>");
  // The message is valid JSON-RPC, but its range is a number where the protocol has an object, so
  // the change cannot be applied.
  session.Send({{"jsonrpc", "2.0"},
                {"method", "textDocument/didChange"},
                {"params",
                 {{"textDocument", {{"uri", LspSession::Uri(path)}}},
                  {"contentChanges", {{{"range", 7}, {"text", "x"}}}}}}});
  const int symbols =
      session.Ask("textDocument/documentSymbol",
                  {{"textDocument", {{"uri", LspSession::Uri(path)}}}});
  EXPECT_EQ(0, session.Run());
  EXPECT_TRUE(session.Answer(symbols)["result"].is_array());
  // A notification has no answer that could carry an error, so the log is the one place where the
  // refusal shows. The outline asked for afterwards shows that the server is still answering.
  EXPECT_NE(std::string::npos, session.Log().find("didChange passed over"))
      << session.Log();
}

// --- diagnostics --------------------------------------------------------

struct Edit {
  FileKind kind;
  const char* from;  // replaced in the current text; null: the whole text
  // Null together with a null from puts the sample text back.
  const char* to;
};

struct EditCase {
  const char* name;
  std::vector<Edit> edits;
};

// The edits of a case build on each other: each one searches the text that the edits before it
// left and replaces the first match. Every edit is also sent by itself, so the server checks the
// states in between, such as the junk, before it reaches the final one.
const EditCase kEditCases[] = {
    {"the switching file loses a source the MCR file routes",
     {{kxtool::SWITCHING,
       "<source index=\"99\" name=\"Emergency tape\" class=\"emergency\"/>",
       ""}}},
    {"a button half-typed, then finished",
     {{kxtool::MCR, "<button row=\"0\" col=\"1\" source=\"20\"/>",
       "<button row=\"0\" col=\"1\" sour"},
      {kxtool::MCR, "sour", "source=\"2\"/>"}}},
    {"a chains network and a switching network renamed",
     {{kxtool::CHAINS, "<network id=\"2\" label", "<network id=\"7\" label"},
      {kxtool::SWITCHING, "<network id=\"4\" name=\"P4\">",
       "<network id=\"7\" name=\"P4\">"}}},
    {"the switching file turned to junk, then back",
     {{kxtool::SWITCHING, nullptr, "\x01\xff\xfe<<a>&&\x7f</b>"},
      {kxtool::SWITCHING, nullptr, nullptr}}},
    {"every file edited",
     {{kxtool::SWITCHING, "slot_base=\"112\"", "slot_base=\"1x2\""},
      {kxtool::MCR, "<favourites>1,9</favourites>",
       "<favourites>1, 9,7</favourites>"},
      {kxtool::CHAINS, "<platform id=\"5\">", "<platform id=\"6\">"}}},
};

TEST_F(LspTest, DiagnosticsEqualAFreshCheckOfTheSameTexts) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(c.name);
    LspSession session;
    std::string now[kxtool::kFileKinds];
    // Only the MCR file is open from the start, by the Open below. The other two stay on disk as
    // the sample until an edit touches them.
    bool open[kxtool::kFileKinds] = {false, true, false};
    for (FileKind kind : kKinds) now[kind] = texts[kind];
    session.Open(Path(kxtool::MCR), now[kxtool::MCR]);
    for (const Edit& edit : c.edits) {
      std::string& text = now[edit.kind];
      if (edit.from == nullptr) {
        text = edit.to != nullptr ? std::string(edit.to) : texts[edit.kind];
      } else {
        const size_t at = text.find(edit.from);
        ASSERT_NE(std::string::npos, at) << edit.from;
        text.replace(at, strlen(edit.from), edit.to);
      }
      // The first edit of a file not yet open arrives as didOpen with the edited text, later ones
      // as didChange. This way both messages are tried as the cause of a new check.
      if (!open[edit.kind]) {
        session.Open(Path(edit.kind), text);
        open[edit.kind] = true;
      } else {
        session.Change(Path(edit.kind), text);
      }
    }
    ASSERT_EQ(0, session.Run());

    // The same texts as files of a directory of their own, checked fresh.
    TempDir fresh;
    // The edits were never written to the session's directory, so the final texts need files of
    // their own. Since the two directories differ, the compared strings hold lines, codes and
    // messages but no path.
    for (FileKind kind : kKinds) {
      fresh.Write(ConfigDirectory::FileName(kind, 1), now[kind]);
    }
    const ConfigDirectory directory(fresh.Path());
    kxtool::CheckResult result;
    kxtool::Checker(directory).Check(1, &result);
    // Here a Reset follows each direct check, as Run does after the server, so that neither starts
    // from what the other left in the client.
    GetClient()->Reset();
    for (FileKind kind : kKinds) {
      EXPECT_EQ(FromFindings(result, directory.FilePath(kind, 1)),
                FromDiagnostics(session.Diagnostics(Path(kind))))
          << ConfigDirectory::KindName(kind);
      // Every edit of any file published for each file of the set.
      EXPECT_EQ(static_cast<int>(c.edits.size()) + 1,
                session.Published(Path(kind)));
    }
  }
}

TEST_F(LspTest, DiagnosticCarriesCodeLinkAndNotes) {
  // A class defined twice: a warning on the second, a note at the first.
  std::string text = texts[kxtool::SWITCHING];
  // The copy goes in directly below the first definition, so the two stand on neighbouring lines,
  // 6 and 7 counted from 0. The single diagnostic expected below also means that the sample gives
  // no finding of its own in this file.
  const std::string first = "<class name=\"studio\" colour=\"#2a6fb0\"/>";
  text.insert(text.find(first) + first.size(), "\n      " + first);
  LspSession session;
  session.Open(Path(kxtool::SWITCHING), text);
  ASSERT_EQ(0, session.Run());
  const Json& diagnostics = session.Diagnostics(Path(kxtool::SWITCHING));
  ASSERT_EQ(1u, diagnostics.size()) << diagnostics.dump();
  const Json& d = diagnostics[0];
  EXPECT_EQ("duplicate", d["code"]);
  EXPECT_EQ(2, d["severity"]);
  EXPECT_EQ(7, d["range"]["start"]["line"]);
  // Only the end of the link is compared: it has to lead to the README section named after the
  // code.
  const std::string href = d["codeDescription"]["href"];
  EXPECT_NE(std::string::npos, href.find("README.md#code-duplicate")) << href;
  ASSERT_EQ(1u, d["relatedInformation"].size());
  EXPECT_EQ(6,
            d["relatedInformation"][0]["location"]["range"]["start"]["line"]);
  EXPECT_EQ(LspSession::Uri(Path(kxtool::SWITCHING)),
            d["relatedInformation"][0]["location"]["uri"]);
}

// Closing the last file of a set clears its diagnostics; a file that is
// not of a set gets none, and answers empty.
TEST_F(LspTest, CloseClearsAndForeignFilesAreLeftAlone) {
  std::string broken = texts[kxtool::MCR];
  // The sample's sources are 1, 2, 10, 20 and 99, so 98 refers to nothing. The 11 is the length of
  // source="99", quotes included.
  broken.replace(broken.find("source=\"99\""), 11, "source=\"98\"");
  LspSession session;
  session.Open(Path(kxtool::MCR), broken);
  session.Close(Path(kxtool::MCR));
  const wxString foreign = dir.Path() + "/notes.xml";
  session.Open(foreign, "<kxziziziro/>");
  const int symbols =
      session.Ask("textDocument/documentSymbol",
                  {{"textDocument", {{"uri", LspSession::Uri(foreign)}}}});
  ASSERT_EQ(0, session.Run());
  // One publication from opening and one from closing. The count matters because empty() below is
  // true for null as well, so that line alone would also pass if nothing had ever been published.
  EXPECT_EQ(2, session.Published(Path(kxtool::MCR)));
  EXPECT_TRUE(session.Diagnostics(Path(kxtool::MCR)).empty());
  EXPECT_EQ(0, session.Published(foreign));
  // The answer is an empty list and not an error, so an editor can ask about any XML file.
  EXPECT_EQ(Json::array(), session.Answer(symbols)["result"]);
}

// --- definition and references ------------------------------------------

struct DefinitionCase {
  const char* name;
  FileKind kind;
  const char* needle;
  size_t skip;                  // into the needle, where the cursor is
  std::vector<const char*> at;  // the target lines hold these, in order
};

// The skip puts the cursor inside the value. In the first case source=" ends after 32 characters,
// so 33 is the second 9. In a list the item under the cursor decides: 18 is the 9 of 1,2,3,9 and
// leads to platform 9 alone. A range counts as a whole: 11 is the dash of 1-2, and both networks
// are expected.
const DefinitionCase kDefinitionCases[] = {
    {"button source",
     kxtool::MCR,
     "<button row=\"1\" col=\"0\" source=\"99\"",
     33,
     {"<source index=\"99\" name=\"Emergency tape\""}},
    {"MCR platform source",
     kxtool::MCR,
     "<source id=\"OB\" index=\"10\"",
     24,
     {"<source index=\"10\" name=\"OB van\""}},
    {"favourite",
     kxtool::MCR,
     "<favourites>1,2,3,9<",
     18,
     {"<platform id=\"9\" name=\"Emergency\""}},
    {"favourites network",
     kxtool::MCR,
     "<network id=\"4\">",
     13,
     {"<network id=\"4\" name=\"P4\">"}},
    {"workstation networks",
     kxtool::SWITCHING,
     "<networks>1,2,4<",
     14,
     {"<network id=\"4\" name=\"P4\">"}},
    {"workstation networks range",
     kxtool::SWITCHING,
     "<networks>1-2<",
     11,
     {"<network id=\"1\" name=\"P1\"", "<network id=\"2\" name=\"P2\""}},
    {"workstation source",
     kxtool::SWITCHING,
     "<source id=\"OSL\" index=\"20\"",
     25,
     {"<source index=\"20\" name=\"Line Oslo\""}},
    {"crash platform source",
     kxtool::SWITCHING,
     "<source id=\"TAPE\" index=\"99\"",
     26,
     {"<source index=\"99\" name=\"Emergency tape\""}},
    {"exclude",
     kxtool::SWITCHING,
     "<exclude id=\"4\"",
     13,
     {"<network id=\"4\" name=\"P4\">"}},
    {"chains network",
     kxtool::CHAINS,
     "<network id=\"2\" label=\"P2\"",
     13,
     {"<network id=\"2\" name=\"P2\""}},
    {"chains platform",
     kxtool::CHAINS,
     "<platform id=\"5\">",
     14,
     {"<platform name=\"Lulea Vitberget\""}},
    {"class name",
     kxtool::SWITCHING,
     "class=\"outside\">",
     8,
     {"<class name=\"outside\""}},
    {"group positions",
     kxtool::SWITCHING,
     "platforms=\"2-3\"",
     11,
     {"<platform name=\"Goteborg Brudaremossen\"",
      "<platform name=\"Malmo Jagersro\""}},
    {"a definition is its own",
     kxtool::SWITCHING,
     "<source index=\"10\"",
     15,
     {"<source index=\"10\" name=\"OB van\""}},
    {"a name refers to nothing", kxtool::SWITCHING, "name=\"OB van\"", 7, {}},
};

TEST_F(LspTest, DefinitionOfEveryReferringValue) {
  LspSession session;
  // Only the switching file is open; questions about the MCR and chains files have to be answered
  // from the files on disk.
  session.Open(Path(kxtool::SWITCHING), texts[kxtool::SWITCHING]);
  std::vector<int> ids;
  for (const DefinitionCase& c : kDefinitionCases) {
    ids.push_back(
        AskAt(&session, "textDocument/definition", c.kind, c.needle, c.skip));
  }
  ASSERT_EQ(0, session.Run());
  for (size_t i = 0; i < ids.size(); ++i) {
    const DefinitionCase& c = kDefinitionCases[i];
    const Json& result = session.Answer(ids[i])["result"];
    // The sizes are compared first, so that result[k] below stays in range. A null result has size
    // 0 too, so the case without targets accepts null as well as an empty list.
    ASSERT_EQ(c.at.size(), result.size()) << c.name << ": " << result.dump();
    for (size_t k = 0; k < c.at.size(); ++k) {
      EXPECT_NE(std::string::npos, LineOf(result[k]).find(c.at[k]))
          << c.name << ": " << LineOf(result[k]);
    }
  }
}

TEST_F(LspTest, ReferencesAcrossTheSet) {
  LspSession session;
  session.Open(Path(kxtool::SWITCHING), texts[kxtool::SWITCHING]);
  // Asked once on the definition, with the declaration included, and once on a button that refers
  // to it, without. Both have to find the same references: five locations with the declaration,
  // four without.
  const int with = AskAt(&session, "textDocument/references", kxtool::SWITCHING,
                         "<source index=\"99\"", 15,
                         {{"context", {{"includeDeclaration", true}}}});
  const int without =
      AskAt(&session, "textDocument/references", kxtool::MCR, "source=\"99\"",
            8, {{"context", {{"includeDeclaration", false}}}});
  const int network = AskAt(&session, "textDocument/references",
                            kxtool::SWITCHING, "<network id=\"2\"", 13,
                            {{"context", {{"includeDeclaration", false}}}});
  ASSERT_EQ(0, session.Run());
  // Source 99: the crash platform, the MCR platform source and two buttons.
  std::multiset<std::string> files;
  for (const Json& location : session.Answer(with)["result"]) {
    files.insert(location["uri"]);
  }
  // One of the locations in the switching file is the definition itself. Taking it off leaves the
  // crash platform.
  EXPECT_EQ(1u, files.count(LspSession::Uri(Path(kxtool::SWITCHING))) - 1);
  EXPECT_EQ(3u, files.count(LspSession::Uri(Path(kxtool::MCR))));
  EXPECT_EQ(4u, session.Answer(without)["result"].size());
  // Network 2: workstation lists, two excludes, a favourites network and a
  // chains network.
  std::vector<std::string> lines;
  for (const Json& location : session.Answer(network)["result"]) {
    lines.push_back(LineOf(location));
  }
  // Two workstation lists, two excludes, one favourites network and one chains network make six.
  // The lists 1,2,4 and 1-2 both hold network 2, so a range counts as a reference to what lies
  // within it.
  EXPECT_EQ(6u, lines.size()) << ::testing::PrintToString(lines);
}

// --- hover, completion, outline -----------------------------------------

struct HoverCase {
  const char* name;
  FileKind kind;
  const char* needle;
  size_t skip;
  std::vector<const char*> says;
};

// A skip of 2 or 3 lands in the tag name, which asks about the whole element. The lenient number
// is the exception: position=" is 10 characters long, so 11 lies within the value 4th and asks how
// that value is read.
const HoverCase kHoverCases[] = {
    {"button",
     kxtool::MCR,
     "<button row=\"1\" col=\"0\" source=\"99\"",
     3,
     {"row 1, column 0", "source 99", "Emergency tape", "emergency",
      "#b02a2a"}},
    {"switch",
     kxtool::SWITCHING,
     "<switch id=\"B\" slot_base=\"112\"",
     3,
     {"switch** B", "network 1, platform 2 (Goteborg Brudaremossen)", "index ",
      "slot 112"}},
    {"chains platform",
     kxtool::CHAINS,
     "<platform id=\"5\">",
     3,
     {"Lulea Vitberget"}},
    {"lenient number",
     kxtool::SWITCHING,
     "position=\"4th\">",
     11,
     {"`position`", "reads as 4"}},
    {"any other element", kxtool::SWITCHING, "<tolvan/>", 2, {"**tolvan**"}},
};

TEST_F(LspTest, HoverTellsWhatTheModelHolds) {
  // A lenient position with text after it, which reads as its digits.
  std::string& switching = texts[kxtool::SWITCHING];
  // The 13 characters are position="4"> with its bracket. As 4th still reads as 4, the other
  // questions about this file keep their answers.
  switching.replace(switching.find("position=\"4\">"), 13, "position=\"4th\">");
  // The switching file is not opened in this session, so the server reads it from disk. Without
  // this write the positions computed from texts would not fit what the server sees.
  dir.Write(ConfigDirectory::FileName(kxtool::SWITCHING, 1), switching);
  LspSession session;
  std::vector<int> ids;
  for (const HoverCase& c : kHoverCases) {
    ids.push_back(
        AskAt(&session, "textDocument/hover", c.kind, c.needle, c.skip));
  }
  const int outside =
      session.AskAt("textDocument/hover", Path(kxtool::MCR), 0, 0);
  // Nothing needs to be open for a question about a file of a set, but
  // one that is open answers from its unsaved text.
  session.Open(Path(kxtool::MCR), "<kxziziziro_mcr/>");
  ASSERT_EQ(0, session.Run());
  for (size_t i = 0; i < ids.size(); ++i) {
    const Json& result = session.Answer(ids[i])["result"];
    ASSERT_TRUE(result.is_object()) << kHoverCases[i].name;
    const std::string text = result["contents"]["value"];
    for (const char* say : kHoverCases[i].says) {
      EXPECT_NE(std::string::npos, text.find(say))
          << kHoverCases[i].name << ": " << text;
    }
  }
  EXPECT_TRUE(session.Answer(outside)["result"].is_null());
}

TEST_F(LspTest, CompletionWhereTheCursorIs) {
  struct Case {
    const char* name;
    FileKind kind;
    const char* insert_after;  // where the typed text goes
    const char* typed;         // the cursor at its end
    std::vector<const char*> offers;
    std::vector<const char*> not_offered;
  };
  // The typed text is left unfinished, as in the middle of writing. What must not be offered is a
  // plausible wrong answer: row is already on the button, 4 is a network but no source, 3 is no
  // network of the sample, and 10 is a source but no platform of the MCR file.
  const Case cases[] = {
      {"element of pages",
       kxtool::MCR,
       "<pages>",
       "\n    <",
       {"page"},
       {"button", "pages"}},
      {"attribute of button",
       kxtool::MCR,
       "<page id=\"2\" name=\"Remote\" "
       "colour=\"#3c9a48\">",
       "\n<button row=\"2\" ",
       {"col", "source"},
       {"row"}},
      {"source index",
       kxtool::MCR,
       "<page id=\"3\" name=\"Emergency\" "
       "colour=\"#b02a2a\">",
       "\n<button row=\"2\" col=\"0\" source=\"",
       {"1", "2", "10", "20", "99"},
       {"4"}},
      {"network id",
       kxtool::SWITCHING,
       "<source index=\"2\" name=\"Studio 2\" "
       "class=\"studio\">",
       "\n<exclude id=\"",
       {"1", "2", "4"},
       {"3"}},
      {"favourite",
       kxtool::MCR,
       "<network id=\"2\">",
       "\n<favourites>1,",
       {"1", "2", "3", "4", "9"},
       {"10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = texts[c.kind];
    const size_t at = text.find(c.insert_after);
    ASSERT_NE(std::string::npos, at);
    text.insert(at + strlen(c.insert_after), c.typed);
    // The text up to the cursor. Its newlines give the line, and what follows the last one gives
    // the character: after a newline and <button row="2" with a space behind it, the character is
    // 16.
    const std::string before =
        text.substr(0, at + strlen(c.insert_after) + strlen(c.typed));
    LspSession session;
    session.Open(Path(c.kind), text);
    const size_t last = before.rfind('\n');
    const int id = session.AskAt(
        "textDocument/completion", Path(c.kind),
        static_cast<int>(std::count(before.begin(), before.end(), '\n')),
        static_cast<int>(before.size() - last - 1));
    ASSERT_EQ(0, session.Run());
    // A set, since the order of the offers is not tested.
    std::set<std::string> labels;
    for (const Json& item : session.Answer(id)["result"]) {
      labels.insert(item["label"]);
    }
    for (const char* offer : c.offers) {
      EXPECT_EQ(1u, labels.count(offer)) << offer;
    }
    for (const char* other : c.not_offered) {
      EXPECT_EQ(0u, labels.count(other)) << other;
    }
  }
}

TEST_F(LspTest, OutlineOfEachFile) {
  LspSession session;
  int ids[kxtool::kFileKinds];
  for (FileKind kind : kKinds) {
    ids[kind] =
        session.Ask("textDocument/documentSymbol",
                    {{"textDocument", {{"uri", LspSession::Uri(Path(kind))}}}});
  }
  ASSERT_EQ(0, session.Run());
  // Gives the names of one level only; children are compared by passing their own array. The
  // vectors must be equal in order too, so the outline has to follow the expected sequence.
  const auto names = [](const Json& symbols) {
    std::vector<std::string> out;
    for (const Json& s : symbols) out.push_back(s["name"]);
    return out;
  };
  const Json& switching = session.Answer(ids[kxtool::SWITCHING])["result"];
  EXPECT_EQ((std::vector<std::string>{"network 1", "network 2", "network 4",
                                      "source 1", "source 2", "source 10",
                                      "source 20", "source 99", "workstation 1",
                                      "workstation 2", "workstation 7"}),
            names(switching));
  EXPECT_EQ((std::vector<std::string>{"platform 1", "platform 2", "platform 3",
                                      "platform 4"}),
            names(switching[0]["children"]));
  // The number is in the name and the readable name is in the detail.
  EXPECT_EQ("Stockholm Nacka", switching[0]["children"][0]["detail"]);
  const Json& mcr = session.Answer(ids[kxtool::MCR])["result"];
  EXPECT_EQ((std::vector<std::string>{"platform source 1", "platform source 2",
                                      "platform source 3", "platform source 4",
                                      "platform source 9", "page 1", "page 2",
                                      "page 3"}),
            names(mcr));
  const Json& chains = session.Answer(ids[kxtool::CHAINS])["result"];
  EXPECT_EQ((std::vector<std::string>{"radio network 1", "radio network 2"}),
            names(chains));
  EXPECT_EQ((std::vector<std::string>{"radio platform 1", "radio platform 5"}),
            names(chains[1]["children"]));
}

// --- code actions -------------------------------------------------------

// Every finding of the bad examples that knows its fix gets a code action,
// and the text with the action's edits applied no longer has the finding.
TEST(LspCodeActionTest, EachSuggestionFixesItsFinding) {
  TempDir dir;
  std::string texts[kxtool::kFileKinds];
  for (FileKind kind : kKinds) {
    kxtool::DiskFiles().Read(
        SourcePath("examples/bad") + "/" + ConfigDirectory::FileName(kind, 1),
        &texts[kind]);
    dir.Write(ConfigDirectory::FileName(kind, 1), texts[kind]);
  }
  const ConfigDirectory directory(dir.Path());
  kxtool::CheckResult before;
  kxtool::Checker(directory).Check(1, &before);
  GetClient()->Reset();
  int suggestions = 0;
  for (const kxtool::Finding& finding : before.findings) {
    // Findings without a suggestion have nothing to offer as an action and are not counted.
    if (!finding.suggestion) continue;
    ++suggestions;
    SCOPED_TRACE(std::string(finding.Format().utf8_str()));
    // The file of the finding decides which of the three texts the edits are applied to further
    // down.
    FileKind kind = kxtool::SWITCHING;
    for (FileKind k : kKinds) {
      if (directory.FilePath(k, 1) == finding.file) kind = k;
    }
    LspSession session;
    // The suggestion has a line of its own, which need not be the finding's. It counts from 1 and
    // the request from 0. The range is empty and at the start of the line, so the action has to be
    // offered for the line as a whole.
    const int line = finding.suggestion->line - 1;
    const int id =
        session.Ask("textDocument/codeAction",
                    {{"textDocument", {{"uri", LspSession::Uri(finding.file)}}},
                     {"range",
                      {{"start", {{"line", line}, {"character", 0}}},
                       {"end", {{"line", line}, {"character", 0}}}}},
                     {"context", {{"diagnostics", Json::array()}}}});
    ASSERT_EQ(0, session.Run());
    const Json* action = nullptr;
    for (const Json& a : session.Answer(id)["result"]) {
      // Several actions may belong to one line, so the message picks the one for this finding. The
      // pointer stays valid because the session keeps the answer until the end of this pass.
      if (a["diagnostics"][0]["message"] ==
          std::string(finding.message.utf8_str())) {
        action = &a;
      }
    }
    ASSERT_NE(nullptr, action) << session.Answer(id).dump();
    EXPECT_EQ("quickfix", (*action)["kind"]);
    // The edits from the end, so that earlier offsets stay.
    std::string text = texts[kind];
    std::vector<Json> edits;
    for (const Json& e :
         (*action)["edit"]["changes"][LspSession::Uri(finding.file)]) {
      edits.push_back(e);
    }
    // All positions refer to the unchanged text. If two characters were inserted at 10 first, a
    // second edit meant for 50 would have to go to 52; done from the end, 10 is still 10.
    // Reversing is enough only if the server lists the edits in ascending order.
    std::reverse(edits.begin(), edits.end());
    for (const Json& e : edits) {
      // Turns a line and character into an offset into text as it is at that moment. This stays
      // right between edits because only the part behind the next one has changed.
      const auto offset = [&text](const Json& p) {
        size_t at = 0;
        for (int k = 0; k < p["line"].get<int>(); ++k) {
          at = text.find('\n', at) + 1;
        }
        return at + p["character"].get<size_t>();
      };
      const size_t from = offset(e["range"]["start"]);
      text.replace(from, offset(e["range"]["end"]) - from,
                   e["newText"].get<std::string>());
    }
    const kxtool::DiskFiles disk;
    // Only the changed file is set in memory; the others of the set come from the disk files
    // underneath.
    kxtool::MemoryFiles fixed(&disk);
    fixed.Set(finding.file, text);
    kxtool::CheckResult after;
    kxtool::Checker(directory, &fixed).Check(1, &after);
    GetClient()->Reset();
    for (const kxtool::Finding& f : after.findings) {
      // All four have to agree for it to be the same finding. Another one with the same code
      // elsewhere may remain, since only one suggestion has been applied.
      EXPECT_FALSE(f.file == finding.file && f.line == finding.line &&
                   f.code == finding.code && f.message == finding.message)
          << "still there";
      // An element renamed keeps the file XML.
      EXPECT_NE("not-xml", f.code);
    }
  }
  // Without a lower bound the test would pass without checking anything if the suggestions ever
  // disappeared.
  EXPECT_GE(suggestions, 2);
}

// --- robustness ---------------------------------------------------------

std::string Nested(int depth) {
  // The tags are never closed, so each element lies inside the one before. At a depth of a
  // million, code that calls itself once per level would be likely to run out of stack.
  std::string text = "<kxziziziro>\n";
  text.reserve(text.size() + 7u * static_cast<size_t>(depth));
  for (int i = 0; i < depth; ++i) text += "<a>";
  return text;
}

TEST_F(LspTest, SurvivesAnyTextAndNeverWrites) {
  // The length is given because the first byte is zero, where a string made from a plain pointer
  // would end.
  const std::string junk("\x00\x01\xff\xfe<\x80\"'=/>\xc3<![CDATA[<!--", 24);
  const std::string texts_to_try[] = {
      "",
      "<",
      "<kxziziziro><networks><network id=\"1\" name=\"",
      "<kxziziziro><sources><source index=\"1\"><exclude id='",
      "</a></b><c",
      junk,
      Nested(1000000),
  };
  // Name, size and modification time of each entry, so that a file added, removed or rewritten
  // shows up as a difference. The time is in whole seconds.
  const auto listing = [this]() {
    std::vector<std::string> entries;
    wxDir listed(dir.Path());
    wxString name;
    for (bool more = listed.GetFirst(&name); more;
         more = listed.GetNext(&name)) {
      const wxFileName file(dir.Path(), name);
      entries.push_back(std::string(name.utf8_str()) + " " +
                        std::to_string(file.GetSize().GetValue()) + " " +
                        std::to_string(file.GetModificationTime().GetTicks()));
    }
    return entries;
  };
  const std::vector<std::string> before = listing();
  for (const std::string& text : texts_to_try) {
    SCOPED_TRACE(text.substr(0, 40));
    LspSession session;
    session.Open(Path(kxtool::SWITCHING), text);
    std::vector<int> ids;
    for (const char* method :
         {"textDocument/hover", "textDocument/definition",
          "textDocument/completion", "textDocument/references"}) {
      // The larger values lie past the end of a short first line, and for the empty text all but 0
      // do. A position outside the text still has to get an answer.
      for (int character : {0, 1, 5, 40, 1000}) {
        ids.push_back(
            session.AskAt(method, Path(kxtool::SWITCHING), 0, character));
      }
    }
    ids.push_back(
        session.Ask("textDocument/documentSymbol",
                    {{"textDocument",
                      {{"uri", LspSession::Uri(Path(kxtool::SWITCHING))}}}}));
    ids.push_back(session.Ask(
        "textDocument/codeAction",
        {{"textDocument", {{"uri", LspSession::Uri(Path(kxtool::SWITCHING))}}},
         {"range",
          {{"start", {{"line", 0}, {"character", 0}}},
           {"end", {{"line", 5}, {"character", 0}}}}}}));
    ASSERT_EQ(0, session.Run());
    for (int id : ids) {
      // The key has to be there, but its value may be null. An error answer has no result and
      // would fail here.
      EXPECT_TRUE(session.Answer(id).contains("result")) << id;
    }
    // Not null means that diagnostics were published for the text, even if the list is empty.
    EXPECT_FALSE(session.Diagnostics(Path(kxtool::SWITCHING)).is_null());
  }
  EXPECT_EQ(before, listing());
}

// A file of the set deleted while the editor holds another: the next check
// finds it missing, as a fresh check does; a file deleted while open keeps
// its text.
TEST_F(LspTest, FileDeletedWhileOpen) {
  LspSession session;
  session.Open(Path(kxtool::MCR), texts[kxtool::MCR]);
  session.Open(Path(kxtool::CHAINS), texts[kxtool::CHAINS]);
  ASSERT_TRUE(wxRemoveFile(Path(kxtool::SWITCHING)));
  ASSERT_TRUE(wxRemoveFile(Path(kxtool::CHAINS)));
  // The newline at the end makes this a real change without moving anything before it, so the
  // position computed from texts for the hover is still right.
  session.Change(Path(kxtool::MCR), texts[kxtool::MCR] + "\n");
  const int hover = AskAt(&session, "textDocument/hover", kxtool::MCR,
                          "<button row=\"1\" col=\"0\"", 3);
  ASSERT_EQ(0, session.Run());
  TempDir fresh;
  fresh.Write(ConfigDirectory::FileName(kxtool::MCR, 1),
              texts[kxtool::MCR] + "\n");
  // The chains file was open, so its text is expected to count although the file is gone. The
  // switching file was not open and is left out here, so both sides have to report it in the same
  // way.
  fresh.Write(ConfigDirectory::FileName(kxtool::CHAINS, 1),
              texts[kxtool::CHAINS]);
  const ConfigDirectory directory(fresh.Path());
  kxtool::CheckResult result;
  kxtool::Checker(directory).Check(1, &result);
  GetClient()->Reset();
  for (FileKind kind : kKinds) {
    EXPECT_EQ(FromFindings(result, directory.FilePath(kind, 1)),
              FromDiagnostics(session.Diagnostics(Path(kind))));
  }
  // The sources are defined in the switching file, so the button now refers to one that nothing
  // defines, and the hover has to say so instead of failing.
  const std::string text = session.Answer(hover)["result"]["contents"]["value"];
  EXPECT_NE(std::string::npos, text.find("does not hold")) << text;
}

}  // namespace
