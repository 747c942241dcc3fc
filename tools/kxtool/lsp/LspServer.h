// kxtool lsp: a language server for the three configuration files. It
// turns the protocol's requests into questions to kxtool's engine (the
// checker over the editor's texts, the scans and references of a set, the
// format table, the loaded model) and the answers into protocol messages.
// A set is a file's directory and the number in its name; every file of it
// that the editor holds unsaved counts in place of the file on disk.
#ifndef KXTOOL_LSPSERVER_H
#define KXTOOL_LSPSERVER_H

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include <wx/string.h>
#include <nlohmann/json.hpp>

#include "check/Finding.h"
#include "files/ConfigDirectory.h"
#include "lsp/JsonTransport.h"

namespace kxtool {

class SetView;

// Uses the library's configuration singletons, as the checker does; one
// server a process, run on the thread that owns the console application.
// It reads files and never writes one of the user's.
class LspServer {
 public:
  // Messages come on in and go out on out; log gets a line for what the
  // editor cannot be told (a message that is not JSON-RPC).
  LspServer(std::istream& in, std::ostream& out, std::ostream& log);
  ~LspServer();

  // Serves until "exit" or the end of the input: 0 after "shutdown" then
  // "exit", 1 otherwise, as the protocol has it.
  int Run();
  // One message's body, as Run reads it; false once the server must stop
  // ("exit"). Answers go to out.
  bool Receive(const std::string& body);

 private:
  typedef nlohmann::json Json;

  struct Document {
    wxString path;  // the file's local path, "" when the URI is not a file
    std::string text;
  };

  // One message; false once the server must stop.
  bool Handle(const Json& message);
  Json Request(const std::string& method, const Json& params);
  void Notification(const std::string& method, const Json& params);

  void Open(const std::string& uri, const std::string& text);
  void Change(const std::string& uri, const Json& changes);
  void Close(const std::string& uri);

  // The set a document belongs to, checked and scanned as the texts stand
  // now; null when the document is not a file of a set.
  SetView* ViewOf(const std::string& uri, FileKind* kind);
  // The view of a request's document, checked as the texts stand and
  // with the models loaded with its set.
  SetView* Current(const std::string& uri, FileKind* kind);
  // Current for a request naming a text document and a position, with the
  // position as an offset into that file; throws std::invalid_argument
  // when params name no document and position.
  SetView* CurrentAt(const Json& params, FileKind* kind, size_t* offset);
  void Check(SetView* view);
  // Checks the set again and publishes the diagnostics of its files.
  void Refresh(const wxString& directory, unsigned long number);
  void Publish(const std::string& uri, const Json& diagnostics);
  // A finding as a diagnostic of file, one of the set's files.
  Json Diagnostic(const SetView& view, const Finding& finding,
                  const wxString& file) const;
  std::string UriOf(const wxString& path) const;

  Json Definition(const Json& params, bool references);
  Json Hover(const Json& params);
  Json Completion(const Json& params);
  Json CodeActions(const Json& params);
  Json Symbols(const Json& params);

  void Send(const Json& message);
  void Reply(const Json& id, const Json& result);
  void Error(const Json& id, int code, const std::string& message);

  JsonTransport transport_;
  std::ostream& log_;
  bool initialized_ = false;
  bool shutdown_ = false;
  SetView* loaded_ = nullptr;  // the set the library's models hold
  std::map<std::string, Document> documents_;  // by URI
  // The sets of the open documents, by "DIR\nNUMBER".
  std::map<wxString, std::unique_ptr<SetView>> sets_;
};

}  // namespace kxtool

#endif  // KXTOOL_LSPSERVER_H
