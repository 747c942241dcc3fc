/*
 * Serves an editor over JSON-RPC: it publishes findings on sets of configuration files as
 * diagnostics and answers requests for definitions, references, hover, completion, quick fixes and
 * outlines. Run reads a message, Receive parses it, and Handle passes it to Request or
 * Notification, turning exceptions into error replies or log lines. Notifications keep the open
 * texts in documents_ and end in Refresh, which checks the set and publishes. Requests reach their
 * set through Current, which checks it first if loaded_ points elsewhere. sets_ owns the views and
 * loaded_ only points at one, so removing a view must clear it.
 */
#include "lsp/LspServer.h"
#include <kxzizizirolib.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <vector>

#include <wx/filename.h>

#include "files/DiskFiles.h"
#include "files/FileUri.h"
#include "files/FormatTable.h"
#include "files/MemoryFiles.h"
#include "lsp/SetView.h"
#include "output/FindingLinks.h"
#include "switching/Configuration.h"

#ifndef KXTOOL_VERSION
// Stands in when the build defines no version; the initialize reply reports it to the client.
#define KXTOOL_VERSION "unknown"
#endif

namespace kxtool {

namespace {

typedef nlohmann::json Json;

// JSON-RPC's and the protocol's error codes.
const int kParseError = -32700;
// Serves both for messages that are no request at all and for requests that arrive after shutdown.
const int kInvalidRequest = -32600;
const int kMethodNotFound = -32601;
// Whatever a request handler throws goes out under this code, including the JSON library's own
// type errors.
const int kInvalidParams = -32602;
const int kServerNotInitialized = -32002;

std::string Utf8(const wxString& text) {
  return std::string(text.utf8_str().data());
}

wxString FromUtf8(const std::string& text) {
  return wxString::FromUTF8(text.c_str(), text.size());
}

// Makes the key of sets_. The newline keeps the two parts apart: without it directory "/a1" with
// number 2 and directory "/a" with number 12 would both give "/a12".
wxString SetKey(const wxString& directory, unsigned long number) {
  return directory + wxString::Format("\n%lu", number);
}

Json PositionJson(TextPosition position) {
  return {{"line", position.line}, {"character", position.character}};
}

// The range is half open, as the protocol has it: end is the offset just after the last byte
// covered.
Json RangeJson(const TextPositions& positions, size_t begin, size_t end) {
  return {{"start", PositionJson(positions.Position(begin))},
          {"end", PositionJson(positions.Position(end))}};
}

// A finding's line (from 1; 0 for the whole file) as a range over it.
Json LineRange(const TextPositions& positions, int line) {
  TextPosition start;
  start.line = line > 0 ? std::min(line - 1, positions.Lines() - 1) : 0;
  const TextPosition end = line > 0 ? positions.LineEnd(start.line) : start;
  return {{"start", PositionJson(start)}, {"end", PositionJson(end)}};
}

int DiagnosticSeverity(Finding::Severity severity) {
  switch (severity) {
    case Finding::ERROR: return 1;
    case Finding::WARNING: return 2;
    // Leaves the switch so that a note shares the final return with any value not listed.
    case Finding::NOTE: break;
  }
  return 3;  // information
}

// Returns a pointer into the object itself, not a copy, so it holds only while that object lives
// unchanged. Null covers three cases alike: not an object, no such key, and a value that is not a
// string.
const std::string* StringAt(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found != object.end() && found->is_string()
             ? found->get_ptr<const std::string*>()
             : nullptr;
}

// Writes its outputs only when everything needed is there, so on false the caller's variables are
// as they were.
bool PositionOf(const Json& params, std::string* uri, TextPosition* position) {
  if (!params.is_object() || !params.contains("textDocument") ||
      !params.contains("position")) {
    return false;
  }
  const std::string* text_uri = StringAt(params["textDocument"], "uri");
  const Json& at = params["position"];
  // The object test must come before value(), which throws on other types. A missing member reads
  // as null and so fails the integer test, as does a fraction such as 1.5.
  if (text_uri == nullptr || !at.is_object() ||
      !at.value("line", Json()).is_number_integer() ||
      !at.value("character", Json()).is_number_integer()) {
    return false;
  }
  *uri = *text_uri;
  position->line = at["line"].get<int>();
  position->character = at["character"].get<int>();
  return true;
}

// An absent attribute and an empty one both come back as an empty string; callers that must tell
// them apart need element.Find.
std::string Attribute(const XmlScan& scan, const XmlScan::Element& element,
                      const char* name) {
  const XmlScan::Attribute* attribute = element.Find(name);
  return attribute != nullptr ? scan.Value(*attribute) : std::string();
}

bool StrictNumber(const std::string& text, unsigned long* number) {
  return NumberText::ReadStrict(FromUtf8(text), number);
}

// Null means that the path is none of the set's files. The comparison is exact, so the path has to
// be spelt as the view spells it.
const TextPositions* PositionsOf(const SetView& view, const wxString& path) {
  for (int k = 0; k < kFileKinds; ++k) {
    if (view.Path(static_cast<FileKind>(k)) == path) {
      return &view.Positions(static_cast<FileKind>(k));
    }
  }
  return nullptr;
}

// Where on a line the text a suggestion replaces stands: the first
// occurrence that is a whole name or value, else the first at all.
bool Occurrence(const std::string& line, const std::string& text, size_t* at) {
  // Bytes of 0x80 and above count as name characters, so a match that touches a non-ASCII letter
  // in UTF-8 is not taken for a whole word.
  const auto name_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           static_cast<unsigned char>(c) >= 0x80;
  };
  if (text.empty()) return false;
  size_t first = std::string::npos;
  // Looking for "id" in <grid id="3">, the match at 3 follows an "r" and is only remembered as the
  // first; the one at 6 stands between a space and "=" and is taken. The search resumes one byte
  // on, so overlapping matches are seen too.
  for (size_t found = line.find(text); found != std::string::npos;
       found = line.find(text, found + 1)) {
    if (first == std::string::npos) first = found;
    const size_t after = found + text.size();
    if ((found == 0 || !name_char(line[found - 1])) &&
        (after >= line.size() || !name_char(line[after]))) {
      *at = found;
      return true;
    }
  }
  *at = first;
  return first != std::string::npos;
}

// Tells whether an element has the format at this path by comparing addresses in the format table,
// not names, so equal names at different depths stay distinct. The null test keeps an element
// without a format from ever matching.
bool Is(const SetView& view, FileKind kind, int index, const char* path) {
  return index >= 0 && view.Formats(kind)[index] != nullptr &&
         view.Formats(kind)[index] ==
             FileFormat::Find(FormatTable::FileOf(kind), path);
}

// What a source index routes, as the loaded switching model has it.
wxString SourceText(unsigned long index) {
  // This is the one model shared by the whole process, holding the set checked last. Callers must
  // have come through Current for the answer to be about their set.
  const Configuration* switching = Configuration::Get();
  const auto source =
      switching->FindSource(static_cast<unsigned int>(NumberText::To32(index)));
  if (source == switching->GetSourcesEnd()) {
    return wxString::Format(
        "source %lu, which the switching configuration does not hold", index);
  }
  const int as_int = static_cast<int>(NumberText::To32(index));
  return wxString::Format("source %lu, **%s** (class %s, colour `%s`)", index,
                          source->second.GetName(), source->second.GetClass(),
                          switching->GetSourceColour(as_int));
}

// Null stands for an unknown network as well as for an unknown position in a known one. It too
// reads the shared model, so the set in question must be the loaded one.
const Platform* SwitchingPlatform(unsigned long network,
                                  unsigned long position) {
  const Configuration* switching = Configuration::Get();
  const auto found = switching->FindNetwork(network);
  if (found == switching->GetNetworksEnd()) return nullptr;
  const auto platform = found->second->FindPlatform(position);
  return platform == found->second->GetPlatformsEnd() ? nullptr
                                                      : platform->second;
}

}  // namespace

