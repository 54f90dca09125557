/*
 * Turns JSON templates into live nodes. Text is parsed into a `Template`, parameters are
 * substituted into its body, and two mutually recursive builders create nodes, components and
 * children from the result. A `LoadContext` travels through the whole build and carries the
 * current file chain, node and field for error messages, as well as the roots from which links are
 * resolved. Building happens under an inactive holder; links and after-build hooks run next, and
 * only then do the finished roots move to their real parent. Overrides, cached templates and
 * search folders are shared by the whole process.
 */
#include "engine/scene/template.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct NodeKey {
    NodeKeyHandler handler;
};

// The map is created on first use, so keys can be registered at any point of startup, whatever the
// initialization order of other translation units.
std::map<std::string, NodeKey, std::less<>>& NodeKeys() {
    static std::map<std::string, NodeKey, std::less<>> keys;
    return keys;
}

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    return cache;
}

// Kept apart from the cache so that `ClearCache` leaves overrides in place.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Overrides() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> overrides;
    return overrides;
}

const char* const kBuiltInKeys[] = {"name", "active",     "tag",      "layer", "position", "rotation", "scale",
                                    "keep", "components", "children", "use",   "with",     "repeat",   "mirror"};

bool IsBuiltInKey(std::string_view key) {
    for (const char* k : kBuiltInKeys)
        if (key == k) return true;
    return false;
}

std::shared_ptr<Template> Parse(std::string path, std::string_view text) {
    Json j = ParseJsonWithComments(text, path);
    // From here on `path` has been moved from, so the messages below read `t->path`.
    auto t = std::make_shared<Template>();
    t->path = std::move(path);
    if (!j.is_object()) throw LoadError(t->path + ": a template is a JSON object");
    for (auto& [key, value] : j.items())
        if (key != "params" && key != "node" && key != "nodes")
            throw LoadError(t->path + ": unknown top-level key '" + key + "'");
    t->params = j.value("params", Json::object());
    // If both keys are present, "node" wins and "nodes" is ignored.
    if (j.contains("node"))
        t->node = j["node"];
    else if (j.contains("nodes"))
        t->node = j["nodes"];
    else
        throw LoadError(t->path + ": a template needs \"node\" or \"nodes\"");
    return t;
}

/// Replaces "$name" values and "${name}" inside texts by parameter values.
Json Substitute(const Json& j, const Json& params, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // A text that is just "$name" takes over the parameter's JSON value with its type: with n
        // = 3, "$n" becomes the number 3, while "${n}" becomes the text "3". Everything after the
        // "$" counts as the name, and a lone "$" stays as it is.
        if (s.size() > 1 && s[0] == '$' && s[1] != '{') {
            const std::string name = s.substr(1);
            if (!params.contains(name)) ctx.Fail("unknown parameter '" + name + "'");
            return params[name];
        }
        if (s.find("${") == std::string::npos) return j;
        std::string out;
        size_t i = 0;
        while (i < s.size()) {
            const size_t open = s.find("${", i);
            if (open == std::string::npos) {
                out += s.substr(i);
                break;
            }
            const size_t close = s.find('}', open);
            if (close == std::string::npos) ctx.Fail("unclosed ${ in '" + s + "'");
            // For "a${n}b" with n = 3, `open` is 1 and `close` is 4, so "a" is copied, the name is
            // the one character at 3, and the scan goes on at 5 with "b". Inserted values are not
            // scanned again.
            out += s.substr(i, open - i);
            const std::string name = s.substr(open + 2, close - open - 2);
            if (!params.contains(name)) ctx.Fail("unknown parameter '" + name + "'");
            const Json& v = params[name];
            // Strings go in without quotes; other values go in as their JSON text, such as 3 or
            // true.
            out += v.is_string() ? v.get<std::string>() : v.dump();
            i = close + 1;
        }
        return out;
    }
    if (j.is_array()) {
        Json out = Json::array();
        for (auto& e : j) out.push_back(Substitute(e, params, ctx));
        return out;
    }
    if (j.is_object()) {
        Json out = Json::object();
        for (auto& [k, v] : j.items()) {
            // A nested use's "with" is substituted here; the nested template's own body is not.
            out[k] = Substitute(v, params, ctx);
        }
        return out;
    }
    return j;
}

