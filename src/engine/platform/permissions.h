#pragma once
/// Run-time permissions, asked by name. A desktop asks nobody: its version grants every one and logs the request.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Permissions {
public:
    /// Called once per name asked for, with the answer.
    using Answer = std::function<void(const std::string& name, bool granted)>;

    virtual ~Permissions() = default;
    /// Asks for all `names` at once; answers may come at once or later.
    virtual void Request(const std::vector<std::string>& names, Answer answer) = 0;
    virtual bool Granted(const std::string& name) const = 0;
};

class GrantingPermissions : public Permissions {
public:
    void Request(const std::vector<std::string>& names, Answer answer) override;
    bool Granted(const std::string& /*name*/) const override { return true; }
};

/// Answers at once, denying the names in `denied`; records what was asked, for tests.
class RecordingPermissions : public Permissions {
public:
    std::set<std::string> denied;
    std::vector<std::string> asked;

    void Request(const std::vector<std::string>& names, Answer answer) override;
    bool Granted(const std::string& name) const override { return !denied.contains(name); }
};

}  // namespace engine
