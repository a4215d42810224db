/*
 * Holds the GLSL text of the mesh, shadow, outline, backdrop and interface passes, in vertex and
 * fragment pairs whose `out` and `in` names must match. The sources carry no version line, so they
 * compile only behind a preamble. Attribute locations are fixed in the text and must agree with
 * the vertex arrays that feed them. The mesh pass reads the depth that the shadow pass wrote, so
 * both need the same uLightViewProjection.
 */
#include "render/shader_sources.h"

namespace engine::shaders {

// Positions arrive in world space, so there is no model matrix. The w of aNormal is no part of the
// normal: it says whether the vertex receives shadows. The flat outputs are taken from one vertex
// of each triangle, so its three vertices should agree on colour, layer and receiving.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aDecalUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in float aDecalLayer;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vDecalUv;
flat out vec4 vColour;
flat out float vDecalLayer;
flat out float vReceives;
void main() {
  vWorld = aPosition;
  vNormal = aNormal.xyz;
  vDecalUv = aDecalUv;
  vColour = aColour;
  vDecalLayer = aDecalLayer;
  vReceives = aNormal.w;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lit returns 1, fully lit, outside the shadow map, so ground beyond the casters stays bright. A
// negative vDecalLayer means no decal; textureLod takes its level from a uniform because implicit
// derivatives are undefined inside that branch. The ink follows the base's luminance: yellow (1,
// 1, 0) gives 0.886, above 0.6, so it gets dark ink. The decal's channels are laid in the order g,
// r, b, a, so later ones cover earlier ones. At the end a linear value of 1 becomes 1 / 1.18 =
// 0.847, then sqrt(0.847 * 1.12), about 0.97.
const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vDecalUv;
flat in vec4 vColour;
flat in float vDecalLayer;
flat in float vReceives;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
uniform sampler2DArray uDecals;
uniform vec3 uLightDirection;  // towards the light, unit length
uniform vec3 uLightColour;
uniform vec3 uSkyColour;
uniform vec3 uGroundColour;
uniform vec3 uCameraPosition;
uniform vec2 uShadowTexel;
uniform float uShadowStrength;
uniform float uDecalLod;
layout(location = 0) out vec4 fragColour;

// The share of the light that reaches the point: four filtered taps, each blending four
// comparisons, make the edge soft.
float Lit(vec3 n) {
  // Looking the shadow up a little off the surface keeps flat faces free of shadow acne.
  vec4 shadow = uLightViewProjection * vec4(vWorld + n * uNormalOffset, 1.0);
  vec3 s = shadow.xyz / shadow.w * 0.5 + 0.5;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  vec2 d = uShadowTexel * 0.6;
  return 0.25 * (texture(uShadowMap, vec3(s.xy + vec2(-d.x, -d.y), s.z)) +
                 texture(uShadowMap, vec3(s.xy + vec2(d.x, -d.y), s.z)) +
                 texture(uShadowMap, vec3(s.xy + vec2(-d.x, d.y), s.z)) +
                 texture(uShadowMap, vec3(s.xy + vec2(d.x, d.y), s.z)));
}

void main() {
  vec3 base = vColour.rgb;
#ifdef DECALS
  if (vDecalLayer >= 0.0 && all(greaterThanEqual(vDecalUv, vec2(0.0))) &&
      all(lessThanEqual(vDecalUv, vec2(1.0)))) {
    vec4 decal = textureLod(uDecals, vec3(vDecalUv, vDecalLayer), uDecalLod);
    // Marks seen edge-on would only flicker along the outline; they fade out there.
    decal *= smoothstep(0.12, 0.35, dot(normalize(vNormal), normalize(uCameraPosition - vWorld)));
    // Dark ink on light colours, white ink on dark ones; the edge takes the other.
    bool light = dot(base, vec3(0.299, 0.587, 0.114)) > 0.6;
    vec3 ink = light ? vec3(0.13, 0.11, 0.18) : vec3(1.0, 0.99, 0.96);
    vec3 edge = light ? vec3(1.0, 0.99, 0.96) : vec3(0.11, 0.09, 0.15);
    base = mix(base, edge, decal.g);
    base = mix(base, ink, decal.r);
    base = mix(base, edge, decal.b);
    base = mix(base, ink, decal.a);
  }
#endif
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPosition - vWorld);
  float shade = vReceives > 0.5 ? mix(1.0, Lit(n), uShadowStrength) : 1.0;
  // Lighting adds up in linear light; squaring is close enough to the display curve here.
  vec3 albedo = base * base;
  vec3 ambient = mix(uGroundColour, uSkyColour, n.y * 0.5 + 0.5);
  float diffuse = max(dot(n, uLightDirection), 0.0) * shade;
  // A tight highlight (the 48th power) and a soft rim, by multiplication: cheaper than pow.
  float h = max(dot(n, normalize(uLightDirection + v)), 0.0);
  float h4 = h * h * h * h;
  float h16 = h4 * h4 * h4 * h4;
  float specular = h16 * h16 * h16 * 0.3 * shade;
  float edge = 1.0 - max(dot(n, v), 0.0);
  float rim = edge * edge * edge * 0.3;
  vec3 colour = albedo * (ambient + uLightColour * diffuse + rim) + uLightColour * specular;
  // A soft shoulder keeps the brightest light from burning out to flat white.
  colour = colour / (1.0 + 0.18 * colour);
  fragColour = vec4(sqrt(colour * 1.12), vColour.a);
}
)";

