#pragma once
/// Reflection of component fields and handlers, so that templates can set them by name and copies can remap
/// their references. A component type describes itself with a static `Describe`:
///
///     static void Describe(engine::Fields<SwingingSign>& fields) {
///         fields.Value("degrees", &SwingingSign::degrees);
///         fields.Link("board", &SwingingSign::board);
///         fields.Handler("Swing", &SwingingSign::Swing);
///     }
///
/// Value types: bool, integers, float, double, std::string, Vec2/3/4 (colours as "#rrggbb"), std::pair of two of
/// those, enumerations with `EnumNames`, std::vector of any of these, records (structs with their own Describe),
/// `Ref` to nodes or components (a path in the template), `Binding` (a handler on a node) and asset references
/// whose `ValueCodec` a module provides.
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;
class Component;
struct LoadContext;
using Json = nlohmann::json;

/// Maps the objects of a copied subtree to their copies; references into the subtree are remapped through it.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// The argument a handler is bound with in a template or an animation event.
using HandlerArg = std::variant<std::monostate, int, float, std::string>;

/// Names of an enumeration's values, in value order starting at 0. Specialise for each enum used as a field:
///     template <> struct engine::EnumNames<TypeBarrier> { static constexpr const char* names[] = {"normal", ...}; };
template <class E>
struct EnumNames;

// --- codecs ------------------------------------------------------------------------------------------------------

/// How a value type is read from a template, written back (for the driver and debugging) and copied.
/// The primary template handles copyable types that need no remapping; specialisations add the rest.
template <class V, class Enable = void>
struct ValueCodec;

template <class V>
concept Codable = requires(const Json& j, V& v, LoadContext& ctx) {
    ValueCodec<V>::Read(j, v, ctx);
};

void ThrowFieldError(LoadContext& ctx, const std::string& what);

template <>
struct ValueCodec<bool> {
    static void Read(const Json& j, bool& v, LoadContext& ctx);
    static Json Write(const bool& v) { return v; }
    static void Copy(bool& d, const bool& s, const CloneMap&) { d = s; }
};
template <class I>
struct ValueCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static void Read(const Json& j, I& v, LoadContext& ctx) {
        if (!j.is_number_integer() && !j.is_number_unsigned()) ThrowFieldError(ctx, "expected a whole number");
        v = j.get<I>();
    }
    static Json Write(const I& v) { return v; }
    static void Copy(I& d, const I& s, const CloneMap&) { d = s; }
};
template <class F>
struct ValueCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static void Read(const Json& j, F& v, LoadContext& ctx) {
        if (!j.is_number()) ThrowFieldError(ctx, "expected a number");
        v = j.get<F>();
    }
    static Json Write(const F& v) { return v; }
    static void Copy(F& d, const F& s, const CloneMap&) { d = s; }
};
template <>
struct ValueCodec<std::string> {
    static void Read(const Json& j, std::string& v, LoadContext& ctx);
    static Json Write(const std::string& v) { return v; }
    static void Copy(std::string& d, const std::string& s, const CloneMap&) { d = s; }
};
template <>
struct ValueCodec<Vec2> {
    static void Read(const Json& j, Vec2& v, LoadContext& ctx);
    static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
    static void Copy(Vec2& d, const Vec2& s, const CloneMap&) { d = s; }
};
template <>
struct ValueCodec<Vec3> {
    static void Read(const Json& j, Vec3& v, LoadContext& ctx);
    static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
    static void Copy(Vec3& d, const Vec3& s, const CloneMap&) { d = s; }
};
/// Vec4 doubles as a colour: "#rgb", "#rrggbb", "#rrggbbaa" (sRGB, turned linear) or four numbers.
template <>
struct ValueCodec<Vec4> {
    static void Read(const Json& j, Vec4& v, LoadContext& ctx);
    static Json Write(const Vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
    static void Copy(Vec4& d, const Vec4& s, const CloneMap&) { d = s; }
};
template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& v, LoadContext& ctx) {
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<int>());
            return;
        }
        if (j.is_string()) {
            const auto text = j.get<std::string>();
            int i = 0;
            for (const char* name : EnumNames<E>::names) {
                if (text == name) {
                    v = static_cast<E>(i);
                    return;
                }
                ++i;
            }
        }
        ThrowFieldError(ctx, "unknown value " + j.dump());
    }
    static Json Write(const E& v) {
        const auto i = static_cast<size_t>(v);
        if (i < std::size(EnumNames<E>::names)) return EnumNames<E>::names[i];
        return static_cast<int>(v);
    }
    static void Copy(E& d, const E& s, const CloneMap&) { d = s; }
};
template <class A, class B>
struct ValueCodec<std::pair<A, B>> {
    static void Read(const Json& j, std::pair<A, B>& v, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2) ThrowFieldError(ctx, "expected a pair");
        ValueCodec<A>::Read(j[0], v.first, ctx);
        ValueCodec<B>::Read(j[1], v.second, ctx);
    }
    static Json Write(const std::pair<A, B>& v) {
        return Json::array({ValueCodec<A>::Write(v.first), ValueCodec<B>::Write(v.second)});
    }
    static void Copy(std::pair<A, B>& d, const std::pair<A, B>& s, const CloneMap& m) {
        ValueCodec<A>::Copy(d.first, s.first, m);
        ValueCodec<B>::Copy(d.second, s.second, m);
    }
};
template <class V>
struct ValueCodec<std::vector<V>> {
    static void Read(const Json& j, std::vector<V>& v, LoadContext& ctx) {
        if (!j.is_array()) ThrowFieldError(ctx, "expected a list");
        v.clear();
        v.resize(j.size());  // sized first: deferred links keep pointers to the elements
        for (size_t i = 0; i < j.size(); ++i) ValueCodec<V>::Read(j[i], v[i], ctx);
    }
    static Json Write(const std::vector<V>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(ValueCodec<V>::Write(e));
        return out;
    }
    static void Copy(std::vector<V>& d, const std::vector<V>& s, const CloneMap& m) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) ValueCodec<V>::Copy(d[i], s[i], m);
    }
};

