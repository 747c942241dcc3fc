#include "output/SarifReport.h"

#include <map>

#include <nlohmann/json.hpp>

#include "check/FindingCodes.h"
#include "files/FileUri.h"
#include "output/FindingLinks.h"

namespace kxtool {

namespace {

typedef nlohmann::ordered_json Json;

std::string Utf8(const wxString& text) {
  return std::string(text.utf8_str().data());
}

const char* Level(Finding::Severity severity) {
  switch (severity) {
    case Finding::NOTE: return "note";
    case Finding::WARNING: return "warning";
    case Finding::ERROR: break;
  }
  return "error";
}

// A file of the directory as a location; false for the directory itself
// (a finding about the set as a whole), which has none.
bool Location(const wxString& directory, const wxString& file, int line,
              Json* location) {
  wxString relative;
  if (!file.StartsWith(directory + "/", &relative) || relative.empty()) {
    return false;
  }
  Json physical;
  physical["artifactLocation"] = {{"uri", Utf8(FileUri::Encode(relative))},
                                  {"uriBaseId", "CHECKDIR"}};
  // A finding about the whole file (a file missing, or empty) stands at its
  // start, where a reader of the change sees it.
  physical["region"] = {{"startLine", line > 0 ? line : 1}};
  (*location)["physicalLocation"] = physical;
  return true;
}

// "unknown-source" as SARIF's friendly name for a rule: "UnknownSource".
std::string FriendlyName(const wxString& code) {
  std::string name;
  bool word = true;
  for (const char c : Utf8(code)) {
    if (c == '-' || c == '_') {
      word = true;
    } else {
      name +=
          word && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      word = false;
    }
  }
  return name;
}

}  // namespace

std::string SarifReport::Log(const wxString& directory,
                             const CheckResult& result,
                             const wxString& version) {
  Json rules = Json::array();
  std::map<wxString, int> rule_index;
  const auto add_rule = [&](const wxString& code, const wxString& about,
                            Finding::Severity severity) {
    rule_index[code] = static_cast<int>(rules.size());
    Json rule = {{"id", Utf8(code)}};
    // A name that only capitalises the id says nothing more, and SARIF
    // wants the two apart.
    const std::string name = FriendlyName(code);
    if (wxString(name).Lower() != code.Lower()) rule["name"] = name;
    rule["shortDescription"] = {{"text", Utf8(about)}};
    rule["helpUri"] = Utf8(FindingLinks::For(code));
    rule["defaultConfiguration"] = {{"level", Level(severity)}};
    rules.push_back(rule);
  };
  for (const FindingCodes::Code& code : FindingCodes::All()) {
    add_rule(code.code, code.about, code.severity);
  }
  // A code that the list lacks still gets a rule, which the list's test
  // keeps from happening.
  for (const Finding& finding : result.findings) {
    if (rule_index.count(finding.code) == 0) {
      add_rule(finding.code, finding.message, finding.severity);
    }
  }

  Json results = Json::array();
  for (const Finding& finding : result.findings) {
    Json item;
    item["ruleId"] = Utf8(finding.code);
    item["ruleIndex"] = rule_index[finding.code];
    item["level"] = Level(finding.severity);
    item["message"] = {{"text", Utf8(finding.message)}};
    Json location;
    if (Location(directory, finding.file, finding.line, &location)) {
      item["locations"] = Json::array({location});
    }
    Json related = Json::array();
    for (const Finding::Note& note : finding.notes) {
      Json where;
      if (!Location(directory, note.file, note.line, &where)) continue;
      Json place = {{"id", static_cast<int>(related.size())}};
      place["physicalLocation"] = where["physicalLocation"];
      place["message"] = {{"text", Utf8(note.message)}};
      related.push_back(place);
    }
    if (!related.empty()) item["relatedLocations"] = related;
    results.push_back(item);
  }

  wxString base = FileUri::FromPath(directory);
  if (!base.EndsWith("/")) base += "/";
  Json run;
  run["tool"] = {{"driver",
                  {{"name", "kxtool"},
                   {"version", Utf8(version)},
                   {"semanticVersion", Utf8(version)},
                   {"informationUri", Utf8(FindingLinks::Readme())},
                   {"rules", rules}}}};
  run["originalUriBaseIds"] = {{"CHECKDIR", {{"uri", Utf8(base)}}}};
  run["results"] = results;
  run["columnKind"] = "utf16CodeUnits";
  Json log;
  log["$schema"] = "https://json.schemastore.org/sarif-2.1.0.json";
  log["version"] = "2.1.0";
  log["runs"] = Json::array({run});
  return log.dump(2) + "\n";
}

}  // namespace kxtool
