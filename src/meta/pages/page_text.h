#pragma once
/// Texts that the reward and menu pages compose themselves (a task with its note, an amount with its name), set
/// in the current language's title or body font. Missing nodes are skipped, as everywhere in the interface.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "state/modules_forward.h"
#include "texts/text_fields.h"

namespace quorvane::pages {

void SetTitleText(const NodeRef& node, std::string text);
void SetBodyText(const NodeRef& node, std::string text);
/// A row of an item table in the current language; empty outside the table.
const std::string& Row(const TextTable& table, int row);
/// Sets a label's colour.
void SetTextColor(const NodeRef& node, engine::Color color);
/// True while the current language reads right to left.
bool ReadsRightToLeft();
/// Aligns a label to the side its lines start on: `start` (a left-hand alignment) as it is for languages that read
/// left to right, mirrored to the right-hand one for a language that reads right to left.
void AlignToReading(const NodeRef& node, engine::TextAlign start);

/// Keeps the label on its node aligned to the side its lines start on: the alignment the scene gave it for
/// languages that read left to right, mirrored for the one that reads right to left. For page labels whose text
/// the page does not set itself at each opening.
class ReadingSide : public engine::Component {
public:
    static void Describe(engine::Fields<ReadingSide>&) {}

private:
    void OnCreate() override;
    void OnFrame() override;
    engine::TextAlign authored = engine::TextAlign::Left;
};

}  // namespace quorvane::pages