// Belongs between the version line and kMeshFragment, since `#version` must come first: pass it
// joined to the front of the fragment source given to Build.
const char* const kWithDecals = "#define DECALS\n";

// Reads only location 0. The matrix must be the one the mesh shader later looks up with, or
// shadows land in the wrong place.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * vec4(aPosition, 1.0);
}
)";

// Empty on purpose: the depth is written without any fragment output, and the shadow framebuffer
// has no colour attachment.
const char* const kShadowFragment = R"(
void main() {
}
)";

// Pushes each corner sideways in clip space and leaves its depth alone. The step is scaled by
// clip.w to cancel the perspective divide, so the width holds at any distance: 4 pixels in a
// viewport 800 wide are 4 * 2 / 800 = 0.01 in normalised coordinates. A normal that points along
// the line of sight has no direction on the screen, so the corner stays put instead of dividing by
// zero.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aWidth;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
out vec4 vColour;
void main() {
  vColour = aColour;
  vec4 clip = uViewProjection * vec4(aPosition, 1.0);
  // The normal's direction on the screen, in pixels, decides where the corner moves.
  vec4 ahead = uViewProjection * vec4(aPosition + aNormal * 0.01, 1.0);
  vec2 pixels = (ahead.xy / ahead.w - clip.xy / clip.w) * uViewport * 0.5;
  float span = length(pixels);
  if (span > 1e-5) clip.xy += pixels / span * aWidth * 2.0 / uViewport * clip.w;
  gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(
in vec4 vColour;
layout(location = 0) out vec4 fragColour;
void main() {
  fragColour = vColour;
}
)";

// Needs a draw of three vertices and no attributes. Numbers 0, 1 and 2 give p = (0,0), (2,0) and
// (0,2), so the corners lie at (-1,-1), (3,-1) and (-1,3) and vScreen runs from 0 to 1 over the
// visible part. With z equal to w the depth is 1, the far plane, so the depth test must accept
// equal values to fill a cleared target.
const char* const kBackdropVertex = R"(
out vec2 vScreen;
void main() {
  // One triangle covering the screen, from the vertex number alone.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vScreen = p;
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The glow is full at (0.5, 0.55) and gone at a scaled distance of 0.6, which is reached just at
// the left and right edges: 0.5 * 1.2 = 0.6.
const char* const kBackdropFragment = R"(
in vec2 vScreen;
uniform vec3 uTop;
uniform vec3 uBottom;
layout(location = 0) out vec4 fragColour;
void main() {
  vec3 colour = mix(uBottom, uTop, clamp(vScreen.y, 0.0, 1.0));
  // A soft glow behind the middle of the screen.
  vec2 d = (vScreen - vec2(0.5, 0.55)) * vec2(1.2, 0.9);
  colour += vec3(0.08, 0.08, 0.1) * (1.0 - smoothstep(0.0, 0.6, length(d)));
  fragColour = vec4(colour, 1.0);
}
)";

// Positions are in the units of uScreen with the origin at the top left and y down: (0, 0) maps to
// (-1, 1), and half of uScreen to the centre.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec4 vParams;
void main() {
  vUv = aUv;
  vColour = aColour;
  vLocal = aLocal;
  vParams = aParams;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec4 vParams;
uniform sampler2D uSprites;
uniform sampler2D uText;
layout(location = 0) out vec4 fragColour;
void main() {
  // Both are always sampled, so the texture lookups stay in uniform control flow.
  vec4 sprite = texture(uSprites, vUv);
  float text = texture(uText, vUv).r;
  vec4 texel = mix(sprite, vec4(text), vParams.x);
  // Raw pictures come with straight alpha, the atlases premultiplied.
  texel.rgb *= mix(1.0, texel.a, vParams.w);
  if (vParams.y >= 0.0) {
    // A pie fill: the angle from the top of the rect, growing in the fill's direction.
    vec2 d = vLocal - 0.5;
    float angle = atan(d.x * vParams.z, -d.y);
    if (angle < 0.0) angle += 6.2831853;
    if (angle > vParams.y * 6.2831853) discard;
  }
  fragColour = texel * vec4(vColour.rgb * vColour.a, vColour.a);
}
)";

}  // namespace engine::shaders
