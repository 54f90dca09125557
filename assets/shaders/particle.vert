// Camera-facing quads, one instance per particle: centre and size, then colour (linear, with alpha).
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;

out vec2 vCorner;
out vec4 vColor;
out vec3 vFog;
out float vDepth;

void main() {
    vec3 bent = Bend(aCentreSize.xyz);
    vec3 world = bent + (uCameraRight.xyz * aCorner.x + uCameraUp.xyz * aCorner.y) * aCentreSize.w;
    vCorner = aCorner * 2.0;
    vColor = vec4(ToDisplay(aColor.rgb * uExposure.x), aColor.a);
    vFog = FogTarget(bent);
    vDepth = FogDepth(bent);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
