#include <cstring>
#include <unordered_map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct MergePart {
    MeshRenderer* renderer;
    Mat4 toRoot;
};

/// Roots whose merge is already due in a build under way. Refs, so that the entry of a node destroyed by a
/// failed build reads as free when a new node takes its address.
std::unordered_map<const Node*, Ref<Node>>& Scheduled() {
    static std::unordered_map<const Node*, Ref<Node>> scheduled;
    return scheduled;
}

bool ScheduleOnce(Node& root) {
    auto [it, inserted] = Scheduled().try_emplace(&root, &root);
    if (!inserted && it->second.Get() == &root) return false;
    it->second = &root;
    return true;
}

/// Untinted meshes and nothing else (a tint is a look of its own that a merge would lose).
bool OnlyMeshes(const Node& node) {
    for (auto& c : node.Components()) {
        const auto* r = dynamic_cast<const MeshRenderer*>(c.get());
        if (!r || r->tint != Color(1)) return false;
    }
    return true;
}

/// Carries only meshes all the way down: nothing in it can move, hide or swap a part on its own.
bool IsModel(const Node& node) {
    if (!OnlyMeshes(node)) return false;
    for (auto& child : node.Children())
        if (!IsModel(*child)) return false;
    return true;
}

/// May join its merge root's mesh: shown, untagged (nothing looks it up), nothing but meshes on it.
bool IsPlain(const Node& node) { return node.ActiveSelf() && node.tag.empty() && OnlyMeshes(node); }

void Collect(const Node& node, const Mat4& rootInverse, std::vector<MergePart>& parts) {
    for (auto& child : node.Children()) {
        if (!IsPlain(*child)) continue;
        if (auto* r = child->Get<MeshRenderer>(); r && r->GetMesh())
            parts.push_back({r, rootInverse * child->WorldMatrix()});
        Collect(*child, rootInverse, parts);
    }
}

Mesh MergeMeshes(const std::vector<MergePart>& parts) {
    MeshAssembler assembler;
    std::vector<int64_t> remap;
    for (const MergePart& part : parts) {
        const Mesh& mesh = *part.renderer->GetMesh();
        const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(part.toRoot)));
        const bool flip = glm::determinant(Mat3(part.toRoot)) < 0;
        for (const MeshPart& range : mesh.parts) {
            MeshAssembler::Batch& batch = assembler.For(range.material);
            remap.assign(mesh.vertices.size(), -1);
            for (uint32_t t = 0; t < range.indexCount; t += 3) {
                uint32_t corner[3];
                for (int k = 0; k < 3; ++k) {
                    const uint32_t source = mesh.indices[range.firstIndex + t + static_cast<uint32_t>(k)];
                    if (remap[source] < 0) {
                        Vertex v = mesh.vertices[source];
                        v.position = Vec3(part.toRoot * Vec4(v.position, 1));
                        PackNormal(v, glm::normalize(normalMatrix * UnpackNormal(v)));
                        remap[source] = static_cast<int64_t>(batch.vertices.size());
                        batch.vertices.push_back(v);
                    }
                    corner[k] = static_cast<uint32_t>(remap[source]);
                }
                batch.indices.insert(batch.indices.end(), {corner[0], corner[flip ? 2 : 1], corner[flip ? 1 : 2]});
            }
        }
    }
    return assembler.Finish();
}

/// Joins the meshes of `root` and its plain descendants into one mesh on `root`, shared by every instance
/// whose parts are the same meshes in the same places.
void MergeInto(Node& root, bool onlyModels) {
    if (onlyModels && !IsModel(root)) return;
    std::vector<MergePart> parts;
    auto* own = root.Get<MeshRenderer>();
    if (own && own->GetMesh()) parts.push_back({own, Mat4(1)});
    Collect(root, glm::inverse(root.WorldMatrix()), parts);
    if (parts.size() < 2) return;

    std::string key = "merge:";
    for (const MergePart& part : parts) {
        const Mesh* mesh = part.renderer->GetMesh().get();
        // The mesh's address is part of the key.
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        key.append(reinterpret_cast<const char*>(&mesh), sizeof(mesh));
        key.append(reinterpret_cast<const char*>(&part.toRoot), sizeof(part.toRoot));
    }
    auto merged = detail::SharedMesh(key, [&parts] { return MergeMeshes(parts); });
    for (const MergePart& part : parts) {
        if (part.renderer == own) continue;
        part.renderer->SetMesh(nullptr);  // a later merge of an enclosing root skips it at once
        part.renderer->GetNode().RemoveComponent(part.renderer);
    }
    if (!own) own = root.Add<MeshRenderer>();
    own->SetMesh(std::move(merged));
}

/// A node with shapes that also lists a MeshRenderer among its components (to tint it, say) keeps one: the
/// one the shapes made takes the listed one's settings. Running it again changes nothing.
void FoldListedRenderers(Node& node) {
    MeshRenderer* made = nullptr;
    MeshRenderer* listed = nullptr;
    for (auto& c : node.Components()) {
        auto* r = dynamic_cast<MeshRenderer*>(c.get());
        if (!r) continue;
        if (r->GetMesh() && !made)
            made = r;
        else if (!r->GetMesh() && !listed)
            listed = r;
    }
    if (made && listed) {
        CopyDescribed(made, listed, DescriptionOf<MeshRenderer>(), {});
        made->SetEnabled(listed->Enabled());
        node.RemoveComponent(listed);
    }
    for (auto& child : node.Children()) FoldListedRenderers(*child);
}

void ScheduleMerge(Node& root, LoadContext& ctx, bool onlyModels) {
    if (!ScheduleOnce(root)) return;
    ctx.afterBuild.push_back([ref = Ref<Node>(&root), key = static_cast<const Node*>(&root), onlyModels] {
        Scheduled().erase(key);
        Node* node = ref.Get();
        if (!node) return;
        FoldListedRenderers(*node);
        MergeInto(*node, onlyModels);
    });
}

Node* TopOfBuild(Node& node, const Node* holder) {
    Node* n = &node;
    while (n->Parent() && n->Parent() != holder) n = n->Parent();
    return n;
}

}  // namespace

void RegisterShapeKeys() {
    RegisterNodeKey("shapes", [](Node& node, const Json& value, LoadContext& ctx) {
        std::shared_ptr<const Mesh> mesh;
        try {
            mesh = SharedShapesMesh(value);
        } catch (const ShapeError& e) {
            ctx.field = "shapes";
            ctx.Fail(e.what());
        }
        auto* renderer = node.Get<MeshRenderer>();
        if (!renderer) renderer = node.Add<MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        Node* root = ctx.instanceRoot ? ctx.instanceRoot : TopOfBuild(node, ctx.sceneHolder);
        ScheduleMerge(*root, ctx, true);
    });
    RegisterNodeKey("merge", [](Node& node, const Json& value, LoadContext& ctx) {
        if (!value.is_boolean()) {
            ctx.field = "merge";
            ctx.Fail("takes true or false");
        }
        if (value.get<bool>()) ScheduleMerge(node, ctx, false);
    });
}

}  // namespace engine
