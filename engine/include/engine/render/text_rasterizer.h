#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// A line or lines of text rendered to a coverage mask: 0 where there is no ink, 255 inside the
// letters, rows from the top.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;

  bool Empty() const { return width <= 0 || height <= 0; }
};

// Where the lines of a text of several lines stand against its widest one.
enum class LineAlignment { Left, Centre, Right };

// Renders UTF-8 text in the game's font (DejaVu Sans Bold) at a height of `pixelSize` pixels, line
// breaks included; with `outline` the letters are grown by that many pixels all round and the
// mask is as much larger on every side. An empty mask, logged once, when the font cannot be had.
// Safe from one thread at a time (the renderer's).
TextMask RenderText(std::string_view text, int pixelSize, int outline = 0,
                    LineAlignment lines = LineAlignment::Left);

}  // namespace engine
