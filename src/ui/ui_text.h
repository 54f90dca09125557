#pragma once
/// What every page and box of the run flow shares: texts in the player's language, labels and
/// images on the nodes the scene hands over, and the interface's sounds. All of them accept a missing node and
/// then do nothing, as the pages do when the scene leaves an optional reference unset.
#include <string>
#include <string_view>

#include "state/modules_forward.h"
#include "texts/text_fields.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

namespace quorvane::ui {

/// The text of an entry in the current language (English when the index lies outside it).
const std::string& Tr(const TextEntry& entry);
/// The language code the text shaper and the fonts take ("jp"), for the current language.
std::string LanguageTag();

engine::Label* LabelOf(const engine::Node* node);
engine::Image* ImageOf(const engine::Node* node);

/// Shows a picture on the image of a node; an empty picture (one not published yet) leaves the image as it is.
void SetSprite(const engine::Node* node, const SpriteRef& sprite);

/// Sets the text of the label on a node.
void SetText(const engine::Node* node, std::string text);
void SetText(const NodeRef& node, std::string text);
/// Sets a caption in the current language, in the title font (captions and buttons) or the body font (notes).
void SetCaption(const NodeRef& node, const TextEntry& entry);
void SetNote(const NodeRef& node, const TextEntry& entry);
/// Gives a label the current language's title font, keeping its text.
void UseTitleFont(const NodeRef& node);

/// Every "?" of `text` replaced by `value`.
std::string FillPlaceholder(std::string_view text, std::string_view value);

/// A one-shot interface sound (`Modules::PlayAudioClipFree`); a missing clip plays nothing.
void PlaySound(const ClipRef& clip);
/// Music or an effect looping on a node (`Modules::PlayAudioClipLoop`).
void PlayLoop(const NodeRef& source, const ClipRef& clip, bool music);
void StopLoop(const NodeRef& source);

/// Sets and reads the own active flag of optional nodes.
void SetActive(const NodeRef& node, bool active);
bool IsActive(const NodeRef& node);

}  // namespace quorvane::ui
