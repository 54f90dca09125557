#include "texts/all_languages.h"

namespace quorvane {

// The key of each binding is the field's own name, so the two can't drift apart.
#define QUORVANE_TEXT(name) TextField{#name, &AllLanguages::name, nullptr, 0},
#define QUORVANE_TABLE(name, rows) TextField{#name, nullptr, &AllLanguages::name, rows},

std::span<const TextField> AllLanguages::Fields() {
    static const TextField fields[] = {
#include "texts/all_languages_fields.inc"
    };
    return fields;
}

#undef QUORVANE_TEXT
#undef QUORVANE_TABLE

}  // namespace quorvane
