#include "ModelPrinter.h"

#include "JsonRenderer.h"
#include "TextRenderer.h"

namespace kxtool {

wxString ModelPrinter::Text(unsigned long number, const Files& files) {
  return TextRenderer::Render(ModelTree::Build(number, files));
}

wxString ModelPrinter::Json(unsigned long number, const Files& files) {
  return JsonRenderer::Render(ModelTree::Build(number, files));
}

}  // namespace kxtool
