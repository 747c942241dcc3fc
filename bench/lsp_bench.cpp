// kxtool lsp's re-check after an edit against the library's three loads of
// the same files: the server takes an edit of the switching file as an
// editor sends it (didChange with the whole text), checks the set again over
// the unsaved text and publishes the diagnostics of its three files. The
// loads are the floor; the edit is a source renamed, back and forth.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchSet.h"
#include "LoadPair.h"
#include "PairedTiming.h"
#include "files/DiskFiles.h"
#include "files/FileUri.h"
#include "lsp/LspServer.h"

namespace {

std::string Message(const std::string& method, const nlohmann::json& params) {
  return nlohmann::json(
             {{"jsonrpc", "2.0"}, {"method", method}, {"params", params}})
      .dump();
}

void LspRecheck(benchmark::State& state) {
  const unsigned scale = static_cast<unsigned>(state.range(0));
  const std::string path = BenchSet::SwitchingPath(scale);
  std::string text;
  if (!kxtool::DiskFiles().Read(wxString::FromUTF8(path.c_str()), &text)) {
    state.SkipWithError("the generated switching file cannot be read");
    return;
  }
  const std::string uri(
      kxtool::FileUri::FromPath(wxString::FromUTF8(path.c_str())).utf8_str());
  // Two texts that differ in one name, as a writer's keystroke leaves them.
  const size_t name = text.find("name=\"");
  if (name == std::string::npos) {
    state.SkipWithError("no name in the generated switching file");
    return;
  }
  std::string edited = text;
  edited.insert(name + 6, "x");
  std::istringstream none;
  std::ostringstream out;
  std::ostringstream log;
  kxtool::LspServer server(none, out, log);
  server.Receive(nlohmann::json({{"jsonrpc", "2.0"},
                                 {"id", 1},
                                 {"method", "initialize"},
                                 {"params", {{"capabilities", {}}}}})
                     .dump());
  server.Receive(Message("textDocument/didOpen", {{"textDocument",
                                                   {{"uri", uri},
                                                    {"languageId", "xml"},
                                                    {"version", 1},
                                                    {"text", text}}}}));
  const std::string changes[2] = {
      Message("textDocument/didChange",
              {{"textDocument", {{"uri", uri}, {"version", 2}}},
               {"contentChanges", {{{"text", edited}}}}}),
      Message("textDocument/didChange",
              {{"textDocument", {{"uri", uri}, {"version", 3}}},
               {"contentChanges", {{{"text", text}}}}})};
  int turn = 0;
  const auto recheck = [&] {
    out.str(std::string());
    server.Receive(changes[turn]);
    turn = 1 - turn;
  };
  // The chains load adds to what is held: cleared first, as a check does.
  const auto loads = [scale] {
    LoadPair::Load(LoadPair::SWITCHING, scale);
    LoadPair::Load(LoadPair::MCR, scale);
    LoadPair::Clear(LoadPair::CHAINS);
    LoadPair::Load(LoadPair::CHAINS, scale);
  };
  PairedTiming::RunPrimed(state, recheck, loads);
  state.counters["MB"] = BenchSet::Megabytes(path) +
                         BenchSet::Megabytes(BenchSet::McrPath(scale)) +
                         BenchSet::Megabytes(BenchSet::ChainsPath(scale));
}

BENCHMARK(LspRecheck)
    ->Arg(BenchSet::kLarge / 10)
    ->Arg(BenchSet::kLarge)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
