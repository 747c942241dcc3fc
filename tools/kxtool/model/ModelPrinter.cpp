/*
 * Builds the tree of the loaded configuration and passes it to the text or the JSON renderer,
 * which writes it to out.
 */
#include "model/ModelPrinter.h"

#include "output/JsonRenderer.h"
#include "output/TextRenderer.h"

namespace kxtool {

void ModelPrinter::Text(unsigned long number, const Files& files,
                        std::ostream& out) {
  TextRenderer::Render(ModelTree::Build(number, files), out);
}

void ModelPrinter::Json(unsigned long number, const Files& files,
                        std::ostream& out) {
  JsonRenderer::Render(ModelTree::Build(number, files), out);
}

}  // namespace kxtool