LspServer::LspServer(std::istream& in, std::ostream& out, std::ostream& log)
    : transport_(in, out), log_(log) {}

LspServer::~LspServer() = default;

// Returns the process's exit status: 0 only if "exit" came after "shutdown". Input that ends or
// breaks without an "exit" gives 1, even after a shutdown.
int LspServer::Run() {
  std::string body;
  for (;;) {
    const JsonTransport::Status status = transport_.Read(&body);
    if (status == JsonTransport::END) return 1;
    if (status == JsonTransport::BROKEN) {
      log_ << "kxtool lsp: a message without a usable Content-Length; "
              "stopping\n";
      return 1;
    }
    // Receive gives false for "exit" alone; a message that fails is answered or logged and the
    // loop goes on.
    if (!Receive(body)) return shutdown_ ? 0 : 1;
  }
}

bool LspServer::Receive(const std::string& body) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value. The
  // transport has already taken the whole body, so the next message can still be read.
  const Json message = Json::parse(body, nullptr, false);
  if (message.is_discarded()) {
    // The null becomes the reply's id, which JSON-RPC asks for when the request's own could not be
    // read.
    Error(nullptr, kParseError, "the message is not JSON");
    return true;
  }
  return Handle(message);
}

// The order of the tests matters: "exit" is honoured in any state, notifications are never
// answered, and only then are requests held to the initialize and shutdown states. Returns false
// for "exit" and true for everything else.
bool LspServer::Handle(const Json& message) {
  const std::string* method = StringAt(message, "method");
  const bool has_id = message.is_object() && message.contains("id");
  const Json id = has_id ? message["id"] : Json();
  if (method == nullptr) {
    // A response to a request of ours (there are none) or junk.
    if (!has_id || !message.contains("result")) {
      Error(id, kInvalidRequest, "not a JSON-RPC request or notification");
    }
    return true;
  }
  const Json params = message.value("params", Json::object());
  if (*method == "exit") return false;
  if (!has_id) {
    // A notification has no answer to carry an error: the log says why it
    // was passed over.
    try {
      Notification(*method, params);
    } catch (const std::exception& e) {
      log_ << "kxtool lsp: " << *method << " passed over: " << e.what() << "\n";
    }
    return true;
  }
  // Only requests are held to this; notifications sent before initialize have already been handled
  // above.
  if (!initialized_ && *method != "initialize") {
    Error(id, kServerNotInitialized, "initialize comes first");
    return true;
  }
  if (shutdown_) {
    Error(id, kInvalidRequest, "the server is shut down");
    return true;
  }
  try {
    Json result = Request(*method, params);
    // A discarded value marks an unknown method. Null could not serve, as it is a proper result of
    // shutdown and of a hover over nothing.
    if (result.is_discarded()) {
      Error(id, kMethodNotFound, "kxtool lsp does not answer " + *method);
    } else {
      Reply(id, result);
    }
  } catch (const std::exception& e) {
    Error(id, kInvalidParams, e.what());
  }
  return true;
}

