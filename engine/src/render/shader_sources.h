#pragma once

namespace engine::shaders {

// The renderer's shaders, in the language OpenGL 3.3 core and OpenGL ES 3.0 share; ShaderProgram
// puts the version line in front.

// Lit meshes of the batch: a directional light with soft shadows, sky and ground ambient light, a
// highlight and a rim, and the decal in colours that stand out from the mesh's own.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Put in front of kMeshFragment, it prints the decals; without it, the meshes show their colour.
extern const char* const kWithDecals;
// Depth only, from the light.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// The outline hull: the mesh pushed out along its averaged normals by a width in pixels.
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
// The backdrop: a vertical gradient over the whole screen.
extern const char* const kBackdropVertex;
extern const char* const kBackdropFragment;
// User-interface quads: sprites and text, tinted, with pie fills.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
