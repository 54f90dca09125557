in vec2 vCorner;
in vec4 vColor;
in vec3 vFog;
in float vDepth;

uniform float uAdditive;  // 1: light adds and fades out in fog; 0: paint blends toward the fog

out vec4 fragColor;

void main() {
    float soft = max(1.0 - dot(vCorner, vCorner), 0.0);
    float fog = clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0) * uFog.z;
    vec3 color = mix(mix(vColor.rgb, vFog, fog), vColor.rgb, uAdditive);
    float alpha = vColor.a * soft * soft * mix(1.0, 1.0 - fog, uAdditive);
    fragColor = vec4(color, alpha);
}
