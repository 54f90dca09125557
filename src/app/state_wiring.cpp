// Fills the global state's hooks with the parts of the game that own them: the platform's device identifier and
// system language, and the text tables' language rules.
#include "app/state_wiring.h"

#include "engine/platform/device_id.h"
#include "engine/platform/system_language.h"
#include "engine/scene/world.h"
#include "online/country_codes.h"
#include "state/modules.h"
#include "state/state_components.h"
#include "state/state_hooks.h"
#include "texts/all_languages.h"
#include "texts/language_set.h"
#include "ui/ui_types.h"

namespace quorvane {

// The hooks look their services up at each call rather than now, so they follow services that are
// published or withdrawn later. They capture the world by reference.
void WireStateHooks(engine::World& world) {
    WireStateHelperHooks();
    stateHooks.deviceIdentifier = [&world] {
        auto* id = world.Service<engine::DeviceId>();
        // Without the service the identifier is an empty string.
        return id ? id->Value() : std::string();
    };
    stateHooks.pickLanguage = [&world](bool systemFirst, const std::string& storedCode) -> std::optional<LanguagePick> {
        auto* system = world.Service<engine::SystemLanguage>();
        // With no language service the name "Unknown" goes through the same conversion, so the
        // choice below still gets a system code.
        const std::string systemCode = ToCountryCode(system ? system->Name() : "Unknown");
        const LoadedLanguage chosen = ChooseLoadLanguage(systemFirst ? 1 : 0, storedCode, systemCode,
                                                         Modules::indexLanguage, AllLanguages::listSupport);
        return LanguagePick{chosen.index, chosen.fromSystem};
    };
    stateHooks.languageCode = [](int index) {
        // An index outside the table gives an empty string instead of reading past its end.
        return index >= 0 && index < kLanguageCount ? std::string(kLanguageCodes[index]) : std::string();
    };
    stateHooks.noNameText = [](int index) {
        const auto& entry = AllLanguages::topNoName;
        // Bounded by the table's present size, which is read at each call.
        return index >= 0 && index < static_cast<int>(entry.size()) ? entry[index] : std::string();
    };
    WireUiHooks();
}

// Assigning a fresh StateHooks destroys the stored lambdas, and with them their references to the
// world.
void UnwireStateHooks() { stateHooks = StateHooks{}; }

}  // namespace quorvane
