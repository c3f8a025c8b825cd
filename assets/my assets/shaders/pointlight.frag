// Shades a sprite by its normal map, under one point light. Lengths are in the sprite's own points.
precision highp float;

uniform sampler2D u_texture;
uniform sampler2D u_normals;

uniform vec3 u_lightPos;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
uniform float u_brightness;
uniform float u_cutoffRadius;
uniform float u_halfRadius;

uniform vec2 u_contentSize;
uniform vec2 u_spritePosInSheet;
uniform vec2 u_spriteSizeRelToSheet;
uniform vec2 u_spriteOffset;
uniform int u_spriteRotated;

varying vec2 v_texCoord;
varying vec4 v_color;

// From the sheet back to the untrimmed, upright sprite, measured from its bottom left.
vec2 pointInSprite() {
  vec2 sheetSize = u_contentSize / u_spriteSizeRelToSheet;
  vec2 stored = (v_texCoord - u_spritePosInSheet) * sheetSize + u_spriteOffset;
  return u_spriteRotated == 1 ? stored.yx : vec2(stored.x, u_contentSize.y - stored.y);
}

// 1 at the light, a half at the half radius, and 0 from the cutoff radius on.
float falloff(float range) {
  float nearness = clamp(1.0 - range / u_cutoffRadius, 0.0, 1.0);
  return pow(nearness, log(0.5) / log(1.0 - u_halfRadius));
}

void main() {
  vec2 point = pointInSprite();
  vec2 fractions = point / u_contentSize;
  vec3 normal = normalize(texture2D(u_normals, vec2(fractions.x, 1.0 - fractions.y)).rgb * 2.0 - 1.0);

  vec3 toLight = u_lightPos - vec3(point, 0.0);
  float facing = max(dot(normal, toLight), 0.0) / max(length(toLight), 0.001);
  vec3 light = u_ambientColor + u_lightColor * u_brightness * facing * falloff(length(toLight.xy));

  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(min(color.rgb * light, color.a), color.a);
}
