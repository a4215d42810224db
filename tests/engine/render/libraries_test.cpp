/*
 * Exercises the mesh and sprite libraries and the text rasteriser. Meshes and decals are
 * registered as functions; a mesh is built at its first lookup and then kept. A failed lookup
 * yields a null pointer, an empty picture or a fallback sprite, and is logged once per name, which
 * the tests count through a log capture. Text is judged by the size of its mask and where its ink
 * lies.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_rasterizer.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

TEST(MeshLibrary, MakesAMeshOnlyWhenFirstAskedAndOnce) {
  Application runtime;
  auto& library = runtime.Module<MeshLibrary>();
  int made = 0;
  library.Register(
      "box",
      [&made] {
        ++made;
        MeshBuilder b;
        // Radius 0 keeps the edges sharp, so faces can't share corners: 6 faces of 4 make the 24
        // vertices expected below.
        meshes::RoundedBox(b, glm::vec3(1), 0, 1);
        return b.Build();
      },
      "mark");
  EXPECT_EQ(made, 0);
  const MeshLibrary::Model* model = library.Find("box");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->decal, "mark");
  // Without a simpler mesh the box casts its own triangles, each of its eight corners sent once
  // (the mesh itself has three apiece, one for each face's normal).
  EXPECT_EQ(model->mesh.vertices.size(), 24u);
  EXPECT_EQ(model->shadowCaster.vertices.size(), 8u);
  EXPECT_EQ(model->shadowCaster.indices.size(), model->mesh.indices.size());
  // Merging corners renumbers the vertices, so the two index lists are compared by the positions
  // they lead to, in the same order.
  for (std::size_t i = 0; i < model->mesh.indices.size(); ++i)
    EXPECT_EQ(model->shadowCaster.vertices[model->shadowCaster.indices[i]].position,
              model->mesh.vertices[model->mesh.indices[i]].position);
  // The same pointer must come back: the stored model is handed out and the maker isn't run again.
  EXPECT_EQ(library.Find("box"), model);
  EXPECT_EQ(made, 1);
}

TEST(MeshLibrary, UnknownEmptyOrMisfitLooksAreLeftOutWithOneLogLine) {
  Application runtime;
  auto& library = runtime.Module<MeshLibrary>();
  library.Register("nothing", [] { return MeshData{}; });
  // This maker ignores the size it is asked for, so a request for 64 gets a 4 by 4 picture, which
  // the library turns down.
  library.RegisterDecal("small", [](int) { return Bitmap(4, 4); });
  // Capturing starts after the registrations, so just the lookups are counted.
  log::Capture capture;
  EXPECT_EQ(library.Find("missing"), nullptr);
  // Asked twice on purpose: five lookups of four names must give four lines.
  EXPECT_EQ(library.Find("missing"), nullptr);
  EXPECT_EQ(library.Find("nothing"), nullptr);
  EXPECT_TRUE(library.PaintedDecal("small", 64).Empty());
  EXPECT_TRUE(library.PaintedDecal("absent", 64).Empty());
  EXPECT_EQ(capture.Lines().size(), 4u) << "one line per name";
  EXPECT_TRUE(capture.Contains("'missing'"));
}

TEST(SpriteLibrary, AnUnknownSpriteIsAPlainRectangleLoggedOnce) {
  Application runtime;
  auto& sprites = runtime.Module<SpriteLibrary>();
  for (const char* builtIn : {"white", "panel", "bar", "circle"})
    EXPECT_TRUE(sprites.Has(builtIn)) << builtIn;
  log::Capture capture;
  // Comparing addresses shows that the fallback itself is returned, not a copy of it.
  EXPECT_EQ(&sprites.Find("no such"), &sprites.Find(SpriteLibrary::kFallback));
  sprites.Find("no such");
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(TextRasterizer, RendersLinesAndOutlinesInTheGamesFont) {
  const TextMask line = RenderText("Level 3", 40);
  ASSERT_FALSE(line.Empty());
  EXPECT_GE(line.height, 40);
  EXPECT_GT(line.width, line.height * 2);
  int inked = 0;
  // Counts the pixels more than half covered, so that faint edges alone can't pass for letters.
  for (uint8_t c : line.coverage) inked += c > 128;
  EXPECT_GT(inked, 100);
  const TextMask outlined = RenderText("Level 3", 40, 3);
  // An outline of 3 needs 3 more rows above and 3 below.
  EXPECT_EQ(outlined.height, line.height + 6);
  const TextMask twoLines = RenderText("Level\n3", 40);
  EXPECT_GT(twoLines.height, line.height * 3 / 2);
  EXPECT_TRUE(RenderText("", 40).Empty());
}

// The first inked column of the mask's lower half: where the short second line begins.
int SecondLineStart(const TextMask& mask) {
  // Columns are the outer loop, so the first hit is the leftmost ink; -1 means the lower half is
  // blank.
  for (int x = 0; x < mask.width; ++x)
    for (int y = mask.height / 2; y < mask.height; ++y)
      if (mask.coverage[static_cast<std::size_t>(y) * mask.width + x] > 128) return x;
  return -1;
}

TEST(TextRasterizer, ShortLinesStandLeftCentredOrRightUnderTheWidest) {
  const TextMask left = RenderText("FREE COIN\n3", 40, 0, LineAlignment::Left);
  const TextMask centre = RenderText("FREE COIN\n3", 40, 0, LineAlignment::Centre);
  const TextMask right = RenderText("FREE COIN\n3", 40, 0, LineAlignment::Right);
  // Start columns can be compared across the masks only if their widths agree.
  ASSERT_EQ(left.width, centre.width);
  ASSERT_EQ(left.width, right.width);
  const int digit = RenderText("3", 40).width;
  EXPECT_LT(SecondLineStart(left), digit / 2);
  // With a width of 200 and a digit of 20, the left start is under 10, the centred one within 10
  // of 90, and the right one beyond 170.
  EXPECT_NEAR(SecondLineStart(centre), (centre.width - digit) / 2, digit / 2);
  EXPECT_GT(SecondLineStart(right), right.width - digit * 3 / 2);
}

}  // namespace
}  // namespace engine