// Picks the handler by method name. A provider announced under "capabilities" needs its branch
// further down and the other way round, since clients ask only for what was announced.
LspServer::Json LspServer::Request(const std::string& method,
                                   const Json& params) {
  if (method == "initialize") {
    // Set before the reply is sent; from here on Handle lets the other requests through.
    initialized_ = true;
    // Nested lists of pairs that begin with a string become JSON objects, other lists arrays.
    // "change" 1 asks the client for the full text at every change, though Change copes with
    // ranges as well.
    return {{"capabilities",
             {{"positionEncoding", "utf-16"},
              {"textDocumentSync",
               {{"openClose", true}, {"change", 1}, {"save", false}}},
              {"definitionProvider", true},
              {"referencesProvider", true},
              {"hoverProvider", true},
              {"completionProvider",
               {{"triggerCharacters", {"<", " ", "\"", ","}}}},
              {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
              {"documentSymbolProvider", true}}},
            {"serverInfo", {{"name", "kxtool"}, {"version", KXTOOL_VERSION}}}};
  }
  if (method == "shutdown") {
    // Nothing is torn down here: later requests are refused, later notifications ignored, and Run
    // ends only at "exit".
    shutdown_ = true;
    return nullptr;
  }
  if (method == "textDocument/definition") return Definition(params, false);
  if (method == "textDocument/references") return Definition(params, true);
  if (method == "textDocument/hover") return Hover(params);
  if (method == "textDocument/completion") return Completion(params);
  if (method == "textDocument/codeAction") return CodeActions(params);
  if (method == "textDocument/documentSymbol") return Symbols(params);
  return Json(Json::value_t::discarded);
}

void LspServer::Notification(const std::string& method, const Json& params) {
  // Notifications that name no document, such as "initialized", are dropped without a log line,
  // here or at the URI test below.
  if (shutdown_ || !params.is_object()) return;
  const std::string* uri = params.contains("textDocument")
                               ? StringAt(params["textDocument"], "uri")
                               : nullptr;
  if (uri == nullptr) return;
  if (method == "textDocument/didOpen") {
    const std::string* text = StringAt(params["textDocument"], "text");
    if (text != nullptr) Open(*uri, *text);
  } else if (method == "textDocument/didChange") {
    const auto changes = params.find("contentChanges");
    if (changes != params.end() && changes->is_array()) Change(*uri, *changes);
  } else if (method == "textDocument/didClose") {
    Close(*uri);
  }
}

void LspServer::Open(const std::string& uri, const std::string& text) {
  // Opening a URI a second time reuses its entry and replaces the text.
  Document& document = documents_[uri];
  document.text = text;
  wxString path;
  // A URI that is no file path still gets an entry, with an empty path. ViewOf then finds no set
  // for it, so it is kept but never checked.
  if (!FileUri::ToPath(FromUtf8(uri), &path)) path.clear();
  document.path = path;
  FileKind kind;
  SetView* view = ViewOf(uri, &kind);
  if (view == nullptr) return;
  Refresh(view->Directory().Path(), view->Number());
}

void LspServer::Change(const std::string& uri, const Json& changes) {
  const auto document = documents_.find(uri);
  if (document == documents_.end()) return;
  std::string& text = document->second.text;
  // Changes apply in order, each to the text the one before it left.
  for (const Json& change : changes) {
    const std::string* replacement = StringAt(change, "text");
    if (replacement == nullptr) continue;
    if (!change.contains("range")) {
      text = *replacement;
      continue;
    }
    // An incremental change, from a client that sends them anyway.
    const Json& range = change["range"];
    // Built anew for each change, because the line offsets of the previous text no longer hold
    // once it has been edited.
    const TextPositions positions(text);
    TextPosition start;
    TextPosition end;
    start.line = range["start"].value("line", 0);
    start.character = range["start"].value("character", 0);
    end.line = range["end"].value("line", 0);
    end.character = range["end"].value("character", 0);
    const size_t from = positions.Offset(start);
    // An end before the start is raised to the start, so such a range becomes a plain insertion
    // and no text is repeated.
    const size_t to = std::max(from, positions.Offset(end));
    text = text.substr(0, from) + *replacement + text.substr(to);
  }
  FileKind kind;
  SetView* view = ViewOf(uri, &kind);
  if (view != nullptr) Refresh(view->Directory().Path(), view->Number());
}

void LspServer::Close(const std::string& uri) {
  FileKind kind;
  SetView* view = ViewOf(uri, &kind);
  // Copies, since the view they come from may be destroyed at the end of this method while the key
  // is still wanted.
  const wxString directory = view != nullptr ? view->Directory().Path() : "";
  const unsigned long number = view != nullptr ? view->Number() : 0;
  // Must precede the Refresh below: Check lays every open document over the disk, so the closed
  // text would otherwise still be used.
  documents_.erase(uri);
  if (view == nullptr) return;
  // The set's diagnostics stay while one of its files is open; the file
  // closed reads from disk again.
  for (const auto& document : documents_) {
    FileKind other;
    if (ViewOf(document.first, &other) == view) {
      Refresh(directory, number);
      return;
    }
  }
  for (int k = 0; k < kFileKinds; ++k) {
    // An empty list tells the client to drop what it shows for that file; publishing nothing would
    // leave the old marks standing.
    Publish(UriOf(view->Path(static_cast<FileKind>(k))), Json::array());
  }
  // Cleared before the view is destroyed. A later view could be given the same address, and
  // Current would then take it for the loaded one and skip its check.
  if (loaded_ == view) loaded_ = nullptr;
  sets_.erase(SetKey(directory, number));
}

// Finds the set a file belongs to by its name and directory, and makes the view on first use. A
// new view has not been checked yet: Refresh or Current does that. On null, *kind is left unset.
SetView* LspServer::ViewOf(const std::string& uri, FileKind* kind) {
  // A file need not be open to be asked about; its text is then the disk's.
  const auto document = documents_.find(uri);
  wxString path;
  if (document != documents_.end()) {
    path = document->second.path;
  } else if (!FileUri::ToPath(FromUtf8(uri), &path)) {
    path.clear();
  }
  if (path.empty()) return nullptr;
  const wxFileName name(path);
  for (int k = 0; k < kFileKinds; ++k) {
    unsigned long number = 0;
    if (!ConfigDirectory::NumberOf(name.GetFullName(), static_cast<FileKind>(k),
                                   &number)) {
      continue;
    }
    *kind = static_cast<FileKind>(k);
    // The path as the URI gave it, so that findings name the files as the
    // editor does.
    wxString directory = path;
    // Cuts the file name and keeps the separator: "conf/a.xml" is 10 long, less 5 for "a.xml",
    // which leaves "conf/".
    directory.Truncate(directory.length() - name.GetFullName().length());
    // The key uses the directory as ConfigDirectory gives it back, and the view is built with the
    // same form. Refresh and Close make their keys from the view's own path, so the two must agree
    // or the lookup misses.
    const wxString key = SetKey(ConfigDirectory(directory).Path(), number);
    std::unique_ptr<SetView>& view = sets_[key];
    if (!view) {
      view.reset(new SetView(ConfigDirectory(directory).Path(), number));
    }
    return view.get();
  }
  return nullptr;
}

// Prefers the URI the client opened the file under, since one path can be written as several URIs
// and the client matches diagnostics to its own spelling. A file that is not open gets a URI made
// from its path.
std::string LspServer::UriOf(const wxString& path) const {
  for (const auto& document : documents_) {
    if (document.second.path == path) return document.first;
  }
  return Utf8(FileUri::FromPath(path));
}

void LspServer::Check(SetView* view) {
  // Declared before the overlay that points to it, so it is also destroyed after it.
  const DiskFiles disk;
  MemoryFiles texts(&disk);
  for (const auto& document : documents_) {
    for (int k = 0; k < kFileKinds; ++k) {
      // Only documents of this set are laid over the disk; its files that are not open are read
      // from there.
      if (document.second.path == view->Path(static_cast<FileKind>(k))) {
        texts.Set(document.second.path, document.second.text);
      }
    }
  }
  view->Update(texts);
  // Records whose model is loaded now. Every check goes through this method, so that loaded_ stays
  // true.
  loaded_ = view;
}

void LspServer::Refresh(const wxString& directory, unsigned long number) {
  // The lookup adds an empty entry for a key it does not know, hence the null test; callers pass
  // the directory and number of an existing view.
  SetView* view = sets_[SetKey(directory, number)].get();
  if (view == nullptr) return;
  Check(view);
  std::map<wxString, Json> diagnostics;
  for (int k = 0; k < kFileKinds; ++k) {
    // Each file gets a list even if nothing is found in it, so that publishing also clears
    // findings that have since been mended.
    diagnostics[view->Path(static_cast<FileKind>(k))] = Json::array();
  }
  // The first file present takes what is said of the set as a whole.
  wxString first = view->Path(SWITCHING);
  // Counts down so that the lowest kind present is written last and wins: with kinds 1 and 2
  // present, 2 is set and then replaced by 1. With none present the switching file's path stays.
  for (int k = kFileKinds; k-- > 0;) {
    if (view->Present(static_cast<FileKind>(k))) {
      first = view->Path(static_cast<FileKind>(k));
    }
  }
  for (const Finding& finding : view->Result().findings) {
    // A finding that names none of the set's files moves to the first one; Diagnostic sees that
    // the names differ and does not use its line.
    const wxString file =
        diagnostics.count(finding.file) ? finding.file : first;
    diagnostics[file].push_back(Diagnostic(*view, finding, file));
  }
  for (int k = 0; k < kFileKinds; ++k) {
    const wxString path = view->Path(static_cast<FileKind>(k));
    Publish(UriOf(path), diagnostics[path]);
  }
}

LspServer::Json LspServer::Diagnostic(const SetView& view,
                                      const Finding& finding,
                                      const wxString& file) const {
  // The file must be one of the set's, as the pointer is used untested. Refresh passes only such
  // paths, and CodeActions has compared the finding's file with the view's first.
  const TextPositions* positions = PositionsOf(view, file);
  Json diagnostic = {
      {"range", LineRange(*positions, file == finding.file ? finding.line : 0)},
      {"severity", DiagnosticSeverity(finding.severity)},
      {"code", Utf8(finding.code)},
      {"codeDescription", {{"href", Utf8(FindingLinks::For(finding.code))}}},
      {"source", "kxtool"},
      {"message", Utf8(finding.message)}};
  Json related = Json::array();
  for (const Finding::Note& note : finding.notes) {
    const TextPositions* at = PositionsOf(view, note.file);
    // A note on a file outside the set is left out, because there is no text here to place its
    // line in.
    if (at == nullptr) continue;
    related.push_back(
        {{"location",
          {{"uri", UriOf(note.file)}, {"range", LineRange(*at, note.line)}}},
         {"message", Utf8(note.message)}});
  }
  if (!related.empty()) diagnostic["relatedInformation"] = related;
  return diagnostic;
}

void LspServer::Publish(const std::string& uri, const Json& diagnostics) {
  Send({{"jsonrpc", "2.0"},
        {"method", "textDocument/publishDiagnostics"},
        {"params", {{"uri", uri}, {"diagnostics", diagnostics}}}});
}

SetView* LspServer::Current(const std::string& uri, FileKind* kind) {
  SetView* view = ViewOf(uri, kind);
  // Hover reads the loaded model, which must be this set's.
  if (view != nullptr && loaded_ != view) Check(view);
  return view;
}

// Throws when the parameters lack a document or position, which Handle reports as invalid
// parameters. On null the kind and offset are not set, so callers test the view before using them.
SetView* LspServer::CurrentAt(const Json& params, FileKind* kind,
                              size_t* offset) {
  std::string uri;
  TextPosition position;
  if (!PositionOf(params, &uri, &position)) {
    throw std::invalid_argument("a text document and a position");
  }
  SetView* view = Current(uri, kind);
  if (view != nullptr) *offset = view->Positions(*kind).Offset(position);
  return view;
}

// Works in two steps: the entries under the cursor give the keys, then each key gives the places
// that define it and, if asked for, those that refer to it.
LspServer::Json LspServer::Definition(const Json& params, bool references) {
  FileKind kind;
  size_t offset = 0;
  SetView* view = CurrentAt(params, &kind, &offset);
  Json locations = Json::array();
  if (view == nullptr) return locations;
  // A definition request always wants the declarations; a references request may turn them off,
  // and a client that does not say gets them.
  const bool declarations =
      !references ||
      params.value("context", Json::object()).value("includeDeclaration", true);
  std::set<std::string> keys;
  for (const ReferenceIndex::Entry* entry :
       view->References().At(kind, offset)) {
    keys.insert(entry->key);
  }
  std::set<std::pair<int, size_t>> seen;
  for (const std::string& key : keys) {
    std::vector<const ReferenceIndex::Entry*> found;
    if (declarations) found = view->References().Definitions(key);
    if (references) {
      for (const ReferenceIndex::Entry* entry :
           view->References().References(key)) {
        found.push_back(entry);
      }
    }
    for (const ReferenceIndex::Entry* entry : found) {
      // One place can turn up under several keys, or both as definition and as reference; file and
      // start offset together tell whether it is already listed.
      if (!seen.insert({entry->file, entry->begin}).second) continue;
      locations.push_back({{"uri", UriOf(view->Path(entry->file))},
                           {"range", RangeJson(view->Positions(entry->file),
                                               entry->begin, entry->end)}});
    }
  }
  return locations;
}

LspServer::Json LspServer::Hover(const Json& params) {
  FileKind kind;
  size_t offset = 0;
  SetView* view = CurrentAt(params, &kind, &offset);
  if (view == nullptr) return nullptr;
  const XmlScan& scan = view->Scan(kind);
  const int index = scan.TagAt(offset);
  // Formats runs parallel to the scan's elements, so one index serves both; null there marks an
  // element the format table does not know. Outside a tag, or on such an element, the result is
  // null, meaning no hover.
  if (index < 0 || view->Formats(kind)[index] == nullptr) return nullptr;
  const XmlScan::Element& element = scan.Elements()[index];
  const ElementFormat& format = *view->Formats(kind)[index];
  wxString text;
  unsigned long a = 0;
  unsigned long b = 0;
  unsigned long c = 0;
  if (Is(*view, kind, index, "pages/page/button")) {
    text = "**button**";
    // Both numbers have to read strictly before the place is shown; a button with only one of them
    // gets no position line.
    if (StrictNumber(Attribute(scan, element, "row"), &a) &&
        StrictNumber(Attribute(scan, element, "col"), &b)) {
      text += wxString::Format(" at row %lu, column %lu", a, b);
    }
    if (StrictNumber(Attribute(scan, element, "source"), &c)) {
      text += "\n\nroutes " + SourceText(c);
    }
  } else if (Is(*view, kind, index, "networks/network/platform/switch")) {
    // The switch's platform and network are its parent and grandparent, and either may be missing,
    // given as -1, in a file still being typed.
    const int platform = element.parent;
    const int network = platform >= 0 ? scan.Elements()[platform].parent : -1;
    const Platform* loaded =
        network >= 0 &&
                StrictNumber(Attribute(scan, scan.Elements()[network], "id"),
                             &a) &&
                StrictNumber(
                    Attribute(scan, scan.Elements()[platform], "position"), &b)
            ? SwitchingPlatform(a, b)
            : nullptr;
    const wxString name = FromUtf8(Attribute(scan, element, "id"));
    text = "**switch** " + name;
    const Switch* found = nullptr;
    if (loaded != nullptr) {
      for (auto s = loaded->GetSwitchBegin(); s != loaded->GetSwitchEnd();
           ++s) {
        // The search does not stop at a match, so of several switches with one name the last is
        // shown.
        if (s->second->GetName() == name) found = s->second;
      }
    }
    if (found != nullptr) {
      // A switch can be found only if the platform was, which needed both numbers to read, so a
      // and b are set here.
      text += wxString::Format(
          "\n\nnetwork %lu, platform %lu (%s), index %u, slot %u", a, b,
          loaded->GetName(), found->GetIndex(), found->GetSlot());
    } else {
      text += "\n\nnot in the loaded model (see the diagnostics)";
    }
  } else if (kind == CHAINS &&
             Is(*view, kind, index, "txrouter/network/platform")) {
    const int network = element.parent;
    text = "**chains platform**";
    // In the chains file the platform's "id" is matched against the position in the switching
    // model, not against an id there.
    const Platform* loaded =
        network >= 0 &&
                StrictNumber(Attribute(scan, scan.Elements()[network], "id"),
                             &a) &&
                StrictNumber(Attribute(scan, element, "id"), &b)
            ? SwitchingPlatform(a, b)
            : nullptr;
    text += loaded != nullptr
                ? wxString::Format(
                      "\n\nthe switching platform at position %lu of network "
                      "%lu: **%s**",
                      b, a, loaded->GetName())
                : wxString(
                      "\n\nno switching platform of the loaded model has "
                      "this network and position");
  } else {
    text = "**" + wxString(format.name) + "**: " + format.about;
  }
  // The attribute under the cursor: what it means, and what a lenient
  // number reads as.
  for (const XmlScan::Attribute& attribute : element.attributes) {
    // Both ends count, so a cursor just behind the last character of the value still belongs to
    // the attribute.
    if (offset < attribute.name_begin || offset > attribute.value_end) continue;
    const FileFormat::Attribute* known =
        FileFormat::FindAttribute(format, FromUtf8(attribute.name));
    if (known == nullptr) break;
    text += "\n\n`" + wxString(known->name) + "`: " + known->about;
    if (known->reading == FileFormat::LENIENT_NUMBER) {
      text += wxString::Format(
          "\n\nreads as %lu",
          static_cast<unsigned long>(NumberText::To32(
              NumberText::ReadLenient(FromUtf8(scan.Value(attribute))))));
    }
    break;
  }
  // Marks the start tag alone, not the element's content, in line with where TagAt answers.
  return {{"contents", {{"kind", "markdown"}, {"value", Utf8(text)}}},
          {"range",
           RangeJson(view->Positions(kind), element.begin, element.start_end)}};
}

// Tries the places in turn: on a tag's name the elements allowed there, in a value the ids it may
// refer to, elsewhere in the tag the attributes not yet written, and outside tags the ids for a
// list's content. The first place that fits returns, even with nothing to offer.
LspServer::Json LspServer::Completion(const Json& params) {
  FileKind kind;
  size_t offset = 0;
  SetView* view = CurrentAt(params, &kind, &offset);
  Json items = Json::array();
  if (view == nullptr) return items;
  const XmlScan& scan = view->Scan(kind);
  const FileFormat::File file = FormatTable::FileOf(kind);
  const auto values = [&](ReferenceIndex::Kind wanted) {
    std::set<std::string> seen;
    for (const ReferenceIndex::Entry* entry :
         view->References().Defined(wanted)) {
      // Keys are a prefix, a colon and the value: "x:12" gives "12". Without a colon npos + 1
      // wraps to 0 and the whole key is taken.
      const std::string value = entry->key.substr(entry->key.find(':') + 1);
      if (!seen.insert(value).second) continue;
      const XmlScan::Element& defined =
          view->Scan(entry->file).Elements()[entry->element];
      items.push_back(
          {{"label", value},
           {"kind", 12},
           {"detail", Attribute(view->Scan(entry->file), defined, "name")}});
    }
  };
  const int tag = scan.TagAt(offset);
  if (tag >= 0) {
    const XmlScan::Element& element = scan.Elements()[tag];
    const size_t name_end = element.name_begin + element.name.size();
    // The end is included because the cursor stands there while a name is typed. Just after a lone
    // "<" the name is empty and both bounds equal the offset.
    if (offset >= element.name_begin && offset <= name_end) {
      const ElementFormat* parent =
          element.parent >= 0 ? view->Formats(kind)[element.parent] : nullptr;
      std::vector<const ElementFormat*> children;
      if (parent != nullptr) {
        children = FileFormat::Children(file, *parent);
      } else if (element.parent < 0) {
        children.push_back(&FileFormat::Root(file));
      }
      for (const ElementFormat* child : children) {
        items.push_back(
            {{"label", child->name}, {"kind", 22}, {"detail", child->about}});
      }
      return items;
    }
    const ElementFormat* format = view->Formats(kind)[tag];
    if (format == nullptr) return items;
    for (const XmlScan::Attribute& attribute : element.attributes) {
      // With both bounds included, an empty value, whose begin and end are equal, still completes
      // between its quotes.
      if (!attribute.has_value || offset < attribute.value_begin ||
          offset > attribute.value_end) {
        continue;
      }
      ReferenceIndex::Kind refers;
      if (ReferenceIndex::RefersTo(kind, format, attribute.name.c_str(),
                                   &refers)) {
        values(refers == ReferenceIndex::PLATFORM ? ReferenceIndex::PLATFORM
                                                  : refers);
      }
      return items;
    }
    std::set<std::string> written;
    for (const XmlScan::Attribute& attribute : element.attributes) {
      // The attribute under the cursor is not counted as written, so its own name is still offered
      // while it is being edited. The others are left out, as XML allows an attribute once per
      // tag.
      if (offset < attribute.name_begin ||
          offset > attribute.name_begin + attribute.name.size()) {
        written.insert(attribute.name);
      }
    }
    for (const char* name : FormatTable::Attributes(*format)) {
      if (written.count(name) > 0) continue;
      const FileFormat::Attribute* known =
          FileFormat::FindAttribute(*format, name);
      items.push_back({{"label", name},
                       {"kind", 10},
                       {"detail", known != nullptr ? known->about : ""}});
    }
    return items;
  }
  // The content of a list of ids.
  const int inside = scan.ElementAt(offset);
  ReferenceIndex::Kind refers;
  // The index test comes first so that Formats is never read at -1. A null attribute name asks
  // about the element's content instead of an attribute.
  if (inside >= 0 && ReferenceIndex::RefersTo(kind, view->Formats(kind)[inside],
                                              nullptr, &refers)) {
    values(refers);
  }
  return items;
}

LspServer::Json LspServer::CodeActions(const Json& params) {
  const std::string* uri = params.contains("textDocument")
                               ? StringAt(params["textDocument"], "uri")
                               : nullptr;
  if (uri == nullptr || !params.contains("range")) {
    throw std::invalid_argument("a text document and a range");
  }
  const int first = params["range"]["start"].value("line", 0) + 1;
  const int last = params["range"]["end"].value("line", 0) + 1;
  Json actions = Json::array();
  FileKind kind;
  SetView* view = Current(*uri, &kind);
  if (view == nullptr) return actions;
  const TextPositions& positions = view->Positions(kind);
  const std::string& text = view->Scan(kind).Text();
  for (const Finding& finding : view->Result().findings) {
    if (finding.file != view->Path(kind) || !finding.suggestion ||
        finding.suggestion->line < first || finding.suggestion->line > last ||
        finding.suggestion->line > positions.Lines()) {
      continue;
    }
    const Finding::Suggestion& suggestion = *finding.suggestion;
    TextPosition start;
    start.line = suggestion.line - 1;
    const size_t line_begin = positions.Offset(start);
    const size_t line_end = positions.Offset(positions.LineEnd(start.line));
    const std::string replace = Utf8(suggestion.replace);
    size_t at = 0;
    // Searches this line only and gives an offset within it, so line_begin is added wherever it is
    // used. If the text is not on the line, no action is offered.
    if (!Occurrence(text.substr(line_begin, line_end - line_begin), replace,
                    &at)) {
      continue;
    }
    const std::string with = Utf8(suggestion.with);
    Json edits =
        Json::array({{{"range", RangeJson(positions, line_begin + at,
                                          line_begin + at + replace.size())},
                      {"newText", with}}});
    // An element renamed is renamed in its end tag too, wherever it is.
    const XmlScan& scan = view->Scan(kind);
    // Finds out whether the replaced text is an element's name, by its exact offset. If it is an
    // attribute or a value, no element matches and the single edit stands.
    for (const XmlScan::Element& element : scan.Elements()) {
      if (element.name_begin != line_begin + at || element.name != replace) {
        continue;
      }
      const size_t close = element.content_end;
      // The comparison confirms that the old name stands in the end tag before it is edited. For a
      // name of 5 letters it covers 7 bytes from close, and the edit runs from close + 2 to close
      // + 7. Both edits use offsets of the unchanged text, as the protocol expects.
      if (element.end > element.start_end &&
          text.compare(close, 2 + replace.size(), "</" + replace) == 0) {
        edits.push_back({{"range", RangeJson(positions, close + 2,
                                             close + 2 + replace.size())},
                         {"newText", with}});
      }
      break;
    }
    // The diagnostic is built by the same function as the published one, so the client can match
    // the action to the mark it shows.
    actions.push_back({{"title", Utf8("Write \"" + suggestion.with +
                                      "\" for \"" + suggestion.replace + "\"")},
                       {"kind", "quickfix"},
                       {"isPreferred", true},
                       {"diagnostics", Json::array({Diagnostic(*view, finding,
                                                               finding.file)})},
                       {"edit", {{"changes", {{*uri, edits}}}}}});
  }
  return actions;
}

LspServer::Json LspServer::Symbols(const Json& params) {
  const std::string* uri = params.contains("textDocument")
                               ? StringAt(params["textDocument"], "uri")
                               : nullptr;
  if (uri == nullptr) {
    throw std::invalid_argument("a text document");
  }
  FileKind kind;
  SetView* view = Current(*uri, &kind);
  Json symbols = Json::array();
  if (view == nullptr) return symbols;
  struct Outlined {
    const char* path;
    const char* word;  // how the outline names it
    const char* key;   // the attribute that tells it apart
    int symbol;        // the protocol's SymbolKind
  };
  static const Outlined kOutline[] = {
      {"networks/network", "network", "id", 3},
      {"networks/network/platform", "platform", "position", 19},
      {"sources/source", "source", "index", 13},
      {"workstations/workstation", "workstation", "id", 23},
      {"platform_sources/platform", "platform source", "id", 19},
      {"pages/page", "page", "id", 2},
      {"txrouter/network", "radio network", "id", 3},
      {"txrouter/network/platform", "radio platform", "id", 19},
  };
  const XmlScan& scan = view->Scan(kind);
  const std::vector<XmlScan::Element>& elements = scan.Elements();
  const FileFormat::File file = FormatTable::FileOf(kind);
  // These three run parallel to the elements: the outline node, the index of the element it hangs
  // under (-1 for none), and whether there is a node at all.
  std::vector<Json> nodes(elements.size());
  std::vector<int> owner(elements.size(), -1);
  std::vector<bool> outlined(elements.size(), false);
  for (size_t k = 0; k < elements.size(); ++k) {
    const ElementFormat* format = view->Formats(kind)[k];
    if (format == nullptr) continue;
    for (const Outlined& entry : kOutline) {
      if (FileFormat::Find(file, entry.path) != format) continue;
      const XmlScan::Element& element = elements[k];
      std::string name =
          std::string(entry.word) + " " + Attribute(scan, element, entry.key);
      const std::string label = Attribute(scan, element, "name");
      // Elements without a "name", or with an empty one, show their "label" instead.
      const std::string detail =
          label.empty() ? Attribute(scan, element, "label") : label;
      nodes[k] = {{"name", name},
                  {"detail", detail},
                  {"kind", entry.symbol},
                  {"range", RangeJson(view->Positions(kind), element.begin,
                                      element.end)},
                  {"selectionRange",
                   RangeJson(view->Positions(kind), element.name_begin,
                             element.name_begin + element.name.size())},
                  {"children", Json::array()}};
      outlined[k] = true;
      // Outlined elements stand at fixed depths of the format, so the
      // walk up is short.
      for (int up = element.parent; up >= 0; up = elements[up].parent) {
        if (outlined[up]) {
          owner[k] = up;
          break;
        }
      }
    }
  }
  // Children stand after their parents: built from the end, each is whole
  // when it joins its parent.
  std::vector<std::vector<Json>> children(elements.size());
  for (size_t k = elements.size(); k-- > 0;) {
    if (!outlined[k]) continue;
    // The lists were filled from the end, so reading them backwards restores the file's order:
    // elements 1 and 2 under 0 are stored as 2, 1 and come out as 1, 2.
    for (auto child = children[k].rbegin(); child != children[k].rend();
         ++child) {
      nodes[k]["children"].push_back(std::move(*child));
    }
    if (owner[k] >= 0) {
      // Moved only after its own children have joined it above; the node left behind in nodes is
      // not read again.
      children[owner[k]].push_back(std::move(nodes[k]));
    } else {
      symbols.push_back(std::move(nodes[k]));
    }
  }
  // The top level was collected from the end as well and is turned round once here.
  std::reverse(symbols.begin(), symbols.end());
  return symbols;
}

void LspServer::Send(const Json& message) {
  // Writes compact JSON and puts a replacement character for bytes that are not valid UTF-8. The
  // library's default would throw on them, and the client would get an error instead of its
  // answer.
  transport_.Write(
      message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void LspServer::Reply(const Json& id, const Json& result) {
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
}

// An empty Json or nullptr as id is written as null, which Receive and Handle use when the message
// had no id they could read.
void LspServer::Error(const Json& id, int code, const std::string& message) {
  Send({{"jsonrpc", "2.0"},
        {"id", id},
        {"error", {{"code", code}, {"message", message}}}});
}

}  // namespace kxtool
