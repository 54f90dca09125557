/*
 * Gives the run flow's pages one place to put text, pictures, fonts and sounds on scene nodes.
 * Text entries are resolved against the language index held in Modules at the moment of the call,
 * so a label already filled keeps its old language until its setter runs again. The node helpers
 * look up the component first and return quietly when the node or component is missing.
 */
#include "ui/ui_text.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/modules.h"
#include "texts/language_set.h"
#include "ui/ui_hooks.h"

namespace quorvane::ui {

// The result is a reference, so an empty entry answers with a static string that outlives the
// call. A negative index becomes a huge value in the cast to size_t, fails the bounds test and
// falls back to the first text.
const std::string& Tr(const TextEntry& entry) {
    static const std::string empty;
    if (entry.empty()) return empty;
    const auto index = static_cast<size_t>(Modules::indexLanguage);
    return index < entry.size() ? entry[index] : entry.front();
}

// The index is clamped before the table is read, so -1 reads the first code. The cast to unsigned
// char is needed because tolower is undefined for negative char values.
std::string LanguageTag() {
    const int index = std::clamp(Modules::indexLanguage, 0, kLanguageCount - 1);
    std::string tag(kLanguageCodes[static_cast<size_t>(index)]);
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    return tag;
}

engine::Label* LabelOf(const engine::Node* node) { return node ? node->Get<engine::Label>() : nullptr; }
engine::Image* ImageOf(const engine::Node* node) { return node ? node->Get<engine::Image>() : nullptr; }

void SetSprite(const engine::Node* node, const SpriteRef& sprite) {
    auto* image = ImageOf(node);
    if (image && !sprite.empty()) image->sprite = sprite;
}

void SetText(const engine::Node* node, std::string text) {
    if (auto* label = LabelOf(node)) label->SetText(std::move(text));
}

void SetText(const NodeRef& node, std::string text) { SetText(node.Get(), std::move(text)); }

namespace {
// Text, font and language tag are set together so that the label is not left with the new text and
// the previous language's tag.
void SetInFont(const NodeRef& node, const TextEntry& entry, engine::FontRole font) {
    auto* label = LabelOf(node.Get());
    if (!label) return;
    label->SetText(Tr(entry));
    label->font = font;
    label->language = LanguageTag();
}
}  // namespace

void SetCaption(const NodeRef& node, const TextEntry& entry) { SetInFont(node, entry, engine::FontRole::Title); }
void SetNote(const NodeRef& node, const TextEntry& entry) { SetInFont(node, entry, engine::FontRole::Body); }

void UseTitleFont(const NodeRef& node) {
    auto* label = LabelOf(node.Get());
    if (!label) return;
    label->font = engine::FontRole::Title;
    label->language = LanguageTag();
}

// The inserted value is not scanned again, so a "?" inside it stays. With the value "5", "?/?"
// becomes "5/5". Going byte by byte is fine for UTF-8, whose multi-byte characters contain no byte
// equal to "?".
std::string FillPlaceholder(std::string_view text, std::string_view value) {
    std::string out;
    for (char c : text) {
        if (c == '?')
            out += value;
        else
            out += c;
    }
    return out;
}

void PlaySound(const ClipRef& clip) {
    if (clip) CallHook(uiHooks.playAudioClipFree, clip);
}

void PlayLoop(const NodeRef& source, const ClipRef& clip, bool music) {
    if (source && clip && uiHooks.playAudioClipLoop) uiHooks.playAudioClipLoop(*source, clip, music);
}

void StopLoop(const NodeRef& source) {
    if (source && stateHooks.stopAudioClipLoop) stateHooks.stopAudioClipLoop(*source);
}

void SetActive(const NodeRef& node, bool active) {
    if (node) node->SetActive(active);
}

// Reads the node's own flag, so it can be true while a parent is inactive.
bool IsActive(const NodeRef& node) { return node && node->ActiveSelf(); }

}  // namespace quorvane::ui
