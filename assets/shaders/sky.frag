in vec3 vRay;

out vec4 fragColor;

void main() { fragColor = vec4(SkyColor(normalize(vRay).y), 1.0); }
