// Vertex-coloured meshes, instanced: one row-major 3x4 transform and a tint per instance. Lighting is done per
// vertex (the shapes are low-polygon and flat-coloured), so the fragment stage only fogs.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aGlow;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;

out vec3 vColor;
out vec3 vFog;
out float vDepth;
out float vAlpha;

void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));
    mat3 basis = transpose(mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz));
    // Inverse-transpose for scaled transforms without shear: divide by each axis's squared scale.
    vec3 scale2 = vec3(dot(basis[0], basis[0]), dot(basis[1], basis[1]), dot(basis[2], basis[2]));
    vec3 n = normalize(basis * (aNormal / scale2));

    vec3 bent = Bend(world);
    vec3 fromCamera = bent - uCameraPosition.xyz;
    vec3 view = normalize(fromCamera);

    vec3 albedo = ToLinear(aColor.rgb) * aTint.rgb;
    vec3 hemisphere = mix(uGroundBounce.rgb, uSkyLight.rgb, n.y * 0.5 + 0.5);
    float sun = max(dot(n, uSunDirection.xyz), 0.0);
    float edge = 1.0 + min(dot(n, view), 0.0);
    vec3 lit = albedo * (hemisphere + uSunColor.rgb * sun) + uRim.rgb * (edge * edge * edge * (0.4 + 0.6 * sun));
    vec3 color = mix(lit, albedo * 1.15, aGlow) * uExposure.x;

    vColor = ToDisplay(color);
    vFog = SkyColor(view.y);
    vDepth = dot(fromCamera, uCameraForward.xyz);
    vAlpha = aColor.a * aTint.a;
    gl_Position = uViewProjection * vec4(bent, 1.0);
}
