/*
 * Prints a model tree depth first as indented lines. The whole recursion gathers its text in one
 * Output, which is written and emptied when it grows large, and a last Write brings out the rest.
 */
#include "output/TextRenderer.h"

#include <algorithm>
#include <vector>

#include <wx/string.h>

#include "model/ModelNode.h"
#include "output/Print.h"

namespace kxtool {

namespace {

struct Output {
  std::ostream* stream;
  wxString text;

  void Write() {
    Print(*stream, text);
    text.clear();
  }
};

void Render(const ModelNode& node, int depth, Output* out) {
  // A node without a line prints nothing itself, and its children take its place at the same
  // depth.
  int children = depth;
  const wxString& line = node.GetLine();
  if (!line.empty()) {
    const size_t indent = 2 * static_cast<size_t>(depth);
    // Indents every part of a line that holds line breaks. Without a further break, end is the
    // length and start moves past it, which ends the loop.
    for (size_t start = 0; start < line.length();) {
      size_t end = line.find(L'\n', start);
      if (end == wxString::npos) end = line.length();
      out->text.append(indent, L' ');
      out->text.append(line, start, end - start);
      out->text += L'\n';
      start = end + 1;
    }
    children = depth + 1;
  }
  // Ranks are rare: most nodes print their children as they are, without
  // an ordered copy of them.
  const std::vector<ModelNode>& members = node.Children();
  if (std::all_of(members.begin(), members.end(), [](const ModelNode& child) {
        return child.GetTextRank() == 0;
      })) {
    for (const ModelNode& child : members) Render(child, children, out);
  } else {
    // Sorts pointers, so no subtree is copied; the stable sort keeps the tree's order among equal
    // ranks.
    std::vector<const ModelNode*> order;
    for (const ModelNode& child : members) order.push_back(&child);
    std::stable_sort(order.begin(), order.end(),
                     [](const ModelNode* a, const ModelNode* b) {
                       return a->GetTextRank() < b->GetTextRank();
                     });
    for (const ModelNode* child : order) Render(*child, children, out);
  }
  // These elements follow the sorted children in the order they come, whatever their rank.
  node.MakeLater([children, out](ModelNode element) {
    Render(element, children, out);
    if (out->text.length() >= kPrintAt) out->Write();
  });
}

}  // namespace

void TextRenderer::Render(const ModelNode& root, std::ostream& out) {
  Output output{&out, wxString()};
  // Qualified because plain Render would find the class's own static method here.
  kxtool::Render(root, 0, &output);
  output.Write();
}

}  // namespace kxtool
