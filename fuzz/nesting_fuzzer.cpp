// NestingScanner against wx's parser: for any input wx reads, the scanner
// lets through a bound equal to the deepest element and stops at one below
// it, on the line where that element starts, whatever pieces the input
// comes in. Inputs wx refuses only have to be scanned without fault.
#include <stddef.h>
#include <stdint.h>

#include <utility>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "FuzzSupport.h"
#include "common/NestingScanner.h"

using kxz::NestingScanner;

namespace {

// The depth of the deepest element (the root is 1) and the line of the
// first element at that depth in document order, without recursion.
std::pair<int, int> Deepest(const wxXmlNode* root) {
  std::pair<int, int> deepest(0, 0);
  std::vector<std::pair<const wxXmlNode*, int>> pending(1, {root, 1});
  while (!pending.empty()) {
    const wxXmlNode* node = pending.back().first;
    const int depth = pending.back().second;
    pending.pop_back();
    if (depth > deepest.first) deepest = {depth, node->GetLineNumber()};
    std::vector<const wxXmlNode*> children;
    for (const wxXmlNode* c = node->GetChildren(); c; c = c->GetNext()) {
      if (c->GetType() == wxXML_ELEMENT_NODE) children.push_back(c);
    }
    for (auto c = children.rbegin(); c != children.rend(); ++c) {
      pending.push_back({*c, depth + 1});
    }
  }
  return deepest;
}

// Scans in two pieces split at split; how many bytes went through.
size_t Scan(NestingScanner* scanner, const uint8_t* data, size_t size,
            size_t split) {
  const char* text = reinterpret_cast<const char*>(data);
  const size_t passed = scanner->Scan(text, split);
  return passed + scanner->Scan(text + split, size - split);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kxzfuzz::Initialize();
  const size_t split = size ? data[0] % (size + 1) : 0;
  wxXmlDocument document;
  {
    wxLogNull quiet;  // wx says why it refuses a text; that is no finding
    wxMemoryInputStream in(data, size);
    if (!document.Load(in, "UTF-8") || !document.GetRoot()) {
      NestingScanner scanner(1);
      Scan(&scanner, data, size, split);
      return 0;
    }
  }
  const std::pair<int, int> deepest = Deepest(document.GetRoot());
  NestingScanner enough(deepest.first);
  KXZ_FUZZ_CHECK(Scan(&enough, data, size, split) == size, "");
  KXZ_FUZZ_CHECK(!enough.Exceeded(), wxString::Format("%d", deepest.first));
  if (deepest.first > 1) {
    NestingScanner short_by_one(deepest.first - 1);
    Scan(&short_by_one, data, size, split);
    KXZ_FUZZ_CHECK(short_by_one.Exceeded(),
                   wxString::Format("%d", deepest.first));
    KXZ_FUZZ_CHECK(
        short_by_one.Line() == deepest.second,
        wxString::Format("%d, not %d", short_by_one.Line(), deepest.second));
  }
  return 0;
}
