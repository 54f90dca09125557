#include "texts/language_task.h"

namespace quorvane {

// The key of each binding is the field's own name, so the two can't drift apart.
#define QUORVANE_TEXT(name) TextField{#name, &LanguageTask::name, nullptr, 0},
#define QUORVANE_TABLE(name, rows) TextField{#name, nullptr, &LanguageTask::name, rows},

std::span<const TextField> LanguageTask::Fields() {
    static const TextField fields[] = {
#include "texts/language_task_fields.inc"
    };
    return fields;
}

#undef QUORVANE_TEXT
#undef QUORVANE_TABLE

}  // namespace quorvane
