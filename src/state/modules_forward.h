#pragma once
/// Forward declarations for the global state's references. The state only holds these; the modules that define
/// them (scene, drawing, sound, interface, track) fill the references when their objects start.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
class Mesh;
class SoundClip;
}  // namespace engine

namespace quorvane {

class PieceBundle;

using NodeRef = engine::Ref<engine::Node>;
using NodeList = std::vector<NodeRef>;
/// A picture by its asset path (an SVG or PNG below the asset root, as interface images take it); empty for none.
using SpriteRef = std::string;
using ClipRef = std::shared_ptr<const engine::SoundClip>;
using ClipList = std::vector<ClipRef>;
/// A look that can be put on things: a node whose Environment (skies) or MeshRenderer tint (coins, train
/// liveries) is copied onto the target.
using MaterialRef = engine::Ref<engine::Node>;
using StringList = std::vector<std::string>;

/// A hoverboard's icon by board code.
struct IconHoverBuy {
    std::string code;
    SpriteRef icon;

    static void Describe(engine::Fields<IconHoverBuy>& fields) {
        fields.Value("code", &IconHoverBuy::code);
        fields.Value("icon", &IconHoverBuy::icon);
    }
};

/// A country's flag by two-letter code.
struct ListSpriteFlags {
    std::string code;
    SpriteRef icon;
};

/// A mission item kind: its icon on the mission panel and its pickup model.
struct ListMissionsClass {
    SpriteRef icon;
    NodeRef model;

    static void Describe(engine::Fields<ListMissionsClass>& fields) {
        fields.Value("icon", &ListMissionsClass::icon);
        fields.Link("model", &ListMissionsClass::model);
    }
};

/// A challenge letter and its pickup model.
struct ListChallengeClass {
    std::string value;
    NodeRef model;

    static void Describe(engine::Fields<ListChallengeClass>& fields) {
        fields.Value("value", &ListChallengeClass::value);
        fields.Link("model", &ListChallengeClass::model);
    }
};

}  // namespace quorvane