// --- links ---------------------------------------------------------------------------------------------------

namespace detail {
/// Defers the resolution of a path until the whole template is built. `bind` receives the node or fails.
void DeferLink(LoadContext& ctx, const std::string& path, std::function<void(Node*)> bind);
Node* RemapNode(const Node* source, const CloneMap& map);
Component* RemapComponent(const Component* source, const CloneMap& map);
void FailLink(LoadContext& ctx, const std::string& what);
std::string NodePathForWrite(const Node* node);
}  // namespace detail

template <class U>
struct ValueCodec<Ref<U>> {
    static void Read(const Json& j, Ref<U>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) ThrowFieldError(ctx, "expected a node path");
        const std::string path = j.get<std::string>();
        detail::DeferLink(ctx, path, [&v, &ctx, path](Node* node) {
            if constexpr (std::is_same_v<U, Node>) {
                v = node;
            } else {
                U* target = node->template Get<U>();
                if (!target) detail::FailLink(ctx, "node '" + path + "' has no component of the linked type");
                v = target;
            }
        });
    }
    static Json Write(const Ref<U>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<U, Node>) {
            return detail::NodePathForWrite(v.Get());
        } else {
            return detail::NodePathForWrite(&v->GetNode());
        }
    }
    static void Copy(Ref<U>& d, const Ref<U>& s, const CloneMap& m) {
        if constexpr (std::is_same_v<U, Node>) {
            Node* mapped = detail::RemapNode(s.Get(), m);
            d = mapped ? mapped : s.Get();
        } else {
            auto* mapped = dynamic_cast<U*>(detail::RemapComponent(s.Get(), m));
            d = mapped ? mapped : s.Get();
        }
    }
};

/// A handler bound by name on a node: a button's click, a row's message, an animation event's target.
/// Invoking it calls every handler of that name on the node's components.
struct Binding {
    Ref<Node> target;
    std::string handler;
    HandlerArg arg;

