/*
 * Collects a whole client conversation as bytes and plays it to a kxtool::LspServer in one go.
 * Opening, changing and asking only append frames to the input; nothing is answered until Run,
 * which feeds the server from string streams and sorts its output by request id and by file URI.
 * The lookups of answers and diagnostics therefore make sense only after Run, and the ids handed
 * out earlier are their keys.
 */
#include "LspSession.h"

#include <sstream>

#include "csi/CSIClient.h"
#include "files/FileUri.h"
#include "lsp/LspServer.h"

namespace kxtool_test {

namespace {

// A null value of static lifetime, so that the lookups can return a reference even when nothing
// was found.
const Json kNone;

// The length counts the bytes of the body, as the protocol asks, not its characters.
std::string Frame(const std::string& body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

LspSession::LspSession() {
  Ask("initialize", {{"processId", nullptr}, {"capabilities", Json::object()}});
  Send({{"jsonrpc", "2.0"},
        {"method", "initialized"},
        {"params", Json::object()}});
}

std::string LspSession::Uri(const wxString& path) {
  return std::string(kxtool::FileUri::FromPath(path).utf8_str().data());
}

// Bytes that are not UTF-8 go as U+FFFD, as an editor sends a binary file.
void LspSession::Send(const Json& message) {
  input_ += Frame(message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void LspSession::Open(const wxString& path, const std::string& text) {
  Send({{"jsonrpc", "2.0"},
        {"method", "textDocument/didOpen"},
        {"params",
         {{"textDocument",
           {{"uri", Uri(path)},
            {"languageId", "xml"},
            {"version", 1},
            {"text", text}}}}}});
}

void LspSession::Change(const wxString& path, const std::string& text) {
  Send({{"jsonrpc", "2.0"},
        {"method", "textDocument/didChange"},
        {"params",
         {{"textDocument", {{"uri", Uri(path)}, {"version", next_id_}}},
          {"contentChanges", Json::array({{{"text", text}}})}}}});
}

void LspSession::Close(const wxString& path) {
  Send({{"jsonrpc", "2.0"},
        {"method", "textDocument/didClose"},
        {"params", {{"textDocument", {{"uri", Uri(path)}}}}}});
}

int LspSession::Ask(const std::string& method, const Json& params) {
  // The constructor makes the first call, so initialize has id 1 and a test's own requests start
  // at 2.
  const int id = next_id_++;
  Send(
      {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
  return id;
}

int LspSession::AskAt(const std::string& method, const wxString& path, int line,
                      int character, const Json& more) {
  Json params = {{"textDocument", {{"uri", Uri(path)}}},
                 {"position", {{"line", line}, {"character", character}}}};
  // Keys of more are added beside the document and position, and replace them where they have the
  // same name.
  params.update(more);
  return Ask(method, params);
}

int LspSession::Run() {
  // A copy, so the closing shutdown and exit do not become part of the script.
  std::string input = input_;
  if (ending_) {
    const int id = next_id_++;
    input +=
        Frame(Json({{"jsonrpc", "2.0"}, {"id", id}, {"method", "shutdown"}})
                  .dump()) +
        Frame(Json({{"jsonrpc", "2.0"}, {"method", "exit"}}).dump());
  }
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream log;
  int status = 0;
  {
    kxtool::LspServer server(in, out, log);
    status = server.Run();
  }
  // The block above has already destroyed the server, so nothing of it is left when the client is
  // reset.
  GetClient()->Reset();
  log_ = log.str();
  // Reads the answers back as a client would, frame by frame.
  std::istringstream answers(out.str());
  std::string line;
  while (std::getline(answers, line)) {
    if (line.rfind("Content-Length: ", 0) != 0) continue;
    // The prefix is 16 characters long, and stoul stops at the carriage return that getline
    // leaves. The next line is taken as the blank one, so Content-Length has to be the last
    // header.
    const size_t length = std::stoul(line.substr(16));
    std::getline(answers, line);  // the blank line
    std::string body(length, '\0');
    answers.read(&body[0], static_cast<std::streamsize>(length));
    const Json message = Json::parse(body);
    messages_.push_back(message);
    // An answer with a null id, as JSON-RPC gives for an unreadable body, stays in messages_
    // alone.
    if (message.contains("id") && message["id"].is_number_integer()) {
      answers_[message["id"].get<int>()] = message;
    }
    if (message.value("method", "") == "textDocument/publishDiagnostics") {
      const std::string uri = message["params"]["uri"];
      // Each publication replaces the one before, while the count keeps growing. An empty array
      // thus means cleared, and null means never published.
      diagnostics_[uri] = message["params"]["diagnostics"];
      ++published_[uri];
    }
  }
  return status;
}

const Json& LspSession::Answer(int id) const {
  const auto found = answers_.find(id);
  return found != answers_.end() ? found->second : kNone;
}

const Json& LspSession::Diagnostics(const wxString& path) const {
  const auto found = diagnostics_.find(Uri(path));
  return found != diagnostics_.end() ? found->second : kNone;
}

int LspSession::Published(const wxString& path) const {
  const auto found = published_.find(Uri(path));
  return found != published_.end() ? found->second : 0;
}

}  // namespace kxtool_test
