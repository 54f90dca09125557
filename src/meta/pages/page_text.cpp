/*
 * Sets label text with its font and language, and aligns labels to the side on which the current
 * language starts its lines. The setters act once when called, while ReadingSide reapplies its
 * alignment each frame and so follows a language change.
 */
#include "meta/pages/page_text.h"

#include "engine/ui/label.h"
#include "ui/ui_text.h"

namespace quorvane::pages {
namespace {
constexpr const char* kRightToLeftTag = "sa";

// Swaps left and right and keeps the vertical place; alignments without a side come back
// unchanged.
engine::TextAlign Mirrored(engine::TextAlign align) {
    using A = engine::TextAlign;
    switch (align) {
        case A::TopLeft:
            return A::TopRight;
        case A::Left:
            return A::Right;
        case A::BottomLeft:
            return A::BottomRight;
        case A::TopRight:
            return A::TopLeft;
        case A::Right:
            return A::Left;
        case A::BottomRight:
            return A::BottomLeft;
        default:
            return align;
    }
}

void SetIn(const NodeRef& node, std::string text, engine::FontRole font) {
    auto* label = ui::LabelOf(node.Get());
    if (!label) return;
    label->SetText(std::move(text));
    label->font = font;
    label->language = ui::LanguageTag();
}
}  // namespace

void SetTitleText(const NodeRef& node, std::string text) { SetIn(node, std::move(text), engine::FontRole::Title); }
void SetBodyText(const NodeRef& node, std::string text) { SetIn(node, std::move(text), engine::FontRole::Body); }

// Returns a reference, so the empty text is static and outlives the call. A negative row is caught
// before the cast to size_t.
const std::string& Row(const TextTable& table, int row) {
    static const std::string empty;
    if (row < 0 || row >= static_cast<int>(table.size())) return empty;
    return ui::Tr(table[static_cast<size_t>(row)]);
}

void SetTextColor(const NodeRef& node, engine::Color color) {
    if (auto* label = ui::LabelOf(node.Get())) label->color = color;
}

bool ReadsRightToLeft() { return ui::LanguageTag() == kRightToLeftTag; }

void AlignToReading(const NodeRef& node, engine::TextAlign start) {
    if (auto* label = ui::LabelOf(node.Get())) label->alignment = ReadsRightToLeft() ? Mirrored(start) : start;
}

// The scene's alignment is taken before OnFrame first overwrites it. Mirroring the label's current
// value instead would flip it on each frame.
void ReadingSide::OnCreate() {
    if (const auto* label = GetNode().Get<engine::Label>()) authored = label->alignment;
}

void ReadingSide::OnFrame() {
    if (auto* label = GetNode().Get<engine::Label>())
        label->alignment = ReadsRightToLeft() ? Mirrored(authored) : authored;
}

}  // namespace quorvane::pages
