#pragma once
/// The language the player's system is set to, as an English name: "English", "Japanese", "Catalan",
/// "ChineseSimplified", "ChineseTraditional", "Chinese" when the system names no script or region, and "Unknown"
/// for a language outside the list. The desktop asks SDL for the preferred locales, else the LANG variables.
#include <string>
#include <string_view>

namespace engine {

/// The name for a locale such as "pt_BR.UTF-8", "zh-Hant-TW", "zh_CN" or "ca".
std::string LanguageNameOfLocale(std::string_view locale);

class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string Name() const = 0;
};

class DesktopSystemLanguage : public SystemLanguage {
public:
    std::string Name() const override;
};

class FixedSystemLanguage : public SystemLanguage {
public:
    explicit FixedSystemLanguage(std::string name) : name(std::move(name)) {}
    std::string Name() const override { return name; }

private:
    std::string name;
};

}  // namespace engine
