#pragma once

#include <filesystem>
#include <string>

// Lays out every SVG under a folder as a labelled grid and writes it as a PNG.
struct ContactSheetOptions {
  std::filesystem::path spritesDir;  ///< folder searched recursively for *.svg
  std::filesystem::path outPng;      ///< where the sheet is written
  std::filesystem::path fontFile;    ///< TrueType font for labels and headers
  int columns = 12;                  ///< cells per row
  int imageBox = 96;                 ///< px: the longest side of each sprite on the sheet
};

// Returns the number of problems found (unreadable SVGs, duplicate sprite
// names); the sheet is written even when there are some. Throws
// std::runtime_error when the sheet itself cannot be made.
int makeContactSheet(const ContactSheetOptions& options);