Vec3 ReadVec3(const Json& j, LoadContext& ctx, const char* what, Vec3 fallback) {
    if (j.is_null()) return fallback;
    Vec3 v = fallback;
    // Names the field in any error raised during the read. It is cleared afterwards so that later
    // errors on this node don't mention it.
    ctx.field = what;
    ValueCodec<Vec3>::Read(j, v, ctx);
    ctx.field.clear();
    return v;
}

/// Mirrors a node description in x: positions, rotations and the children's descriptions.
Json MirrorX(const Json& desc);

// Reflects in the plane x = 0: the x position changes sign, as do the turns about y and z, while
// the turn about x stays. Position [2, 1, 0] with rotation [10, 20, 30] becomes [-2, 1, 0] with
// [10, -20, -30]. Values of another form are left alone.
Json MirrorTransformX(const Json& desc) {
    Json out = desc;
    if (out.contains("position") && out["position"].is_array() && !out["position"].empty() &&
        out["position"][0].is_number())
        out["position"][0] = -out["position"][0].get<double>();
    if (out.contains("rotation") && out["rotation"].is_array() && out["rotation"].size() == 3) {
        if (out["rotation"][1].is_number()) out["rotation"][1] = -out["rotation"][1].get<double>();
        if (out["rotation"][2].is_number()) out["rotation"][2] = -out["rotation"][2].get<double>();
    }
    return out;
}

Json MirrorX(const Json& desc) {
    Json out = MirrorTransformX(desc);
    if (out.contains("children") && out["children"].is_array())
        for (auto& c : out["children"]) c = MirrorX(c);
    if (out.contains("shapes") && out["shapes"].is_array())
        for (auto& s : out["shapes"]) {
            s = MirrorTransformX(s);
            // Toggled rather than set, so that a shape mirrored a second time returns to its first
            // state.
            s["mirrored"] = !s.value("mirrored", false);
        }
    if (out.contains("mirror")) {
        // mirroring twice cancels
        out.erase("mirror");
    }
    return out;
}

// Declared ahead because the two builders call each other: a used template is built as a node, and
// a node's children may use templates.
Node* BuildNode(const Json& rawDesc, Node* parent, LoadContext& ctx, const Json& params, bool instanceRoot);

// Builds an instance of another template from a description whose parameters are already
// substituted. A failure needs no cleanup of `ctx` here, because the exception ends the whole
// `Instantiate` call that owns it.
Node* BuildUse(const Json& desc, Node* parent, LoadContext& ctx, const Json& params) {
    const std::string usePath = desc["use"].get<std::string>();
    std::shared_ptr<const Template> sub;
    try {
        // The shared pointer keeps the template alive during the build even if the cache is
        // cleared meanwhile.
        sub = Template::Get(usePath);
    } catch (const LoadError& e) {
        ctx.Fail(std::string("uses a template that can't be loaded: ") + e.what());
    }
    if (!sub->node.is_object()) ctx.Fail("'" + usePath + "' has several roots and can't be used inside another");
    // Defaults come first and "with" replaces them. Only parameters that the used template
    // declares are accepted, so a misspelt name fails instead of being ignored.
    Json merged = sub->params;
    if (desc.contains("with")) {
        if (!desc["with"].is_object()) ctx.Fail("\"with\" takes an object of parameter values");
        for (auto& [k, v] : desc["with"].items()) {
            if (!merged.contains(k)) ctx.Fail("'" + usePath + "' has no parameter '" + k + "'");
            merged[k] = v;
        }
    }
    (void)params;
    ctx.files.push_back(usePath);
    // Building the instance makes its own root the base for links. The outer root is put back
    // afterwards so that later siblings resolve against the right instance.
    Node* savedRoot = ctx.instanceRoot;
    // The using side's keys (already substituted with its own parameters) override the used body's; its
    // components and children are added. Links in them are relative to the new instance's root.
    Json ownKeys = Json::object();
    for (auto& [k, v] : desc.items())
        if (k != "use" && k != "with" && k != "repeat" && k != "mirror" && k != "components" && k != "children")
            ownKeys[k] = v;
    Json substituted = Substitute(sub->node, merged, ctx);
    // Done after the substitution, so the using side's values are never looked up among the used
    // template's parameters.
    for (auto& [k, v] : ownKeys.items()) substituted[k] = v;
    for (const char* list : {"components", "children"})
        if (desc.contains(list)) {
            if (!substituted.contains(list)) substituted[list] = Json::array();
            for (auto& e : desc[list]) substituted[list].push_back(e);
        }
    // Mirroring follows the merge and so covers the using side's keys too: position [2, 0, 0] with
    // "mirror" set to "x" puts the instance at x -2.
    if (desc.value("mirror", std::string()) == "x") substituted = MirrorX(substituted);
    Node* node = BuildNode(substituted, parent, ctx, merged, true);
    ctx.instanceRoot = savedRoot;
    ctx.files.pop_back();
    return node;
}

