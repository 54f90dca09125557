/*
 * Moves described fields and handler bindings between JSON, live objects and clones. Reading walks
 * an object's keys, finds each field in its Description and calls that field's codec; a path to a
 * node may name one that isn't built yet, so it is queued on the LoadContext and bound later.
 * Copying walks the same descriptions and redirects references through the CloneMap. Errors go
 * through the context's Fail, and the code after such a call relies on it not returning.
 */
#include "engine/scene/fields.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

void ThrowFieldError(LoadContext& ctx, const std::string& what) { ctx.Fail(what); }

void ValueCodec<bool>::Read(const Json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) ThrowFieldError(ctx, "expected true or false");
    v = j.get<bool>();
}

void ValueCodec<std::string>::Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ThrowFieldError(ctx, "expected a text");
    v = j.get<std::string>();
}

namespace {
// A single number fills all N components, so 2 read as a Vec3 gives (2, 2, 2); an array must hold
// exactly N numbers. `out` is written as N consecutive floats, so the vector's members must lie
// side by side from x on.
template <int N>
void ReadFloats(const Json& j, float* out, LoadContext& ctx) {
    if (j.is_number()) {
        for (int i = 0; i < N; ++i) out[i] = j.get<float>();
        return;
    }
    if (!j.is_array() || j.size() != N) ThrowFieldError(ctx, "expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number()) ThrowFieldError(ctx, "expected " + std::to_string(N) + " numbers");
        out[i] = j[i].get<float>();
    }
}
}  // namespace

void ValueCodec<Vec2>::Read(const Json& j, Vec2& v, LoadContext& ctx) { ReadFloats<2>(j, &v.x, ctx); }
void ValueCodec<Vec3>::Read(const Json& j, Vec3& v, LoadContext& ctx) { ReadFloats<3>(j, &v.x, ctx); }
void ValueCodec<Vec4>::Read(const Json& j, Vec4& v, LoadContext& ctx) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>().c_str(), v)) ThrowFieldError(ctx, "malformed colour " + j.dump());
        return;
    }
    ReadFloats<4>(j, &v.x, ctx);
}

namespace detail {

void DeferLink(LoadContext& ctx, const std::string& path, std::function<void(Node*)> bind) {
    Node* holder = ctx.current;
    Node* root = ctx.instanceRoot;
    const std::string field = ctx.field;
    // Holder, root and field are captured by value because ctx will have moved on by the time the
    // link is bound. Putting them back makes the path resolve from the node that held it and a
    // failure name the right field.
    ctx.pendingLinks.push_back([&ctx, holder, root, field, path, bind = std::move(bind)] {
        Node* savedRoot = ctx.instanceRoot;
        ctx.instanceRoot = root;
        ctx.current = holder;
        ctx.field = field;
        Node* target = ctx.Resolve(path, holder);
        if (!target) ctx.Fail("no node at '" + path + "'");
        bind(target);
        ctx.instanceRoot = savedRoot;
    });
}

// Null means either no source or a source outside the copied subtree; the codecs' Copy then keeps
// the original reference.
Node* RemapNode(const Node* source, const CloneMap& map) {
    if (!source) return nullptr;
    auto it = map.find(source);
    return it == map.end() ? nullptr : static_cast<Node*>(it->second);
}

Component* RemapComponent(const Component* source, const CloneMap& map) {
    if (!source) return nullptr;
    auto it = map.find(source);
    return it == map.end() ? nullptr : static_cast<Component*>(it->second);
}

void FailLink(LoadContext& ctx, const std::string& what) { ctx.Fail(what); }

std::string NodePathForWrite(const Node* node) { return node ? node->Path() : std::string(); }

}  // namespace detail

int Binding::Invoke() const {
    Node* node = target.Get();
    if (!node || handler.empty()) return 0;
    return World::InvokeHandler(*node, handler, arg);
}

