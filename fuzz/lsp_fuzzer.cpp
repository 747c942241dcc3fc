// kxtool lsp on any text: the input is the unsaved text of an MCR file of
// the sample set, and every question is asked at positions the input
// picks. Each request must get a result (never an error, never a crash),
// the scan behind the answers must hold together, and the diagnostics must
// be those of a check of the same text.
#include <stddef.h>
#include <stdint.h>

#include <stdio.h>
#include <stdlib.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include <wx/init.h>
#include <wx/log.h>

#include "check/Checker.h"
#include "files/DiskFiles.h"
#include "files/FileUri.h"
#include "files/MemoryFiles.h"
#include "files/ScratchDirectory.h"
#include "files/XmlScan.h"
#include "lsp/LspServer.h"

// kxtool is a client of the shared library, where the other targets build
// the library's objects in: this one sets itself up alone, with the sample
// set in a scratch directory of its own.
namespace {

typedef nlohmann::json Json;

[[noreturn]] void Fail(const char* what, const wxString& detail) {
  fprintf(stderr, "lsp_fuzzer: %s: %s\n", what,
          static_cast<const char*>(detail.utf8_str()));
  abort();
}

#define LSP_FUZZ_CHECK(condition, detail)         \
  do {                                            \
    if (!(condition)) Fail(#condition, (detail)); \
  } while (0)

const kxtool::ScratchDirectory& Samples() {
  static wxInitializer wx;
  static const kxtool::ScratchDirectory* directory = [] {
    wxLog::EnableLogging(false);
    kxtool::ScratchDirectory* made = new kxtool::ScratchDirectory;
    for (const char* name :
         {"kxziziziro_001.xml", "kxziziziro_chains_001.xml"}) {
      std::string text;
      kxtool::DiskFiles().Read(wxString(KXZ_SAMPLE_SHARE "/") + name, &text);
      made->Write(name, text);
    }
    return made;
  }();
  return *directory;
}

std::string Frame(const Json& message) {
  const std::string body =
      message.dump(-1, ' ', false, Json::error_handler_t::replace);
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString local = Samples().Path();
  const std::string text(reinterpret_cast<const char*>(data), size);

  const kxtool::XmlScan scan(text);
  for (size_t k = 0; k < scan.Elements().size(); ++k) {
    const kxtool::XmlScan::Element& e = scan.Elements()[k];
    LSP_FUZZ_CHECK(
        e.parent < static_cast<int>(k) && e.begin <= e.start_end &&
            e.start_end <= e.end && e.end <= size &&
            e.content_begin <= e.content_end,
        wxString::Format("element %lu", static_cast<unsigned long>(k)));
  }

  const wxString path = local + "/kxziziziro_mcr_001.xml";
  const std::string uri(kxtool::FileUri::FromPath(path).utf8_str());
  std::string input = Frame({{"jsonrpc", "2.0"},
                             {"id", 0},
                             {"method", "initialize"},
                             {"params", Json::object()}});
  input +=
      Frame({{"jsonrpc", "2.0"},
             {"method", "textDocument/didOpen"},
             {"params", {{"textDocument", {{"uri", uri}, {"text", text}}}}}});
  int id = 1;
  const char* const methods[] = {
      "textDocument/hover", "textDocument/definition",
      "textDocument/references", "textDocument/completion"};
  for (size_t at = 0; at < 8 && at < size; ++at) {
    const int line = data[at] % 16;
    const int character = at + 1 < size ? data[at + 1] : 0;
    for (const char* method : methods) {
      input +=
          Frame({{"jsonrpc", "2.0"},
                 {"id", id++},
                 {"method", method},
                 {"params",
                  {{"textDocument", {{"uri", uri}}},
                   {"position", {{"line", line}, {"character", character}}}}}});
    }
  }
  input += Frame({{"jsonrpc", "2.0"},
                  {"id", id++},
                  {"method", "textDocument/documentSymbol"},
                  {"params", {{"textDocument", {{"uri", uri}}}}}});
  input += Frame({{"jsonrpc", "2.0"}, {"id", id++}, {"method", "shutdown"}});
  input += Frame({{"jsonrpc", "2.0"}, {"method", "exit"}});

  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream log;
  int status = 0;
  {
    kxtool::LspServer server(in, out, log);
    status = server.Run();
  }
  LSP_FUZZ_CHECK(status == 0, wxString::FromUTF8(log.str().c_str()));
  std::istringstream answers(out.str());
  std::string line;
  int results = 0;
  Json diagnostics;
  while (std::getline(answers, line)) {
    if (line.rfind("Content-Length: ", 0) != 0) continue;
    const size_t length = std::stoul(line.substr(16));
    std::getline(answers, line);
    std::string body(length, '\0');
    answers.read(&body[0], static_cast<std::streamsize>(length));
    const Json message = Json::parse(body);
    LSP_FUZZ_CHECK(!message.contains("error"),
                   wxString::FromUTF8(body.c_str()));
    if (message.contains("result")) ++results;
    if (message.value("method", "") == "textDocument/publishDiagnostics" &&
        message["params"]["uri"] == uri) {
      diagnostics = message["params"]["diagnostics"];
    }
  }
  LSP_FUZZ_CHECK(results == id, wxString::Format("%d of %d", results, id));

  // The text as the server saw it (what JSON carries of it), checked fresh.
  const std::string seen =
      Json::parse(
          Json(text).dump(-1, ' ', false, Json::error_handler_t::replace))
          .get<std::string>();
  const kxtool::DiskFiles disk;
  kxtool::MemoryFiles texts(&disk);
  texts.Set(path, seen);
  const kxtool::ConfigDirectory directory(local);
  kxtool::CheckResult result;
  kxtool::Checker(directory, &texts).Check(1, &result);
  size_t on_file = 0;
  for (const kxtool::Finding& f : result.findings) on_file += f.file == path;
  LSP_FUZZ_CHECK(
      diagnostics.size() == on_file,
      wxString::Format("%lu diagnostics, %lu findings",
                       static_cast<unsigned long>(diagnostics.size()),
                       static_cast<unsigned long>(on_file)));
  return 0;
}
