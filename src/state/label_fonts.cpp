/*
 * Splits font names into a label's role and language; the table-entry `ShowText` only picks its
 * string, then hands over to the plain one, which sets font before text.
 */
#include "state/label_fonts.h"

#include "engine/ui/label.h"

namespace quorvane {

void SetLabelFont(engine::Label& label, std::string_view fontName) {
    const size_t colon = fontName.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view role = fontName.substr(0, colon);
    // An unknown role returns before `language` is written, so a label never ends up half changed.
    if (role == "title")
        label.font = engine::FontRole::Title;
    else if (role == "body")
        label.font = engine::FontRole::Body;
    else
        return;
    // For "title:jp" the colon is at 5, so the language starts at 6.
    label.language = std::string(fontName.substr(colon + 1));
}

void ShowText(const engine::Ref<engine::Node>& node, std::string text, const std::vector<std::string>& fonts,
              int index) {
    auto* label = node ? node->Get<engine::Label>() : nullptr;
    if (!label) return;
    if (index >= 0 && index < static_cast<int>(fonts.size())) SetLabelFont(*label, fonts[index]);
    label->SetText(std::move(text));
}

void ShowText(const engine::Ref<engine::Node>& node, const TextEntry& entry, const std::vector<std::string>& fonts,
              int index) {
    if (index < 0 || index >= static_cast<int>(entry.size())) return;
    // With index 3 and only three fonts, the text still changes but the font stays.
    ShowText(node, entry[static_cast<size_t>(index)], fonts, index);
}

}  // namespace quorvane