// Handler and arg are set at once, the target only when the deferred link runs. A missing arg
// leaves v.arg as it was; null resets the whole binding.
void ValueCodec<Binding>::Read(const Json& j, Binding& v, LoadContext& ctx) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_object() || !j.contains("handler") || !j["handler"].is_string())
        ThrowFieldError(ctx, "expected {\"target\": path, \"handler\": name}");
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "handler" && key != "arg") ThrowFieldError(ctx, "unknown key '" + key + "'");
    v.handler = j["handler"].get<std::string>();
    if (j.contains("arg")) {
        const Json& a = j["arg"];
        // Whole numbers are tested first because is_number accepts them too: 3 is kept as an int,
        // 3.0 as a float.
        if (a.is_number_integer())
            v.arg = a.get<int>();
        else if (a.is_number())
            v.arg = a.get<float>();
        else if (a.is_string())
            v.arg = a.get<std::string>();
        else
            ThrowFieldError(ctx, "a handler's arg is a number or a text");
    }
    const std::string path = j.value("target", std::string("."));
    // Holds v by reference, so the binding must stay at its address until the links are bound.
    detail::DeferLink(ctx, path, [&v, &ctx, path](Node* node) {
        bool found = false;
        for (auto& c : node->Components())
            if (c->Type() && c->Type()->description->FindHandler(v.handler)) found = true;
        if (!found) detail::FailLink(ctx, "no component at '" + path + "' has the handler '" + v.handler + "'");
        v.target = node;
    });
}

Json ValueCodec<Binding>::Write(const Binding& v) {
    Json out = {{"target", detail::NodePathForWrite(v.target.Get())}, {"handler", v.handler}};
    // At most one of these matches; an unset arg matches none and leaves the key out.
    if (auto* i = std::get_if<int>(&v.arg)) out["arg"] = *i;
    if (auto* f = std::get_if<float>(&v.arg)) out["arg"] = *f;
    if (auto* s = std::get_if<std::string>(&v.arg)) out["arg"] = *s;
    return out;
}

// A target inside the copied subtree is replaced by its copy; one outside, such as a menu shared
// by cloned rows, stays as it is.
void ValueCodec<Binding>::Copy(Binding& d, const Binding& s, const CloneMap& m) {
    Node* mapped = detail::RemapNode(s.target.Get(), m);
    d.target = mapped ? mapped : s.target.Get();
    d.handler = s.handler;
    d.arg = s.arg;
}

int HandlerArgInt(const HandlerArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
    return 0;
}
float HandlerArgFloat(const HandlerArg& a) {
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* s = std::get_if<std::string>(&a)) return static_cast<float>(std::atof(s->c_str()));
    return 0;
}
std::string HandlerArgString(const HandlerArg& a) {
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    // to_string prints six decimals, so 0.5 arrives as "0.500000".
    if (auto* f = std::get_if<float>(&a)) return std::to_string(*f);
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}

const FieldInfo* Description::FindField(std::string_view name) const {
    for (auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const HandlerInfo* Description::FindHandler(std::string_view name) const {
    for (auto& h : handlers)
        if (h.name == name) return &h;
    return nullptr;
}

// Fields missing from j keep the value the object already has, which is how defaults survive.
void ReadDescribed(void* object, const Description& description, const Json& j, LoadContext& ctx, const char* skipKey) {
    if (!j.is_object()) ctx.Fail("expected an object of fields");
    const std::string savedField = ctx.field;
    for (auto& [key, value] : j.items()) {
        if (skipKey && key == skipKey) continue;
        const FieldInfo* f = description.FindField(key);
        // Nested records build a dotted path for messages: field "b" read inside "a" is reported
        // as "a.b".
        ctx.field = savedField.empty() ? key : savedField + "." + key;
        if (!f) ctx.Fail("unknown field");
        f->read(object, value, ctx);
    }
    ctx.field = savedField;
}

Json WriteDescribed(const void* object, const Description& description) {
    Json out = Json::object();
    for (auto& f : description.fields) out[f.name] = f.write(object);
    return out;
}

// Members that the description doesn't list keep the value they have in dst.
void CopyDescribed(void* dst, const void* src, const Description& description, const CloneMap& map) {
    for (auto& f : description.fields) f.copy(dst, src, map);
}

}  // namespace engine
