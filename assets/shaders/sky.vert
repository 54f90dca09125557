// One triangle over the whole viewport at the far plane; the view ray's elevation picks the sky colour.
out vec3 vRay;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - uCameraPosition.xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
