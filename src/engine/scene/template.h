#pragma once
/// Templates: the one JSON format for scenes, pages, track pieces and models (comments allowed).
///
///     {
///       "params": {"livery": "#e85d4a"},            // defaults; "$livery" anywhere below takes the value
///       "node": {
///         "name": "Train", "position": [0, 0, 10], "rotation": [0, 90, 0], "scale": 1,
///         "active": true, "tag": "Barrier", "layer": "WQJ-Barrier", "keep": false,
///         "shapes": [ ... ],                        // node keys that systems register (drawing: shapes)
///         "components": [ {"type": "BarrierController", "typeBarrier": "normal", "parentBarrier": "Body"} ],
///         "children": [
///           {"use": "models/wagon", "with": {"livery": "$livery"}, "name": "Wagon",
///            "repeat": {"count": 3, "step": [0, 0, 12]}, "mirror": "x"}
///         ]
///       }
///     }
///
/// Links are paths of node names from the root of the template instance that holds them ("" or "." is that
/// root); a path starting with "./" starts at the node that holds the component. An unknown key, component
/// type, field, link or handler is a LoadError naming the file and the node.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

class World;
class Node;

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed template file, cached by path ("pieces/harbour/quay" for assets/pieces/harbour/quay.json).
class Template {
public:
    std::string path;
    Json params;  ///< Defaults of the parameters.
    Json node;    ///< The root node's description.

    /// Loads (once) and returns a template; throws LoadError when the file is missing or malformed.
    static std::shared_ptr<const Template> Get(std::string_view path);
    /// A template from text, for tests and generated content.
    static std::shared_ptr<const Template> FromText(std::string path, std::string_view text);
    /// Forgets cached templates (a replaced bundle).
    static void ClearCache();
    /// Registers a template under a path, replacing the file version (downloaded pieces).
    static void Override(std::string path, std::shared_ptr<const Template> t);
    /// Templates whose path starts with `prefix` are read from `folder` instead of the assets ("tests/" from a
    /// folder of test scenes); read when first asked for.
    static void AddSearchFolder(std::string prefix, std::string folder);
};

/// The state of one instantiation, shared by nested templates.
struct LoadContext {
    World* world = nullptr;
    std::vector<std::string> files;  ///< Template paths, outermost first.
    Node* instanceRoot = nullptr;    ///< Root of the innermost template instance being built.
    Node* current = nullptr;         ///< The node being read.
    Node* sceneHolder = nullptr;     ///< Holds the roots while they are built.
    std::string field;               ///< The field being read, for messages.
    std::vector<std::function<void()>> pendingLinks;
    std::vector<std::function<void()>> afterBuild;

    [[noreturn]] void Fail(const std::string& what) const;
    /// The node for a link path (see the format above), or null.
    Node* Resolve(std::string_view path, Node* holder) const;
};

/// Handles a system's own key on a node ("shapes"). Runs while the node is being built.
using NodeKeyHandler = std::function<void(Node& node, const Json& value, LoadContext& ctx)>;
void RegisterNodeKey(std::string key, NodeKeyHandler handler);

/// Builds an instance of the template under `parent` (null: a root) with parameter values `with`.
/// The instance is complete (links resolved, after-build hooks run) before it becomes active.
Node* Instantiate(World& world, const Template& t, Node* parent, const Json& with = Json::object());
Node* Instantiate(World& world, std::string_view path, Node* parent, const Json& with = Json::object());

/// Where content files live: QUORVANE_ASSETS in the environment, else the installed or source folder.
const std::string& AssetRoot();
/// The text of an asset file; throws LoadError when it can't be read.
std::string ReadAssetText(std::string_view relativePath);
/// Parses JSON that may contain // and /* */ comments; throws LoadError naming `file` on a syntax error.
Json ParseJsonWithComments(std::string_view text, const std::string& file);

}  // namespace engine
