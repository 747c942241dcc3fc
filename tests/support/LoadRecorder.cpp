/*
 * Keeps a copy of each skip and download failure it is told of, and turns the skips into text on
 * demand: Summary joins Lines, which formats each skip through Line. Failures appear in none of
 * these texts.
 */
#include "LoadRecorder.h"

namespace {

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

}  // namespace

LoadRecorder::LoadRecorder() : previous_(LoadObserver::Install(this)) {}

LoadRecorder::~LoadRecorder() { LoadObserver::Install(previous_); }

void LoadRecorder::OnSkip(const Skip& skip) { skips.push_back(skip); }

void LoadRecorder::OnDownloadFailed(const DownloadFailure& failure) {
  failures.push_back(failure);
}

std::vector<std::string> LoadRecorder::Lines() const {
  std::vector<std::string> lines;
  for (const Skip& skip : skips) lines.push_back(Line(skip));
  return lines;
}

std::string LoadRecorder::Line(const Skip& skip) {
  std::string line = std::to_string(skip.line) + " " + Utf8(skip.element);
  if (!skip.attribute.empty() || !skip.value.empty()) {
    line += " " + Utf8(skip.attribute) + "='" + Utf8(skip.value) + "'";
  }
  return line + " " + ReasonName(skip.reason);
}

std::string LoadRecorder::Summary() const {
  std::string text;
  for (const std::string& line : Lines()) {
    if (!text.empty()) text += "; ";
    text += line;
  }
  return text;
}
