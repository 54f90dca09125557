#pragma once
/// Fonts by language for labels. The per-language font lists (the text tables' `listFontLangA` and
/// `listFontLangB`, and the boot page's own) name a font by its role and the language whose letters it draws:
/// "title:jp", "body:sa". The role picks the heavy title face or the body face; the language picks the regional
/// forms of the shared CJK characters and the shaping rules, so that every script is drawn by a face that has it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "texts/text_fields.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace quorvane {

/// Sets the label's role and language from a font name; a name it can't read leaves the label as it was.
void SetLabelFont(engine::Label& label, std::string_view fontName);

/// Gives the label on `node` a text, in the font at `index` of a per-language list (the label keeps its font
/// when the list has none there). Nothing when the node or its label is missing.
void ShowText(const engine::Ref<engine::Node>& node, std::string text, const std::vector<std::string>& fonts,
              int index);
/// The same with the entry's text in language `index` (nothing when the entry has none there).
void ShowText(const engine::Ref<engine::Node>& node, const TextEntry& entry, const std::vector<std::string>& fonts,
              int index);

}  // namespace quorvane
