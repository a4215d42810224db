/*
 * Renders UTF-8 text into an 8-bit coverage mask through SDL_ttf. RenderText fetches a font for
 * the size and outline from a process-wide cache, draws white text and keeps only its alpha. The
 * library starts and fonts open on first use. Whatever fails, the caller gets an empty mask.
 */
#include "engine/render/text_rasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/platform/asset_reader.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// The interface's one font, among the game's shipped files.
constexpr const char* kFontAsset = "Fonts/DejaVuSans-Bold.ttf";

// The open fonts by size and outline, kept for the life of the process; each reads its own stream
// of the font asset, which it closes with the font.
class FontCache {
 public:
  // Fonts must be closed before TTF_Quit; assets_ still exists here, as members are destroyed
  // after this body.
  ~FontCache() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
  }

  TTF_Font* Get(int pixelSize, int outline) {
    // One failure, for any size, turns text off for good, so the error is logged once and not on
    // every call.
    if (failed_) return nullptr;
    if (!initialised_) {
      if (TTF_Init() != 0) return Fail(TTF_GetError());
      initialised_ = true;
    }
    // The outline is set on the font itself, so it is part of the key; otherwise outlined and
    // plain text would keep changing one shared font.
    const auto key = std::make_pair(pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // The 1 hands the stream to SDL_ttf, which closes it even if opening fails.
    TTF_Font* font = TTF_OpenFontRW(assets_.Open(kFontAsset), 1, pixelSize);
    if (!font) return Fail(TTF_GetError());
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
  }

 private:
  TTF_Font* Fail(const char* why) {
    log::Error("The font {} cannot be used ({}); text is not drawn", kFontAsset, why);
    failed_ = true;
    return nullptr;
  }

  AssetReader assets_ = AssetReader::Shipped();
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  bool initialised_ = false;
  bool failed_ = false;
};

FontCache& Fonts() {
  static FontCache cache;
  return cache;
}

}  // namespace

TextMask RenderText(std::string_view text, int pixelSize, int outline, LineAlignment lines) {
  TextMask mask;
  if (text.empty() || pixelSize <= 0) return mask;
  TTF_Font* font = Fonts().Get(pixelSize, outline);
  if (!font) return mask;
  // SDL_ttf wants a terminated string, which a string_view does not promise.
  const std::string line(text);
  // The font is shared and remembers its alignment, so it is set before every rendering.
  TTF_SetFontWrappedAlign(font, lines == LineAlignment::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                                : lines == LineAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_LEFT);
  // Wrapping at width 0 breaks only where the text has line breaks.
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!rendered) {
    log::Warning("Text of {} bytes cannot be rendered: {}", text.size(), TTF_GetError());
    return mask;
  }
  // Converting to a known 32-bit layout puts alpha in the top byte of each pixel, whatever format
  // SDL_ttf returned.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return mask;
  mask.width = argb->w;
  mask.height = argb->h;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  SDL_LockSurface(argb);
  for (int y = 0; y < mask.height; ++y) {
    // Rows are `pitch` bytes apart, which may exceed width * 4, so each row's start is computed in
    // bytes.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < mask.width; ++x)
      mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return mask;
}

}  // namespace engine
