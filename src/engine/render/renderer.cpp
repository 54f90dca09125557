/*
 * Draws the world with OpenGL. For each camera, in depth order, it fills the Frame uniform block,
 * culls and collects what is visible into an opaque and a transparent list, uploads their
 * instances together and issues instanced calls. Components enter and leave its lists through Add
 * and Remove and hold their own index in `renderSlot`. The draw lists, instance data and uniform
 * buffer are shared by the cameras and PaintModel, so each pass fills them anew before drawing. A
 * GL context must be current from construction on.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader_source.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr GLuint kFrameBinding = 0;
constexpr int kFloatsPerInstance = 16;  ///< Three rows of the transform, then the tint.
constexpr int kFloatsPerParticle = 8;   ///< Centre and size, then colour.
// Counted in Draw calls with a non-empty target: about ten seconds at 60 a second.
constexpr uint64_t kSweepEveryFrames = 600;
/// Shadows lie this far above the ground they're found on, and are pulled toward the camera in depth.
constexpr float kShadowLift = 0.02f;
/// A model view's clip planes, as fractions of its distance to the subject.
constexpr float kShotNear = 0.05f;
// A subject 4 units away gets planes at 0.2 and 80.
constexpr float kShotFar = 20.0f;

// Vertex attribute slots for meshes. Slots 0 to 3 are read per vertex, 4 to 7 per instance. The
// transform's rows take 4, 5 and 6; Upload and DrawMeshItems step from kRow0 through kTint, so
// these must stay consecutive.
enum Attribute : GLuint {
    kPosition = 0,
    kNormal = 1,
    kGlow = 2,
    kColor = 3,
    kRow0 = 4,
    kTint = 7,
};

/// The uniform block of common.glsl, std140 (every member a vec4 or mat4, so no padding rules bite).
struct FrameBlock {
    // Copied to the uniform buffer byte for byte, so the order and types here must match the
    // shader's block.
    Mat4 viewProjection;
    Mat4 inverseViewProjection;
    Vec4 cameraPosition, cameraForward, cameraRight, cameraUp, flatForward, flatRight;
    Vec4 bend;
    Vec4 sunDirection, sunColor, skyLight, groundBounce, rim;
    Vec4 fogColor, fog;
    Vec4 skyTop, skyHorizon, skyBottom;
    Vec4 exposure;
};

// The sRGB curve, with a straight piece near black. Input is clamped first; linear 0.5 becomes
// about 0.735.
float ToSrgb(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}
// Alpha is coverage, not light, so it passes unconverted.
Vec4 ToSrgb(Color c) { return Vec4(ToSrgb(c.x), ToSrgb(c.y), ToSrgb(c.z), c.w); }

/// A flat disk of radius 0.5, dark in the middle and clear at the rim, for blob shadows.
std::shared_ptr<const Mesh> MakeShadowDisk() {
    constexpr int kSides = 20;
    // Rings out from the centre: radius, darkness. The falloff is what makes the blob soft.
    constexpr float kRings[][2] = {{0.0f, 1.0f}, {0.22f, 0.85f}, {0.38f, 0.45f}, {0.5f, 0.0f}};
    MeshAssembler assembler;
    auto& batch = assembler.For(Material::Transparent);
    for (const auto& ring : kRings) {
        // The centre is a single vertex: 1 + 3 * 20 makes 61 in all.
        const int count = ring[0] == 0 ? 1 : kSides;
        for (int k = 0; k < count; ++k) {
            const float a = 2 * kPi * static_cast<float>(k) / kSides;
            Vertex v;
            v.position = Vec3(std::cos(a) * ring[0], 0, std::sin(a) * ring[0]);
            v.glow = 255;
            v.color[0] = v.color[1] = v.color[2] = 0;
            // Truncated to a byte: 0.45 becomes 114. The instance tint's alpha scales this further
            // for each shadow.
            v.color[3] = static_cast<uint8_t>(ring[1] * 255);
            batch.vertices.push_back(v);
        }
    }
    // Index of a ring's first vertex: 0, 1, 21, 41.
    auto ringStart = [](int ring) { return ring == 0 ? 0u : 1u + static_cast<uint32_t>((ring - 1) * kSides); };
    for (uint32_t k = 0; k < kSides; ++k) {
        // Wraps round, so side 19 joins up with side 0.
        const uint32_t k1 = (k + 1) % kSides;
        // Wound to face up (cross(b - a, c - a) along +y).
        batch.indices.insert(batch.indices.end(), {0u, ringStart(1) + k1, ringStart(1) + k});
        // Ring 1 is already joined to the centre by the fan; here each pair of neighbouring rings
        // gets two triangles a side.
        for (int ring = 1; ring + 1 < static_cast<int>(std::size(kRings)); ++ring) {
            const uint32_t a = ringStart(ring) + k, b = ringStart(ring) + k1;
            const uint32_t c = ringStart(ring + 1) + k1, d = ringStart(ring + 1) + k;
            batch.indices.insert(batch.indices.end(), {a, b, c, a, c, d});
        }
    }
    return std::make_shared<const Mesh>(assembler.Finish());
}

// Compiles the vertex and fragment sources that share `name`, and throws RenderError with the
// build log on failure. A program without an active Frame block is left as it is.
gl::Program Build(const char* name) {
    std::string error;
    gl::Program program = gl::MakeProgram(SceneShaderSource(std::string(name) + ".vert"),
                                          SceneShaderSource(std::string(name) + ".frag"), error);
    if (!program) throw RenderError(std::string("shader '") + name + "' doesn't build: " + error);
    const GLuint block = glGetUniformBlockIndex(program.Id(), "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program.Id(), block, kFrameBinding);
    return program;
}

template <class T>
void AddTo(std::vector<T*>& list, T& item, size_t& slot) {
    // A filled slot means the item is already listed, so adding twice does nothing.
    if (slot != SIZE_MAX) return;
    slot = list.size();
    list.push_back(&item);
}

/// Swap-remove for lists whose order doesn't matter; `slotOf` names an item's slot.
template <class T, class SlotOf>
void RemoveFrom(std::vector<T*>& list, size_t& slot, SlotOf slotOf) {
    if (slot == SIZE_MAX) return;
    // From A, B, C, removing A puts C at 0 and updates C's slot. When the item is itself the last,
    // `moved` is that item, so its slot must be cleared after the assignment and not before.
    T* moved = list.back();
    list[slot] = moved;
    slotOf(*moved) = slot;
    list.pop_back();
    slot = SIZE_MAX;
}

/// Removal that keeps the order (the newest environment wins).
template <class T, class SlotOf>
void RemoveOrdered(std::vector<T*>& list, size_t& slot, SlotOf slotOf) {
    if (slot == SIZE_MAX) return;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(slot));
    // Everything behind the gap has moved down by one, so the stored slots must follow.
    for (size_t i = slot; i < list.size(); ++i) slotOf(*list[i]) = i;
    slot = SIZE_MAX;
}

// Gathers what the shaders need to know of one view. Fog and sky colours are converted to sRGB
// here, while the light colours stay linear.
FrameBlock MakeFrameBlock(const Mat4& viewProjection, Vec3 position, Quat rotation, Vec3 flatForward, Vec4 bend,
                          const Environment& env) {
    FrameBlock block;
    block.viewProjection = viewProjection;
    block.inverseViewProjection = glm::inverse(viewProjection);
    block.cameraPosition = Vec4(position, 1);
    block.cameraForward = Vec4(rotation * Vec3(0, 0, 1), 0);
    block.cameraRight = Vec4(rotation * Vec3(1, 0, 0), 0);
    block.cameraUp = Vec4(rotation * Vec3(0, 1, 0), 0);
    block.flatForward = Vec4(flatForward, 0);
    // The horizontal right-hand side in a left-handed, y-up world: forward +z gives right +x.
    block.flatRight = Vec4(flatForward.z, 0, -flatForward.x, 0);
    block.bend = bend;
    const float sunLength = glm::length(env.sunDirection);
    // Reversed and brought to unit length. A zero direction becomes straight up instead of
    // dividing by zero.
    block.sunDirection = Vec4(sunLength > 0 ? -env.sunDirection / sunLength : Vec3(0, 1, 0), 0);
    block.sunColor = env.sunColor * env.sunIntensity;
    block.skyLight = env.skyLight;
    block.groundBounce = env.groundBounce;
    block.rim = env.rimColor * env.rimStrength;
    block.fogColor = ToSrgb(env.fogColor);
    // Prepares distance * x + y, which is 0 at the start of the fog and 1 at its end. From 20 to
    // 60 that is 0.025 and -0.5, so distance 40 gives 0.5. The floor covers an end at or before
    // the start.
    const float fogRange = std::max(env.fogEnd - env.fogStart, 1e-3f);
    block.fog = Vec4(1 / fogRange, -env.fogStart / fogRange, env.fog ? 1.0f : 0.0f, 0);
    block.skyTop = ToSrgb(env.skyTop);
    block.skyHorizon = ToSrgb(env.skyHorizon);
    block.skyBottom = ToSrgb(env.skyBottom);
    block.exposure = Vec4(env.exposure);
    return block;
}

// glm stores columns, so the indices swap here. The fourth row of an affine transform is 0, 0, 0,
// 1 and is left out; the translation lands in elements 3, 7 and 11.
void WriteRows(const Mat4& m, float* out) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) out[row * 4 + col] = m[col][row];
}

// The length of the longest transformed axis. A scale of (1, 3, 2) gives 3, so a bounding sphere
// grown by it still covers a stretched mesh.
float MaxScale(const Mat4& m) {
    return std::sqrt(std::max(
        {glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])), glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

}  // namespace

// A mesh's buffers on the GPU. The weak owner lets the mesh die while its buffers are cached, and
// shows when they are stale.
struct Renderer::GpuMesh {
    std::weak_ptr<const Mesh> owner;
    gl::VertexArray array;
    gl::Buffer vertices;
    gl::Buffer indices;
};

// One thing to draw: a mesh part, a shadow or a whole particle system. Particle items leave `gpu`
// and `mesh` null and `rows` and `tint` unset, so check `kind` before reading those. The pointers
// are borrowed and hold only for the pass that gathered them.
struct Renderer::DrawItem {
    enum class Kind : uint8_t { Mesh, Shadow, Particles };
    Kind kind = Kind::Mesh;
    uint32_t part = 0;
    const GpuMesh* gpu = nullptr;
    const Mesh* mesh = nullptr;
    const ParticleSystem* particles = nullptr;
    float distance = 0;
    uint32_t instance = 0;  ///< Index into this frame's instance data.
    float rows[12];
    Color tint;
};

// Six planes taken from the combined matrix, facing inward: a point inside is on the positive side
// of each.
struct Renderer::Frustum {
    Vec4 planes[6];

    explicit Frustum(const Mat4& m) {
        for (int i = 0; i < 3; ++i) {
            // A row of the column-major matrix. Clip space keeps -w <= x, y, z <= w, so the last
            // row plus and minus this one gives a pair of opposite planes.
            const Vec4 row(m[0][i], m[1][i], m[2][i], m[3][i]);
            const Vec4 last(m[0][3], m[1][3], m[2][3], m[3][3]);
            planes[i * 2] = last + row;
            planes[i * 2 + 1] = last - row;
        }
        // Unit normals turn the plane equation into a distance in world units, which Sees compares
        // with a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }
    bool Sees(Vec3 centre, float radius) const {
        // Outside only when wholly behind one plane. A sphere near a corner may pass although it
        // is out of view, which costs a draw but never loses an object.
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

// What culling needs to know of a camera. `bend` holds the two curvatures in x and y, and in z and
// w the distances ahead at which each begins.
struct Renderer::CameraView {
    Vec3 position, forward, flatForward, flatRight;
    Vec4 bend{0};
    Frustum frustum;

    /// The bounding sphere as the bent world shows it: moved by the bend at its centre, grown by how much the
    /// bend varies across it.
    bool Sees(Vec3 centre, float radius) const {
        if (bend.x == 0 && bend.y == 0) return frustum.Sees(centre, radius);
        // The bend grows with the square of the distance past its start. With curvature -0.001
        // upward starting at 10, a centre 110 ahead drops by 0.001 * 100 * 100 = 10.
        const float ahead = glm::dot(centre - position, flatForward);
        const float sideways = std::max(ahead - bend.z, 0.0f), upward = std::max(ahead - bend.w, 0.0f);
        const Vec3 moved = centre + flatRight * (bend.x * sideways * sideways) + Vec3(0, bend.y * upward * upward, 0);
        // From (s + r)^2 - s^2 = (2s + r) * r, the extra bend at the sphere's far side. In the
        // example above, radius 2 adds 0.001 * 202 * 2 = 0.404.
        const float spread =
            (std::fabs(bend.x) * (2 * sideways + radius) + std::fabs(bend.y) * (2 * upward + radius)) * radius;
        return frustum.Sees(moved, radius + spread);
    }
};

// --- life ----------------------------------------------------------------------------------------------------------

Renderer::Renderer(World& world) : world(world) {
    // A shader that fails to build throws here, before the world has been told of this renderer.
    litProgram = Build("lit");
    skyProgram = Build("sky");
    particleProgram = Build("particle");
    additiveUniform = glGetUniformLocation(particleProgram.Id(), "uAdditive");

    frameBuffer = gl::MakeBuffer();
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer.Id());
    // Only reserves the space; DrawCamera and PaintModel write it for each view.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    instanceBuffer = gl::MakeBuffer();
    particleBuffer = gl::MakeBuffer();

    quadBuffer = gl::MakeBuffer();
    // In triangle strip order: bottom left, bottom right, top left, top right.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    particleArray = gl::MakeVertexArray();
    glBindVertexArray(particleArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Centre with size, and colour, advance once per particle. DrawParticles sets their pointers
    // once its buffer is filled.
    for (GLuint a : {1u, 2u}) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    // The sky reads no vertex data, but a core profile still needs a vertex array bound to draw.
    emptyArray = gl::MakeVertexArray();
    shadowDisk = MakeShadowDisk();

    // From here on, activating components find the renderer and add themselves; the walk below
    // takes in those already active.
    world.SetService<Renderer>(this);
    for (auto& root : world.Roots()) TakeInActive(*root);
}

Renderer::~Renderer() {
    // The components may outlive the renderer. A slot left behind would make AddTo of a later
    // renderer skip them.
    for (auto* r : meshRenderers) r->renderSlot = SIZE_MAX;
    for (auto* c : cameras) c->renderSlot = SIZE_MAX;
    for (auto* e : environments) e->renderSlot = SIZE_MAX;
    for (auto* b : bends) b->renderSlot = SIZE_MAX;
    for (auto* s : shadows) s->renderSlot = SIZE_MAX;
    for (auto* p : particleSystems) p->renderSlot = SIZE_MAX;
    // Another renderer may have taken over the service since; that one must stay.
    if (world.Service<Renderer>() == this) world.SetService<Renderer>(nullptr);
}

void Renderer::TakeInActive(Node& node) {
    // An inactive node hides its whole subtree, so the walk stops here.
    if (!node.Active()) return;
    for (auto& c : node.Components()) {
        if (!c->Active()) continue;
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get()))
            Add(*r);
        else if (auto* cam = dynamic_cast<Camera*>(c.get()))
            Add(*cam);
        else if (auto* e = dynamic_cast<Environment*>(c.get()))
            Add(*e);
        else if (auto* b = dynamic_cast<WorldBend*>(c.get()))
            Add(*b);
        else if (auto* s = dynamic_cast<BlobShadow*>(c.get()))
            Add(*s);
        else if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
            Add(*p);
    }
    for (auto& child : node.Children()) TakeInActive(*child);
}

void Renderer::Add(MeshRenderer& r) { AddTo(meshRenderers, r, r.renderSlot); }
void Renderer::Remove(MeshRenderer& r) {
    // The lambda lets RemoveFrom correct the slot of whichever item fills the gap.
    RemoveFrom(meshRenderers, r.renderSlot, [](MeshRenderer& m) -> size_t& { return m.renderSlot; });
}
void Renderer::Add(Camera& c) { AddTo(cameras, c, c.renderSlot); }
void Renderer::Remove(Camera& c) {
    // Order matters here: cameras of equal depth draw in the order they were added.
    RemoveOrdered(cameras, c.renderSlot, [](Camera& m) -> size_t& { return m.renderSlot; });
}
void Renderer::Add(Environment& e) { AddTo(environments, e, e.renderSlot); }
void Renderer::Remove(Environment& e) {
    RemoveOrdered(environments, e.renderSlot, [](Environment& m) -> size_t& { return m.renderSlot; });
}
void Renderer::Add(WorldBend& b) { AddTo(bends, b, b.renderSlot); }
void Renderer::Remove(WorldBend& b) {
    // As with environments, Draw uses the last one added, so removal must not shuffle the rest.
    RemoveOrdered(bends, b.renderSlot, [](WorldBend& m) -> size_t& { return m.renderSlot; });
}
void Renderer::Add(BlobShadow& s) { AddTo(shadows, s, s.renderSlot); }
void Renderer::Remove(BlobShadow& s) {
    RemoveFrom(shadows, s.renderSlot, [](BlobShadow& m) -> size_t& { return m.renderSlot; });
}
void Renderer::Add(ParticleSystem& p) { AddTo(particleSystems, p, p.renderSlot); }
void Renderer::Remove(ParticleSystem& p) {
    RemoveFrom(particleSystems, p.renderSlot, [](ParticleSystem& m) -> size_t& { return m.renderSlot; });
}

// --- GPU meshes ----------------------------------------------------------------------------------------------------

Renderer::GpuMesh& Renderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    // The cache is keyed by address. Each entry sits on the heap behind its own pointer, so the
    // returned reference survives later insertions, as draw items need.
    auto& slot = gpuMeshes[mesh.get()];
    // An expired owner means the address now belongs to a different mesh.
    if (slot && !slot->owner.expired()) return *slot;
    slot = std::make_unique<GpuMesh>();
    GpuMesh& g = *slot;
    g.owner = mesh;
    g.array = gl::MakeVertexArray();
    g.vertices = gl::MakeBuffer();
    g.indices = gl::MakeBuffer();
    glBindVertexArray(g.array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is recorded in the vertex array, so this must happen while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    // Signed bytes arrive in the shader scaled to -1..1; glow and colour bytes arrive as 0..1.
    glVertexAttribPointer(kNormal, 3, GL_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kGlow);
    glVertexAttribPointer(kGlow, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, glow)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // Only enabled and set to advance per instance here. DrawMeshItems sets the pointers, because
    // the offset differs with each call.
    for (GLuint a = kRow0; a <= kTint; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return g;
}

// Drops the buffers of meshes that no longer exist. Without it, entries whose address is never
// used again would pile up.
void Renderer::SweepGpuMeshes() {
    for (auto it = gpuMeshes.begin(); it != gpuMeshes.end();) {
        if (it->second->owner.expired())
            it = gpuMeshes.erase(it);
        else
            ++it;
    }
}

// --- frame ---------------------------------------------------------------------------------------------------------

void Renderer::Draw(World&) {
    // Counts start over with each Draw, even one that returns early. PaintModel doesn't reset
    // them, so model views add to the last frame's.
    stats = {};
    if (target.x <= 0 || target.y <= 0) return;
    // Swept before anything is gathered, as draw items point into this cache.
    if (++frame % kSweepEveryFrames == 0) SweepGpuMeshes();

    static const Environment defaults;
    // The last one added wins; with none active, default settings light the scene.
    const Environment& environment = environments.empty() ? defaults : *environments.back();
    const WorldBend* bend = bends.empty() ? nullptr : bends.back();

    // Insertion sort: a handful of cameras, and equal depths keep their order without a scratch buffer.
    cameraOrder.assign(cameras.begin(), cameras.end());
    for (size_t i = 1; i < cameraOrder.size(); ++i)
        for (size_t j = i; j > 0 && cameraOrder[j - 1]->depth > cameraOrder[j]->depth; --j)
            std::swap(cameraOrder[j - 1], cameraOrder[j]);

    // Bound again each frame, since other code drawing in this context may have used the same
    // binding point.
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer.Id());
    glFrontFace(GL_CW);  // see shape_geometry.h: outward faces wind so, once the left-handed view is applied
    glCullFace(GL_BACK);
    for (const Camera* camera : cameraOrder) DrawCamera(*camera, environment, bend);

    // Leaves plain state for whatever draws next. Depth writes go back on, because a depth clear
    // obeys the mask.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

void Renderer::DrawCamera(const Camera& camera, const Environment& env, const WorldBend* bend) {
    const Vec4 vp = camera.viewport;
    // The viewport is in fractions of the target: (0, 0.5, 1, 0.5) on 480 by 800 gives 0, 400,
    // 480, 400. An empty one returns before the aspect divides by its height.
    const glm::ivec4 pixels(std::lround(vp.x * target.x), std::lround(vp.y * target.y), std::lround(vp.z * target.x),
                            std::lround(vp.w * target.y));
    if (pixels.z <= 0 || pixels.w <= 0) return;
    const float aspect = static_cast<float>(pixels.z) / static_cast<float>(pixels.w);

    const Node& node = camera.GetNode();
    const Mat4 viewProjection = camera.Projection(aspect) * camera.View();
    const Quat rotation = node.Rotation();
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    Vec3 flatForward(forward.x, 0, forward.z);
    // A camera looking straight up or down has no heading on the ground, so +z stands in.
    flatForward = glm::length(flatForward) > 1e-4f ? glm::normalize(flatForward) : Vec3(0, 0, 1);
    const Vec3 flatRight(flatForward.z, 0, -flatForward.x);

    CameraView view{node.Position(), forward, flatForward, flatRight, Vec4(0), Frustum(viewProjection)};
    if (bend) view.bend = Vec4(bend->x, bend->y, bend->biasX, bend->biasY);

    // The shader gets the same bend as the culling view; if they differed, objects would vanish
    // while still on screen.
    const FrameBlock block = MakeFrameBlock(viewProjection, view.position, rotation, flatForward, view.bend, env);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer.Id());
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);

    ClearViewport(camera, pixels);
    // Fills and sorts the lists and uploads their instances, so it must come before the draws
    // below.
    Gather(view, camera.LayerMask());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(litProgram.Id());
    // Solid parts come first and write depth, which later hides see-through things behind them.
    for (const OpaqueGroup& group : opaqueGroups) DrawMeshItems(group.begin, group.end);

    // After the solid parts, so the depth test can spare covered pixels, and before the
    // see-through ones, which blend over it.
    if (camera.clear == CameraClear::Sky) DrawSky();

    DrawTransparent();
}

void Renderer::ClearViewport(const Camera& camera, glm::ivec4 pixels) {
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    // glClear ignores the viewport but obeys the scissor, so a camera covering part of the target
    // needs one to leave the rest alone.
    const bool partial = pixels.x != 0 || pixels.y != 0 || pixels.z != target.x || pixels.w != target.y;
    if (partial) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // With depth writes off, the depth clear would do nothing.
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case CameraClear::Sky:
        case CameraClear::Color: {
            const Vec4 c = ToSrgb(camera.clearColor);
            glClearColor(c.x, c.y, c.z, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours of earlier cameras but not their depth, so this camera draws on top of
        // them.
        case CameraClear::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
}

void Renderer::DrawTransparent() {
    glEnable(GL_BLEND);
    // Still tested against solid depth but not written, so one see-through thing can't cut a hole
    // in another drawn later.
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < transparent.size();) {
        const DrawItem& item = transparent[i];
        if (item.kind == DrawItem::Kind::Particles) {
            DrawParticles(*item.particles);
            ++i;
            continue;
        }
        size_t end = i + 1;
        // Joins only direct neighbours, which shares calls without disturbing the far-to-near
        // order.
        while (end < transparent.size() && transparent[end].kind == item.kind && transparent[end].gpu == item.gpu &&
               transparent[end].part == item.part)
            ++end;
        // Set for every run, as a particle system before it may have left another blend and
        // program.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(litProgram.Id());
        if (item.kind == DrawItem::Kind::Shadow) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Negative values bring the disk nearer in depth, against flicker with the ground just
            // below it.
            glPolygonOffset(-1, -2);
        }
        // `transparent` items after the opaque ones share one instance upload; see Gather.
        DrawMeshItems(opaque.size() + i, opaque.size() + end);
        glDisable(GL_POLYGON_OFFSET_FILL);
        i = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Builds both lists for one camera: meshes, then shadows, then particles, each tested against the
// layer mask and the view. It ends with the sort and upload, so the lists are ready to draw on
// return.
void Renderer::Gather(const CameraView& view, uint32_t layerMask) {
    opaque.clear();
    transparent.clear();
    for (MeshRenderer* r : meshRenderers) {
        const Mesh* mesh = r->mesh.get();
        if (!mesh || mesh->indices.empty()) continue;
        const Node& node = r->GetNode();
        // A layer is a bit number in a 32-bit mask, so it must lie in 0..31.
        if (!(layerMask & (1u << node.Layer()))) continue;
        const Mat4& m = node.WorldMatrix();
        const Vec3 centre = Vec3(m * Vec4(mesh->bounds.Center(), 1));
        const float radius = mesh->bounds.Radius() * MaxScale(m);
        if (!view.Sees(centre, radius)) {
            ++stats.culled;
            continue;
        }
        AddMeshItems(*r, view.position, view.forward);
    }
    // Uploaded or looked up at most once per camera, and only when some shadow is visible.
    const GpuMesh* disk = nullptr;
    for (BlobShadow* s : shadows) {
        if (!(layerMask & (1u << s->GetNode().Layer()))) continue;
        Vec3 centre;
        Vec2 diameters;
        float alpha;
        s->Placement(world, centre, diameters, alpha);
        if (alpha <= 0 || !view.Sees(centre, std::max(diameters.x, diameters.y) * 0.5f)) continue;
        if (!disk) disk = &Upload(shadowDisk);
        const Vec3 f = s->GetNode().Forward();
        // Only the heading is used, so the disk stays level however the node tilts.
        const float yaw = std::atan2(f.x, f.z);
        // Read from the right: scale, turn, move. Diameters (2, 4) stretch the disk of radius 0.5
        // to reach 1 sideways and 2 along the heading.
        const Mat4 m = glm::translate(Mat4(1), centre + Vec3(0, kShadowLift, 0)) *
                       glm::rotate(Mat4(1), yaw, Vec3(0, 1, 0)) *
                       glm::scale(Mat4(1), Vec3(diameters.x, 1, diameters.y));
        DrawItem item;
        item.kind = DrawItem::Kind::Shadow;
        item.gpu = disk;
        item.mesh = shadowDisk.get();
        item.distance = std::numeric_limits<float>::max();  // before every other see-through thing
        WriteRows(m, item.rows);
        item.tint = Color(1, 1, 1, alpha);
        transparent.push_back(item);
    }
    for (ParticleSystem* p : particleSystems) {
        if (p->live == 0 || !(layerMask & (1u << p->GetNode().Layer()))) continue;
        // The sphere around the box that the system's last Simulate left, already in world space.
        const Vec3 centre = (p->boundsMin + p->boundsMax) * 0.5f;
        if (!view.Sees(centre, glm::length(p->boundsMax - p->boundsMin) * 0.5f)) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::Particles;
        item.particles = p;
        item.distance = glm::dot(centre - view.position, view.forward);
        transparent.push_back(item);
    }
    SortAndUpload();
}

// Adds an item for each part of a mesh, so one with solid and see-through parts lands in both
// lists. The caller has made sure that the mesh exists and has indices.
void Renderer::AddMeshItems(const MeshRenderer& r, Vec3 eye, Vec3 forward) {
    const Mesh* mesh = r.mesh.get();
    const Mat4& m = r.GetNode().WorldMatrix();
    const Vec3 centre = Vec3(m * Vec4(mesh->bounds.Center(), 1));
    const float radius = mesh->bounds.Radius() * MaxScale(m);
    const GpuMesh& gpu = Upload(r.mesh);
    for (uint32_t p = 0; p < mesh->parts.size(); ++p) {
        DrawItem item;
        item.kind = DrawItem::Kind::Mesh;
        item.part = p;
        item.gpu = &gpu;
        item.mesh = mesh;
        const bool solid = mesh->parts[p].material == Material::Opaque;
        // Opaque groups go near to far by their nearest point, so that the depth test spares the pixels
        // hidden behind (a long track bed counts as near). See-through ones go far to near by centre.
        item.distance = glm::dot(centre - eye, forward) - (solid ? radius : 0);
        WriteRows(m, item.rows);
        item.tint = r.tint;
        (solid ? opaque : transparent).push_back(item);
    }
}

void Renderer::SortAndUpload() {
    // Puts equal parts of equal meshes side by side so that they can share a call. The order of
    // the addresses themselves has no meaning.
    std::sort(opaque.begin(), opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.gpu != b.gpu ? a.gpu < b.gpu : a.part < b.part; });
    opaqueGroups.clear();
    for (size_t i = 0; i < opaque.size();) {
        // A half-open range of equal items, ranked by its nearest member.
        OpaqueGroup group{i, i + 1, opaque[i].distance};
        while (group.end < opaque.size() && opaque[group.end].gpu == opaque[i].gpu &&
               opaque[group.end].part == opaque[i].part)
            group.nearest = std::min(group.nearest, opaque[group.end++].distance);
        opaqueGroups.push_back(group);
        i = group.end;
    }
    // Only the groups are reordered. Their ranges index `opaque`, so the items must stay where
    // they are from here on.
    std::sort(opaqueGroups.begin(), opaqueGroups.end(),
              [](const OpaqueGroup& a, const OpaqueGroup& b) { return a.nearest < b.nearest; });
    // Far to near; equal distances (the shadows) keep meshes together so that they share a call.
    std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.gpu != b.gpu ? a.gpu < b.gpu : a.part < b.part;
    });

    // One upload of every instance this camera draws: opaque items first, then see-through ones.
    instanceData.clear();
    // Particles have a buffer of their own and take no number. With three opaque items and then a
    // shadow, a particle system and a mesh, the shadow gets 3 and the mesh 4, which is why items
    // store their number instead of using their list index.
    uint32_t next = 0;
    for (auto* list : {&opaque, &transparent})
        for (DrawItem& item : *list) {
            if (item.kind == DrawItem::Kind::Particles) continue;
            item.instance = next++;
            instanceData.insert(instanceData.end(), item.rows, item.rows + 12);
            instanceData.insert(instanceData.end(), {item.tint.x, item.tint.y, item.tint.z, item.tint.w});
        }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    const auto bytes = static_cast<GLsizeiptr>(instanceData.size() * sizeof(float));
    // Allocating afresh before writing lets the driver hand out new memory instead of waiting for
    // draws that still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instanceData.data());
}

// --- a subject alone, for the interface's model views ------------------------------------------------------------

void Renderer::GatherSubtree(const Node& node, Vec3 eye, Vec3 forward) {
    // Uses each component's and child's own switch, not the state inherited from above, so a
    // subject under an inactive parent still shows. Layers and culling play no part, and shadows
    // and particles are left out.
    for (const auto& component : node.Components()) {
        const auto* r = dynamic_cast<const MeshRenderer*>(component.get());
        if (r && r->Enabled() && r->mesh && !r->mesh->indices.empty()) AddMeshItems(*r, eye, forward);
    }
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) GatherSubtree(*child, eye, forward);
}

// Draws one subtree, seen from `shot.eye`, with the scene's light. It sets no viewport and clears
// nothing, so it uses the viewport in force and tests against the depth already there. It reuses
// the lists of Draw and so can't run in the middle of one.
void Renderer::PaintModel(Node& subject, const ModelShot& shot) {
    if (shot.width <= 0 || shot.height <= 0) return;
    const float aspect = static_cast<float>(shot.width) / static_cast<float>(shot.height);
    const Vec3 toTarget = shot.target - shot.eye;
    const float distance = glm::length(toTarget);
    // With the eye on the target there is no direction to look in, and the division below would
    // fail.
    if (distance < 1e-4f) return;
    const Vec3 forward = toTarget / distance;
    // Looking almost straight up or down, +y would be parallel to the view and give no sideways
    // axis.
    const Vec3 up = std::fabs(forward.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Quat rotation = glm::quatLookAtLH(forward, up);
    // The view is the inverse of the camera's placement, a turn followed by a move.
    const Mat4 view = glm::inverse(glm::translate(Mat4(1), shot.eye) * glm::mat4_cast(rotation));
    // The near plane has a floor: at distance 0.1 it would be 0.005 and becomes 0.01, with the far
    // plane at 2.
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(shot.fieldOfView), aspect,
                                                  std::max(distance * kShotNear, 0.01f), distance * kShotFar);
    Vec3 flatForward(forward.x, 0, forward.z);
    flatForward = glm::length(flatForward) > 1e-4f ? glm::normalize(flatForward) : Vec3(0, 0, 1);

    // The scene's light without its fog: a model view shows its subject up close, whatever the scene's depth.
    static const Environment defaults;
    const Environment& light = environments.empty() ? defaults : *environments.back();
    FrameBlock block = MakeFrameBlock(projection * view, shot.eye, rotation, flatForward, Vec4(0), light);
    // Clears the on switch in z as well as the scale and offset.
    block.fog = Vec4(0);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer.Id());
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer.Id());
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);

    opaque.clear();
    transparent.clear();
    GatherSubtree(subject, shot.eye, forward);
    SortAndUpload();

    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(litProgram.Id());
    for (const OpaqueGroup& group : opaqueGroups) DrawMeshItems(group.begin, group.end);
    DrawTransparent();

    // DrawTransparent has already turned blending off; this undoes the rest.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Draws a range of items, one instanced call for each run of the same mesh part. The caller sets
// the program, blending and depth state, and SortAndUpload must have numbered the items. Particle
// items must not be in the range, as they have no mesh.
void Renderer::DrawMeshItems(size_t begin, size_t end) {
    // Indices at or past opaque.size() address the transparent list.
    auto at = [this](size_t i) -> const DrawItem& {
        return i < opaque.size() ? opaque[i] : transparent[i - opaque.size()];
    };
    // Spares binding the same vertex array again for the next part of one mesh.
    const GpuMesh* bound = nullptr;
    for (size_t i = begin; i < end;) {
        const DrawItem& first = at(i);
        size_t groupEnd = i + 1;
        while (groupEnd < end && at(groupEnd).gpu == first.gpu && at(groupEnd).part == first.part) ++groupEnd;
        const auto count = static_cast<GLsizei>(groupEnd - i);
        if (bound != first.gpu) {
            glBindVertexArray(first.gpu->array.Id());
            bound = first.gpu;
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
        // Points the attributes at the run's first instance. Number 3 starts at byte 3 * 16 * 4 =
        // 192, with its rows at 192, 208 and 224 and its tint at 240. A run's numbers are
        // consecutive, so the stride reaches the rest.
        const size_t offset = static_cast<size_t>(first.instance) * kFloatsPerInstance * sizeof(float);
        const auto stride = static_cast<GLsizei>(kFloatsPerInstance * sizeof(float));
        for (GLuint row = 0; row < 4; ++row)
            glVertexAttribPointer(kRow0 + row, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset + row * 4 * sizeof(float)));
        const MeshPart& part = first.mesh->parts[first.part];
        // The part's first index is a count and the call takes a byte offset, hence the
        // multiplication by the index size.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)), count);
        ++stats.drawCalls;
        stats.instances += count;
        stats.triangles += static_cast<int>(part.indexCount / 3) * count;
        i = groupEnd;
    }
}

void Renderer::DrawSky() {
    // The sky must not write depth, or see-through things drawn afterwards could fail against it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram.Id());
    glBindVertexArray(emptyArray.Id());
    // One triangle with no attributes; the shader has only the vertex number to place its corners.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
    // Restores what the passes after it expect.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Draws a system as one instanced call, in store order and not sorted by depth. DrawTransparent
// has turned blending on and depth writes off, and Gather has left out systems with nothing alive.
void Renderer::DrawParticles(const ParticleSystem& system) {
    particleData.clear();
    const Mat4& m = system.GetNode().WorldMatrix();
    const bool local = system.space == ParticleSpace::Local;
    for (int i = 0; i < system.live; ++i) {
        const ParticleSystem::Particle& p = system.particles[static_cast<size_t>(i)];
        // The same change of space as in Simulate, so the sprites match the bounds they were
        // culled by.
        const Vec3 at = local ? Vec3(m * Vec4(p.position, 1)) : p.position;
        particleData.insert(particleData.end(), {at.x, at.y, at.z, p.size, p.color.x, p.color.y, p.color.z, p.color.w});
    }
    glUseProgram(particleProgram.Id());
    const bool additive = system.blend == ParticleBlend::Additive;
    glUniform1f(additiveUniform, additive ? 1.0f : 0.0f);
    // Additive adds colour weighted by alpha and keeps the target's own alpha; the other mode
    // covers what lies behind.
    if (additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites show from either side, whichever way their corners wind.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer.Id());
    const auto bytes = static_cast<GLsizeiptr>(particleData.size() * sizeof(float));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, particleData.data());
    const auto stride = static_cast<GLsizei>(kFloatsPerParticle * sizeof(float));
    // Set after the buffer is bound, because the vertex array records that buffer with each
    // pointer. Centre and size fill the first 16 bytes, colour the next 16.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    // Four corners in a strip make two triangles per particle, as counted below.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, system.live);
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
    stats.triangles += 2 * system.live;
}

}  // namespace engine