    explicit operator bool() const { return target && !handler.empty(); }
    /// Calls the handler; returns how many components answered.
    int Invoke() const;
};
/// Template form: {"target": "Path/To/Node", "handler": "ButtonPlayClick", "arg": 3}. The handler must exist on a
/// component of the target node, checked at load.
template <>
struct ValueCodec<Binding> {
    static void Read(const Json& j, Binding& v, LoadContext& ctx);
    static Json Write(const Binding& v);
    static void Copy(Binding& d, const Binding& s, const CloneMap& m);
};

// --- descriptions --------------------------------------------------------------------------------------------

struct FieldInfo {
    std::string name;
    std::function<void(void* object, const Json& value, LoadContext& ctx)> read;
    std::function<Json(const void* object)> write;
    std::function<void(void* dst, const void* src, const CloneMap& map)> copy;
};

struct HandlerInfo {
    std::string name;
    std::function<void(void* object, const HandlerArg& arg)> call;
};

/// The description of a component or record type, built by its static Describe.
struct Description {
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* FindField(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;
};

int HandlerArgInt(const HandlerArg& a);
float HandlerArgFloat(const HandlerArg& a);
std::string HandlerArgString(const HandlerArg& a);

template <class T>
class Fields {
public:
    explicit Fields(Description& out) : out(out) {}

    template <class V>
    void Value(const char* name, V T::*member) {
        static_assert(Codable<V>, "no ValueCodec for this field type");
        out.fields.push_back(FieldInfo{
            name,
            [member](void* o, const Json& j, LoadContext& ctx) {
                ValueCodec<V>::Read(j, static_cast<T*>(o)->*member, ctx);
            },
            [member](const void* o) { return ValueCodec<V>::Write(static_cast<const T*>(o)->*member); },
            [member](void* d, const void* s, const CloneMap& m) {
                ValueCodec<V>::Copy(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, m);
            },
        });
    }
    /// The same as Value; reads better for references.
    template <class V>
    void Link(const char* name, V T::*member) {
        Value(name, member);
    }

    void Handler(const char* name, void (T::*method)()) {
        out.handlers.push_back({name, [method](void* o, const HandlerArg&) { (static_cast<T*>(o)->*method)(); }});
    }
    void Handler(const char* name, void (T::*method)(int)) {
        out.handlers.push_back(
            {name, [method](void* o, const HandlerArg& a) { (static_cast<T*>(o)->*method)(HandlerArgInt(a)); }});
    }
    void Handler(const char* name, void (T::*method)(float)) {
        out.handlers.push_back(
            {name, [method](void* o, const HandlerArg& a) { (static_cast<T*>(o)->*method)(HandlerArgFloat(a)); }});
    }
    void Handler(const char* name, void (T::*method)(const std::string&)) {
        out.handlers.push_back(
            {name, [method](void* o, const HandlerArg& a) { (static_cast<T*>(o)->*method)(HandlerArgString(a)); }});
    }

private:
    Description& out;
};

/// Types with `static void Describe(Fields<T>&)`.
template <class T>
concept Describable = requires(Fields<T>& f) {
    T::Describe(f);
};

/// The description of a record or component type, built once.
template <class T>
const Description& DescriptionOf() {
    static const Description description = [] {
        Description d;
        if constexpr (Describable<T>) {
            Fields<T> f(d);
            T::Describe(f);
        }
        return d;
    }();
    return description;
}

/// Reads a JSON object into a described value, failing on unknown fields.
void ReadDescribed(void* object, const Description& description, const Json& j, LoadContext& ctx,
                   const char* skipKey = nullptr);
Json WriteDescribed(const void* object, const Description& description);
void CopyDescribed(void* dst, const void* src, const Description& description, const CloneMap& map);

/// Records: plain structs with their own Describe, read from a JSON object.
template <class R>
struct ValueCodec<R, std::enable_if_t<Describable<R> && !std::is_base_of_v<Object, R>>> {
    static void Read(const Json& j, R& v, LoadContext& ctx) { ReadDescribed(&v, DescriptionOf<R>(), j, ctx); }
    static Json Write(const R& v) { return WriteDescribed(&v, DescriptionOf<R>()); }
    static void Copy(R& d, const R& s, const CloneMap& m) { CopyDescribed(&d, &s, DescriptionOf<R>(), m); }
};

}  // namespace engine
