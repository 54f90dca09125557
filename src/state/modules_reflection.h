#pragma once
/// The plain fields of `Modules` by name, as text: the driver's `get`, `set`, `expect` and `until` and the debug
/// tools use it. Numbers are decimal (floats in their shortest exact form), bools "true" or "false" (1 and 0
/// are accepted), enumerations by value name (or number), lists joined by ";", pairs and colours as their
/// numbers joined by ",". The property `distanceEnemy` is there too, with its boat rule. References to scene
/// objects, clips and sprites are not. A field added to a `modules_*.h` header is added to the table as well.
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// False when there is no such field.
bool GetModulesField(std::string_view name, std::string& out);
/// False when there is no such field or the text is not a value of its type (the field is then unchanged).
bool SetModulesField(std::string_view name, std::string_view text);
/// Every name the two above know, in the order of the headers.
const std::vector<std::string>& ModulesFieldNames();

}  // namespace quorvane
