#pragma once
/// The equipment catalogue: the data component each hoverboard, jetpack and boat template carries, the registry
/// that holds the four template lists, and the placements of attachable models on each character body. A
/// character's record is the catalogue part of `HeroController`.
///
/// Templates are inactive nodes kept for copying; nothing plays on them. The registry lives from the loading
/// scene to the end of the program.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// A hoverboard.
class SkisController : public engine::Component {
public:
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0;  ///< Row of the board info table.
    SpriteRef iconSale;
    float speedPercent = 0;    ///< Speed bonus while ridden (0.05 = +5 %).
    bool isHoverbike = false;  ///< Ridden like a hover-bike: its own clips, faster lane changes.
    engine::Ref<engine::Node> effectUnlock;
    bool haveSwipe = false;  ///< The board has its own swipe sounds.
    engine::SoundRef swipeLeft, swipeRight, swipeUp, swipeDown;

    static void Describe(engine::Fields<SkisController>& fields);
};

/// A jetpack.
class JetpackController : public engine::Component {
public:
    std::string idJetpack = "001";
    float costJetpack = 10000;
    int noteJetpack = 0;
    SpriteRef iconSale;
    float speedPercent = 0;  ///< Speed bonus while it flies.
    bool isWing = false;     ///< Takes off with the wing sound.
    bool isBroom = false;    ///< Takes off with the wing sound and is ridden with the broom clips.
    engine::Ref<engine::Node> effectUnlock;

    static void Describe(engine::Fields<JetpackController>& fields);
};

/// A boat.
class BoatController : public engine::Component {
public:
    std::string idBoat = "001";
    float costBoat = 10000;
    int noteBoat = 0;
    SpriteRef iconSale;
    float speedPercent = 0;  ///< Speed bonus while on the boat.
    engine::Ref<engine::Node> effectUnlock;

    static void Describe(engine::Fields<BoatController>& fields);
};

/// Holds the catalogue's template lists and publishes them into `Modules` when it starts; the same lists, not
/// copies. Made in the loading scene and kept across scene loads.
class ListCharacterUse : public engine::Component {
public:
    NodeList listHeroUse;
    NodeList listSkisUse;
    NodeList listJetpackUse;
    NodeList listBoatUse;
    std::vector<IconHoverBuy> listIcon;  ///< Board icons by code.

    static void Describe(engine::Fields<ListCharacterUse>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Where an attachable model sits on one character body.
struct SetupItemBody {
    std::string codeBody;     ///< The body code this placement is for.
    std::string nameBoneAdd;  ///< The bone under the character to attach to.
    engine::Vec3 localPoint{0};
    engine::Vec3 localAngle{0};  ///< Euler degrees.
    engine::Vec3 localScale{1};

    static void Describe(engine::Fields<SetupItemBody>& fields);
};

/// On every model that can sit on the hero (boards, boats, jetpacks, power-up models): its placements by body.
class ItemAddHero : public engine::Component {
public:
    std::vector<SetupItemBody> setupItem;

    static void Describe(engine::Fields<ItemAddHero>& fields);
};

// --- lookups ---------------------------------------------------------------------------------------------------------

/// The code a kind's lookup uses: its trial code when one is set, else the equipped code.
const std::string& LookupCode(const std::string& trialCode, const std::string& equippedCode);

/// The first template of a list whose data component carries `code`; null when none does.
engine::Node* FindHeroTemplate(const NodeList& list, std::string_view code);
engine::Node* FindSkisTemplate(const NodeList& list, std::string_view code);
engine::Node* FindJetpackTemplate(const NodeList& list, std::string_view code);
engine::Node* FindBoatTemplate(const NodeList& list, std::string_view code);

// --- attached models -------------------------------------------------------------------------------------------------

/// Attaches a copy of `itemTemplate` to a character by the template's placement for `codeBody`: under the bone it
/// names (the character itself when it has no such bone), named after `slot`, at the placement's local pose.
/// Null, attaching nothing, when the template has no placement for that body.
engine::Node* AttachItemModel(engine::Node& character, const std::string& codeBody, const engine::Node& itemTemplate,
                              std::string_view slot);
/// The model attached in a slot, if any.
engine::Node* FindItemModel(const engine::Node& character, std::string_view slot);
void HideItemModel(const engine::Node& character, std::string_view slot);
void RemoveItemModel(const engine::Node& character, std::string_view slot);

/// The attach slots.
namespace slot {
inline constexpr std::string_view kSkis = "Skis";  ///< The ridden board or boat.
inline constexpr std::string_view kRocket = "Rocket";
inline constexpr std::string_view kMagnet = "Magnet";
inline constexpr std::string_view kShoeLeft = "ShoeLeft";
inline constexpr std::string_view kShoeRight = "ShoeRight";
inline constexpr std::string_view kParasol = "Parasol";
inline constexpr std::string_view kCable = "Cable";
inline constexpr std::string_view kJetBall = "JetBall";
}  // namespace slot

}  // namespace quorvane
