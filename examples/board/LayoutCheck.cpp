/*
 * Walks the window tree once, in the constructor, and records each shown label control whose best
 * size exceeds its actual size; the result is a snapshot, so a later resize or new label needs a
 * new object.
 */
#include "LayoutCheck.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

LayoutCheck::LayoutCheck(wxWindow* top) { Visit(top); }

void LayoutCheck::Visit(wxWindow* window) {
  // A hidden window ends the walk for its whole subtree, whatever its children say of themselves.
  if (!window->IsShown()) return;
  const bool labelled =
      dynamic_cast<wxButton*>(window) || dynamic_cast<wxCheckBox*>(window) ||
      dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxChoice*>(window);
  if (labelled) {
    // The best size is what the toolkit needs to show the whole text with
    // the control's own padding; it is cached, so it is asked afresh.
    window->InvalidateBestSize();
    const wxSize needs = window->GetBestSize();
    const wxSize has = window->GetSize();
    // The tooltip must hold the current label: without that the cut text could be read nowhere,
    // and it counts as clipped.
    const bool shortened =
        dynamic_cast<wxStaticText*>(window) &&
        window->HasFlag(wxST_ELLIPSIZE_END) && window->GetToolTip() &&
        window->GetToolTipText().Contains(window->GetLabel());
    if ((needs.x > has.x || needs.y > has.y) && !shortened) {
      const wxString label =
          dynamic_cast<wxChoice*>(window)
              ? dynamic_cast<wxChoice*>(window)->GetStringSelection()
              : window->GetLabel();
      clipped_.push_back(
          wxString::Format("%s \"%s\": needs %dx%d, has %dx%d",
                           window->GetClassInfo()->GetClassName(), label,
                           needs.x, needs.y, has.x, has.y));
    }
  }
  for (wxWindow* child : window->GetChildren()) Visit(child);
}
