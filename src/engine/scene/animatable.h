#pragma once
/// Implemented by components whose properties clips can drive (an image's colour, a label's alpha, a fill).
/// Node transforms and activation are animated directly; everything else goes through this interface.
#include <string_view>

namespace engine {

class Animatable {
public:
    virtual ~Animatable() = default;
    /// Sets a named property from `count` floats (1 for a scalar, 2-4 for vectors and colours). Returns false
    /// for a property the component doesn't have, which the clip loader reports as an error.
    virtual bool SetAnimated(std::string_view property, const float* values, int count) = 0;
    /// Whether the property exists, for checking clips at load.
    virtual bool HasAnimated(std::string_view property) const = 0;
};

}  // namespace engine
