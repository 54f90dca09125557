#pragma once
/// Shapes: the "shapes" key of a template node, a list of solid descriptions that become one vertex-coloured
/// mesh in the node's space.
///
///     "shapes": [
///       {"kind": "roundedBox", "size": [2, 2.4, 6], "radius": 0.2, "color": "#e85d4a", "position": [0, 1.2, 0]},
///       {"kind": "cylinder", "radius": 0.1, "height": 3, "color": "#555", "color2": "#999"},
///       {"kind": "sphere", "radius": 0.3, "color": "#ffd75e", "glow": 0.8, "position": [0, 3.1, 0]}
///     ]
///
/// Every kind takes `position`, `rotation` (Euler degrees), `scale` (a number or three), `color`, `color2` (the
/// top of a vertical gradient), `alpha` (or a colour with alpha: below 1 is drawn see-through), `glow` (0..1,
/// how much the colour ignores light), `ao` (darkening toward the shape's base, default 0.35), `mirrored` (set
/// by a template's mirror) and `name` (for messages). The kinds and their own keys:
///
/// | kind | keys (defaults) |
/// |---|---|
/// | box | size [1,1,1], divisions [1,1,1] |
/// | roundedBox | size [1,1,1], radius 0.15, segments 2 (per half corner), divisions [1,1,1] |
/// | sphere | radius 0.5, segments 12, rings 8 |
/// | capsule | radius 0.5, height 2 (end to end), segments 12, rings 3 (per end) |
/// | cylinder, cone | radius 0.5 or radiusBottom / radiusTop (a cone's top is 0), height 1, segments 12 |
/// | lathe | points [[r, y], ...] turned about y, segments 12; open ends are capped |
/// | extrusion | outline [[x, y], ...] extruded along z, depth 1, bevel 0 |
/// | tube | path [[x, y, z], ...], radius 0.1, segments 8, closed false |
/// | plane | size [x, z] facing up, divisions [1, 1] |
/// | quad | size [x, y] facing -z |
/// | torus | radius 0.5 (to the tube's centre), tube 0.15, segments 16, sides 8; lies in the xz plane |
///
/// A long shape that should follow the world's bend needs divisions along its length.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace engine {

class ShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds the mesh of a list of shape descriptions; throws ShapeError naming the shape and the key at fault.
Mesh BuildShapesMesh(const Json& shapes);
/// The shared mesh for a list of shapes, built once per distinct description.
std::shared_ptr<const Mesh> SharedShapesMesh(const Json& shapes);
/// Forgets shared meshes (a replaced bundle); meshes still in use live on with their renderers.
void ClearShapeCache();

namespace detail {
/// The cached mesh under `key`, built by `build` the first time (shape lists and merged templates).
std::shared_ptr<const Mesh> SharedMesh(const std::string& key, const std::function<Mesh()>& build);
}  // namespace detail

/// Registers the node keys "shapes" and "merge" with the template loader.
///
/// Merging: after an instance is built, a template whose nodes carry no component but their meshes (a model:
/// a house, a lamp) becomes one mesh per material on its root. A node with `"merge": true` does the same for its
/// subtree inside any template; its author vouches that no script moves, hides or links the nodes below it.
/// Either way a node that is inactive, tagged or carries another component keeps its subtree apart.
void RegisterShapeKeys();

}  // namespace engine
