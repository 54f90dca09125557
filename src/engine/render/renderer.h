#pragma once
/// The 3D renderer: draws every active camera of one world into the current framebuffer. Per camera it culls
/// against the (bent) view, draws opaque meshes grouped by mesh so that repeats go out in one instanced call,
/// then the sky behind them, then blob shadows, then see-through meshes and particles from far to near.
///
/// Ownership: the application makes one per world after the GL context exists and destroys it before both the
/// context (the Display outlives it) and the world. It publishes itself as the world's `Renderer` service; drawing
/// components register with it while they are active. It owns the GPU copies of meshes, made on first draw
/// and freed once no renderer holds the mesh. The draw path allocates nothing once its lists have grown.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/runtime/system.h"
#include "engine/ui/model_view.h"

namespace engine {

class World;
class Node;
class MeshRenderer;
class Camera;
class Environment;
class WorldBend;
class BlobShadow;
class ParticleSystem;

/// Shaders that don't compile or link (a broken asset or a driver without GL ES 3.0).
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;  ///< Meshes drawn, each instance counted.
    int culled = 0;     ///< Mesh renderers left out because the camera can't see them.
};

class Renderer : public System, public ModelPainter {
public:
    /// Compiles the shaders (throws RenderError) and takes in the world's active drawing components.
    explicit Renderer(World& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The size in pixels of what Draw draws into (the Display's scene size).
    void SetTargetSize(glm::ivec2 pixels) { target = pixels; }
    glm::ivec2 TargetSize() const { return target; }

    void Draw(World& world) override;
    /// The last drawn frame's counts, all cameras together.
    const RenderStats& Stats() const { return stats; }

    // --- registration by the drawing components (OnActivate / OnDeactivate) ---------------------------------
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(Environment& e);
    void Remove(Environment& e);
    void Add(WorldBend& b);
    void Remove(WorldBend& b);
    void Add(BlobShadow& s);
    void Remove(BlobShadow& s);
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);
    const std::vector<Camera*>& Cameras() const { return cameras; }

    /// Draws a model view's subject into the bound target: the subject whatever its own active flag, and those of
    /// its descendants whose own flags are on, in the scene's light without fog.
    void PaintModel(Node& subject, const ModelShot& shot) override;

private:
    struct GpuMesh;
    struct DrawItem;
    struct Frustum;
    struct CameraView;
    /// Opaque items of one mesh part, drawn in one call.
    struct OpaqueGroup {
        size_t begin, end;
        float nearest;
    };

    void TakeInActive(Node& node);
    void DrawCamera(const Camera& camera, const Environment& environment, const WorldBend* bend);
    void Gather(const CameraView& view, uint32_t layerMask);
    void AddMeshItems(const MeshRenderer& r, Vec3 eye, Vec3 forward);
    void GatherSubtree(const Node& node, Vec3 eye, Vec3 forward);
    /// Groups this camera's items into calls and uploads their instances.
    void SortAndUpload();
    void DrawMeshItems(size_t begin, size_t end);
    void ClearViewport(const Camera& camera, glm::ivec4 pixels);
    void DrawTransparent();
    void DrawSky();
    void DrawParticles(const ParticleSystem& system);
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void SweepGpuMeshes();

    World& world;
    glm::ivec2 target{0};
    RenderStats stats;
    uint64_t frame = 0;

    std::vector<MeshRenderer*> meshRenderers;
    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<WorldBend*> bends;
    std::vector<BlobShadow*> shadows;
    std::vector<ParticleSystem*> particleSystems;

    gl::Program litProgram;
    gl::Program skyProgram;
    gl::Program particleProgram;
    GLint additiveUniform = -1;
    gl::Buffer frameBuffer;  ///< The per-camera uniform block.
    gl::Buffer instanceBuffer;
    gl::Buffer particleBuffer;
    gl::Buffer quadBuffer;
    gl::VertexArray particleArray;
    gl::VertexArray emptyArray;
    std::shared_ptr<const Mesh> shadowDisk;

    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> gpuMeshes;

    // Per-frame lists, kept between frames so that drawing doesn't allocate.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<OpaqueGroup> opaqueGroups;
    std::vector<float> instanceData;
    std::vector<float> particleData;
    std::vector<Camera*> cameraOrder;
};

}  // namespace engine
