/*
 * Prints a model tree depth first, each node's own text before its children, with siblings ordered
 * by text rank.
 */
#include "TextRenderer.h"

#include <algorithm>
#include <vector>

#include "ModelNode.h"

namespace kxtool {

namespace {

void Render(const ModelNode& node, int depth, wxString* text) {
  // A node without a line prints nothing and adds no level, so its children take its place.
  int children = depth;
  if (!node.GetLine().empty()) {
    const wxString indent(' ', 2 * static_cast<size_t>(depth));
    wxString rest = node.GetLine();
    while (!rest.empty()) {
      *text += indent + rest.BeforeFirst('\n') + "\n";
      rest = rest.AfterFirst('\n');
    }
    children = depth + 1;
  }
  std::vector<const ModelNode*> order;
  for (const ModelNode& child : node.Children()) order.push_back(&child);
  // Stable, so that children of equal rank keep their order in the model.
  std::stable_sort(order.begin(), order.end(),
                   [](const ModelNode* a, const ModelNode* b) {
                     return a->GetTextRank() < b->GetTextRank();
                   });
  for (const ModelNode* child : order) Render(*child, children, text);
}

}  // namespace

wxString TextRenderer::Render(const ModelNode& root) {
  wxString text;
  kxtool::Render(root, 0, &text);
  return text;
}

}  // namespace kxtool