Node* BuildNode(const Json& desc, Node* parent, LoadContext& ctx, const Json& params, bool instanceRoot) {
    if (!desc.is_object()) ctx.Fail("a node is a JSON object");
    World& world = *ctx.world;
    // The node is created before its description is checked, so that errors can give its path.
    Node* node = world.CreateNode(desc.value("name", std::string("Node")), parent);
    Node* savedCurrent = ctx.current;
    ctx.current = node;
    if (instanceRoot) ctx.instanceRoot = node;

    for (auto& [key, value] : desc.items()) {
        if (IsBuiltInKey(key) || NodeKeys().count(key)) continue;
        ctx.Fail("unknown key '" + key + "'");
    }
    const bool active = desc.value("active", true);
    if (desc.contains("tag")) node->tag = desc["tag"].get<std::string>();
    if (desc.contains("layer")) node->SetLayer(world.LayerIndex(desc["layer"].get<std::string>()));
    node->SetLocalPosition(ReadVec3(desc.value("position", Json()), ctx, "position", Vec3(0)));
    node->SetLocalEuler(ReadVec3(desc.value("rotation", Json()), ctx, "rotation", Vec3(0)));
    node->SetLocalScale(ReadVec3(desc.value("scale", Json()), ctx, "scale", Vec3(1)));

    // Handlers run in the sorted order of their keys, not in the order of the file. The transform
    // is already set, but no component or child from the description has been added yet.
    for (auto& [key, entry] : NodeKeys())
        if (desc.contains(key)) entry.handler(*node, desc[key], ctx);

    if (desc.contains("components")) {
        for (auto& cdesc : desc["components"]) {
            if (!cdesc.is_object() || !cdesc.contains("type") || !cdesc["type"].is_string())
                ctx.Fail("a component needs a \"type\"");
            const std::string typeName = cdesc["type"].get<std::string>();
            const TypeInfo* type = Registry::Instance().Find(typeName);
            if (!type) ctx.Fail("unknown component type '" + typeName + "'");
            auto component = Registry::Instance().Create(*type);
            Component* c = node->AddComponent(std::move(component));
            // "type" and "enabled" are handled here and taken out of a copy, which leaves just the
            // component's described fields for the reader.
            Json fields = cdesc;
            fields.erase("type");
            if (fields.contains("enabled")) {
                c->SetEnabled(fields["enabled"].get<bool>());
                fields.erase("enabled");
            }
            ctx.field = typeName;
            ReadDescribed(c, *type->description, fields, ctx);
            ctx.field.clear();
        }
    }

    if (desc.contains("children")) {
        for (auto& child : desc["children"]) {
            const Json sub = child;
            const int count = sub.contains("repeat") ? sub["repeat"].value("count", 1) : 1;
            const Vec3 step = sub.contains("repeat")
                                  ? ReadVec3(sub["repeat"].value("step", Json()), ctx, "repeat.step", Vec3(0))
                                  : Vec3(0);
            // Copy 0 keeps its place and name, and copy i is shifted by i steps in the parent's
            // space. "Lamp" at x 1 with step [2, 0, 0] and count 3 gives "Lamp", "Lamp 1" and
            // "Lamp 2" at x 1, 3 and 5. A count of 0 builds nothing.
            for (int i = 0; i < count; ++i) {
                Node* built = sub.contains("use") ? BuildUse(sub, node, ctx, params)
                                                  : (sub.value("mirror", std::string()) == "x"
                                                         ? BuildNode(MirrorX(sub), node, ctx, params, false)
                                                         : BuildNode(sub, node, ctx, params, false));
                if (i > 0) {
                    built->SetLocalPosition(built->LocalPosition() + step * static_cast<float>(i));
                    built->name += " " + std::to_string(i);
                }
                ctx.current = node;
            }
        }
    }
    if (desc.value("keep", false) && !parent) world.KeepAcrossLoads(node);
    // Children are built under an inactive instance root; nested roots take their own flag now.
    node->SetActive(active);  // built under an inactive holder, so no hook runs yet
    ctx.current = savedCurrent;
    return node;
}

}  // namespace

