// A scripted editor for the language server's tests: the messages are
// framed as a client frames them, the server runs in process on them, and
// its answers are read back.
#ifndef KXTOOL_TESTS_LSPSESSION_H
#define KXTOOL_TESTS_LSPSESSION_H

#include <map>
#include <string>
#include <vector>

#include <wx/string.h>
#include <nlohmann/json.hpp>

namespace kxtool_test {

typedef nlohmann::json Json;

class LspSession {
 public:
  LspSession();  // starts with initialize and initialized

  // The file's URI, as an editor forms it.
  static std::string Uri(const wxString& path);

  void Open(const wxString& path, const std::string& text);
  void Change(const wxString& path, const std::string& text);
  void Close(const wxString& path);
  // A request; its answer is Answer(id) after Run.
  int Ask(const std::string& method, const Json& params);
  int AskAt(const std::string& method, const wxString& path, int line,
            int character, const Json& more = Json::object());
  void Raw(const std::string& bytes) { input_ += bytes; }
  void Send(const Json& message);
  // Ends with shutdown and exit unless told not to.
  void End() { ending_ = false; }

  // Runs the server over everything sent so far; the exit status.
  int Run();

  const Json& Answer(int id) const;
  // The last diagnostics published for the file.
  const Json& Diagnostics(const wxString& path) const;
  int Published(const wxString& path) const;
  const std::vector<Json>& Messages() const { return messages_; }
  const std::string& Log() const { return log_; }

 private:
  std::string input_;
  int next_id_ = 1;
  bool ending_ = true;
  std::vector<Json> messages_;
  std::map<int, Json> answers_;
  std::map<std::string, Json> diagnostics_;
  std::map<std::string, int> published_;
  std::string log_;
};

}  // namespace kxtool_test

#endif  // KXTOOL_TESTS_LSPSESSION_H
