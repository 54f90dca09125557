in vec3 vColor;
in vec3 vFog;
in float vDepth;
in float vAlpha;

out vec4 fragColor;

void main() {
    float fog = clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0) * uFog.z;
    fragColor = vec4(mix(vColor, vFog, fog), vAlpha);
}