// Always throws, so callers rely on the tested condition after the call. With files "a" and "b",
// node "Hall/Lamp" and field "position", the message starts "a > b: node 'Hall/Lamp': position: ".
void LoadContext::Fail(const std::string& what) const {
    std::string where;
    for (size_t i = 0; i < files.size(); ++i) where += (i ? " > " : "") + files[i];
    std::string nodePath = current ? current->Path() : std::string("(top)");
    if (nodePath.rfind("(building)/", 0) == 0) nodePath.erase(0, 11);  // the loader's scaffolding
    throw LoadError(where + ": node '" + nodePath + "'" + (field.empty() ? "" : ": " + field) + ": " + what);
}

// The first scope that applies decides alone: "./" searches from the holder, then come the
// instance root, the scene holder and the world. A path not found in its scope yields null and is
// not tried in a wider one.
Node* LoadContext::Resolve(std::string_view path, Node* holder) const {
    if (path.rfind("./", 0) == 0) return holder ? holder->Find(path.substr(2)) : nullptr;
    if (instanceRoot) return instanceRoot->Find(path);
    if (sceneHolder) return sceneHolder->Find(path);
    return world ? world->Find(path) : nullptr;
}

// Registering a key again replaces its earlier handler.
void RegisterNodeKey(std::string key, NodeKeyHandler handler) { NodeKeys()[std::move(key)] = {std::move(handler)}; }

