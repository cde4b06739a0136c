// contact_sheet <sprites-dir> <out.png> [font.ttf]
// Renders every SVG under <sprites-dir> into one labelled PNG grid, one band
// per folder. Exits 1 when a sprite cannot be rasterised or two sprites share a
// name (the game looks sprites up by file stem), 2 on bad usage or I/O errors.
#include "contact_sheet.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: contact_sheet <sprites-dir> <out.png> [font.ttf]\n";
    return 2;
  }
  ContactSheetOptions options;
  options.spritesDir = argv[1];
  options.outPng = argv[2];
  options.fontFile = argc == 4 ? argv[3] : GRUBBLES_FONT;

  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::cerr << "cannot start SDL: " << SDL_GetError() << "\n";
    return 2;
  }
  int status = 0;
  try {
    status = makeContactSheet(options) > 0 ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "contact_sheet: " << e.what() << "\n";
    status = 2;
  }
  TTF_Quit();
  SDL_Quit();
  return status;
}
