// Shared by every scene shader: the per-camera block and the sky, light and bend functions. The loader puts
// "#version 300 es" and the precision lines before this file.

layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uInverseViewProjection;  // unbent, for the sky's view rays
    vec4 uCameraPosition;
    vec4 uCameraForward;  // the true view direction, for fog depth
    vec4 uCameraRight;    // true axes, for camera-facing sprites
    vec4 uCameraUp;
    vec4 uFlatForward;    // forward and right in the ground plane, for the bend
    vec4 uFlatRight;
    vec4 uBend;           // sideways, upward, sideways start, upward start
    vec4 uSunDirection;   // toward the sun
    vec4 uSunColor;       // intensity included
    vec4 uSkyLight;
    vec4 uGroundBounce;
    vec4 uRim;            // colour times strength
    vec4 uFogColor;       // sRGB
    vec4 uFog;            // depth scale, depth offset (fog = depth * x + y), on (1) or off (0)
    vec4 uSkyTop;         // sRGB
    vec4 uSkyHorizon;     // sRGB
    vec4 uSkyBottom;      // sRGB
    vec4 uExposure;       // x
};

// Moves a world position as the curved world shows it: offsets grow with the square of the distance ahead.
vec3 Bend(vec3 world) {
    float ahead = dot(world - uCameraPosition.xyz, uFlatForward.xyz);
    float sideways = max(ahead - uBend.z, 0.0);
    float upward = max(ahead - uBend.w, 0.0);
    return world + uFlatRight.xyz * (uBend.x * sideways * sideways) + vec3(0.0, uBend.y * upward * upward, 0.0);
}

// The sky in sRGB for a view direction's elevation (its y), with the fog's haze along the horizon.
vec3 SkyColor(float elevation) {
    vec3 above = mix(uSkyHorizon.rgb, uSkyTop.rgb, smoothstep(0.0, 0.35, elevation));
    vec3 below = mix(uSkyHorizon.rgb, uSkyBottom.rgb, smoothstep(0.0, 0.3, -elevation));
    vec3 sky = elevation >= 0.0 ? above : below;
    return mix(sky, uFogColor.rgb, 1.0 - smoothstep(0.0, 0.1, abs(elevation)));
}

vec3 ToLinear(vec3 srgb) { return srgb * srgb * (srgb * 0.3 + 0.7); }
vec3 ToDisplay(vec3 linear) { return sqrt(clamp(linear, 0.0, 1.0)); }

// What fogs a point: its view depth and the sky colour behind it.
float FogDepth(vec3 bent) { return dot(bent - uCameraPosition.xyz, uCameraForward.xyz); }
vec3 FogTarget(vec3 bent) { return SkyColor(normalize(bent - uCameraPosition.xyz).y); }