namespace {
std::vector<std::pair<std::string, std::string>>& SearchFolders() {
    static std::vector<std::pair<std::string, std::string>> folders;
    return folders;
}

// Folders are tried in the order they were added, and the assets come last. With prefix "mod/" and
// folder "extra", "mod/lamp" reads "extra/lamp.json". A file that can't be opened passes the
// search on to the next matching folder.
std::string ReadTemplateText(std::string_view path) {
    for (const auto& [prefix, folder] : SearchFolders()) {
        if (path.rfind(prefix, 0) != 0) continue;
        const auto file = std::filesystem::path(folder) / (std::string(path.substr(prefix.size())) + ".json");
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return ReadAssetText(std::string(path) + ".json");
}
}  // namespace

std::shared_ptr<const Template> Template::Get(std::string_view path) {
    if (auto it = Overrides().find(path); it != Overrides().end()) return it->second;
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    // A read or parse error leaves by exception before anything is cached, so the next call tries
    // the file again.
    auto t = Parse(std::string(path), ReadTemplateText(path));
    Cache()[std::string(path)] = t;
    return t;
}

// The result is not cached; `path` serves as its label in error messages. Pass it to `Override` to
// make `Get` return it.
std::shared_ptr<const Template> Template::FromText(std::string path, std::string_view text) {
    return Parse(std::move(path), text);
}

// Templates still held through a shared pointer stay valid; the next `Get` without an override
// reads the file again.
void Template::ClearCache() { Cache().clear(); }

// Templates already cached are not looked up again, so a new folder affects them only after
// `ClearCache`.
void Template::AddSearchFolder(std::string prefix, std::string folder) {
    SearchFolders().emplace_back(std::move(prefix), std::move(folder));
}

// A null template removes the override, after which the cached or stored one is visible again.
void Template::Override(std::string path, std::shared_ptr<const Template> t) {
    if (t)
        Overrides()[std::move(path)] = std::move(t);
    else
        Overrides().erase(path);
}

Node* Instantiate(World& world, const Template& t, Node* parent, const Json& with) {
    LoadContext ctx;
    ctx.world = &world;
    ctx.files.push_back(t.path);
    Json params = t.params;
    for (auto& [k, v] : with.items()) {
        if (!params.contains(k)) ctx.Fail("no parameter '" + k + "'");
        params[k] = v;
    }
    const Json body = Substitute(t.node, params, ctx);
    // Everything is built under an inactive holder: links resolve and after-build hooks run before the first
    // OnCreate.
    Node* holder = world.CreateNode("(building)", nullptr);
    holder->SetActive(false);
    ctx.sceneHolder = holder;
    std::vector<Node*> built;
    try {
        if (body.is_array()) {
            // A scene of several roots: links start at a root's name.
            for (auto& d : body) {
                // With no instance root, `Resolve` falls back to the scene holder, whose children
                // are the roots. That is why such a link starts with a root's name.
                ctx.instanceRoot = nullptr;
                built.push_back(d.contains("use") ? BuildUse(d, holder, ctx, params)
                                                  : BuildNode(d, holder, ctx, params, false));
                ctx.instanceRoot = nullptr;
            }
        } else {
            built.push_back(body.contains("use") ? BuildUse(body, holder, ctx, params)
                                                 : BuildNode(body, holder, ctx, params, true));
        }
        // Links wait until the whole tree exists, so they can point to nodes built later. Hooks
        // come second and find the links resolved.
        for (auto& link : ctx.pendingLinks) link();
        for (auto& hook : ctx.afterBuild) hook();
    } catch (...) {
        // Everything built so far hangs under the holder, so destroying it also discards a
        // half-finished tree.
        world.Destroy(holder);
        throw;
    }
    // Local transforms are kept and now count relative to `parent`. Leaving the inactive holder
    // activates the nodes and runs OnCreate, one root at a time, so the hooks of the first root
    // run before the second has moved.
    for (Node* n : built) n->SetParent(parent, false);
    world.DiscardEmpty(holder);
    return built.empty() ? nullptr : built.front();
}

Node* Instantiate(World& world, std::string_view path, Node* parent, const Json& with) {
    // The temporary shared pointer lives until the call returns, so the template survives even if
    // a hook clears the cache.
    return Instantiate(world, *Template::Get(path), parent, with);
}

// Chosen once, on the first call: a non-empty environment variable, then an installed folder
// beside the program's directory, then the compiled-in path. Later changes to the environment have
// no effect.
const std::string& AssetRoot() {
    static const std::string root = [] {
        if (const char* env = std::getenv("QUORVANE_ASSETS"); env && *env) return std::string(env);
        char exe[4096];
        // readlink writes no terminator, so one byte is held back for the zero added below.
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
        if (n > 0) {
            exe[n] = 0;
            // Two steps up from the executable: "/opt/app/bin/tool" leads to "/opt/app", below
            // which the share folder is expected. It counts only if it contains "scenes".
            const auto installed = std::filesystem::path(exe).parent_path().parent_path() / "share" / "quorvane";
            if (std::filesystem::exists(installed / "scenes")) return installed.string();
        }
        return std::string(QUORVANE_ASSET_DIR);
    }();
    return root;
}

std::string ReadAssetText(std::string_view relativePath) {
    const auto full = std::filesystem::path(AssetRoot()) / std::string(relativePath);
    std::ifstream in(full, std::ios::binary);
    if (!in) throw LoadError(std::string(relativePath) + ": can't be read (" + full.string() + ")");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Json ParseJsonWithComments(std::string_view text, const std::string& file) {
    try {
        // The last two arguments turn on exceptions and the skipping of comments. Parse errors are
        // rethrown as `LoadError`, the type that `BuildUse` catches to add the using node to the
        // message.
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        throw LoadError(file + ": " + e.what());
    }
}

}  // namespace engine
