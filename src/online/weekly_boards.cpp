// The three weekly boards of the results page: each is asked from the server and built afresh from the reply, a
// podium of lines 0 to 2 and a row for every later line, with names, scores, avatars, likes, badges and flags.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/board_widgets.h"
#include "online/get_country_player.h"
#include "online/load_list_enemy.h"
#include "online/online_components.h"
#include "online/page_achievement.h"
#include "online/server_requests.h"
#include "state/modules.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr size_t kFirstPlaceChild = 3;  ///< Children 3, 4, 5 of "TopThreeIndex" are places 1, 2, 3.
constexpr size_t kHeaderChild = 2;      ///< Its child 2 holds, at its own child 2, the asked country's flag.

/// What differs between the three boards.
struct BoardParts {
    ServerRequest request;
    std::string* templatePath;
    NodeRef* instance;
    NodeRef* tab;
    engine::Vec3* point;
    NodeRef* loading;
    std::vector<SpriteRef>* avatars;
    bool rowFlags;   ///< Every line shows its player's flag.
    bool askedFlag;  ///< The podium shows the flag of the country asked for.
    bool reportTopThree;
};

engine::Node* ChildAt(engine::Node* node, size_t index) {
    return node && node->ChildCount() > index ? node->Child(index) : nullptr;
}

/// A name from another player: drawn as it is, never read as markup.
void SetName(engine::Node* node, const std::string& name) {
    auto* label = ui::LabelOf(node);
    if (!label) return;
    label->literal = true;
    label->SetText(name);
}

void SetFlag(engine::Node* node, const std::string& code) { ui::SetSprite(node, GetIconFlag(code)); }

void SetLike(engine::Node* holder, const LeaderboardRow& row) {
    auto* like = holder ? holder->GetInTree<ButtonLike>() : nullptr;
    if (!like) return;
    like->idLike = row.userId;
    like->SetValue(std::to_string(row.likes));
}

int BadgeScore(int64_t score) { return static_cast<int>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX)); }

}  // namespace

namespace {
BoardParts PartsOf(PageAchievement& page, PageAchievement::Board board, const std::string& country) {
    const std::string limit = std::to_string(Modules::maxListRank);
    switch (board) {
        case PageAchievement::Board::World:
            return {WorldBoardRequest(Modules::linkGet, limit),
                    &page.listTempWorld,
                    &page.panelTopWorld,
                    &page.parentListWorld,
                    &page.pointListWorld,
                    &page.panelLoadingC,
                    &page.listAvatarWorld,
                    true,
                    false,
                    true};
        case PageAchievement::Board::Country:
            return {CountryBoardRequest(Modules::linkGetCountry, limit, country),
                    &page.listTempCountry,
                    &page.panelTopCountry,
                    &page.parentListCountry,
                    &page.pointListCountry,
                    &page.panelLoadingB,
                    &page.listAvatarCountry,
                    false,
                    true,
                    false};
        case PageAchievement::Board::Contest:
            break;
    }
    return {ContestBoardRequest(Modules::linkGetDCScore, limit),
            &page.listTempDogecoin,
            &page.panelTopDogecoin,
            &page.parentListDogecoin,
            &page.pointListDogecoin,
            &page.panelLoadingD,
            &page.listAvatarDogecoin,
            true,
            false,
            false};
}
}  // namespace

void PageAchievement::ShowLoading(Board board) {
    const BoardParts parts = PartsOf(*this, board, "");
    const bool built = static_cast<bool>(*parts.instance);
    ui::SetActive(*parts.loading, !built);
    if (built || !*parts.loading) return;
    if (auto* caption = (*parts.loading)->GetInTree<TextLoading>()) caption->CallStart();
}

engine::Routine PageAchievement::GetBoard(Board board) {
    const std::string country = StoredCountryCode();
    const ServerRequest request = PartsOf(*this, board, country).request;
    std::string reply;
    co_await Exchange(GetWorld().Service<engine::HttpClient>(), request, {Modules::requestTime, Modules::maxTime},
                      reply);
    BuildBoard(board, reply, country);
}

void PageAchievement::BuildBoard(Board board, const std::string& reply, const std::string& country) {
    const BoardParts parts = PartsOf(*this, board, country);
    if (IsNoData(reply)) {
        // The board built before, if any, stays under the loading caption.
        ui::SetActive(*parts.loading, true);
        if (*parts.loading)
            if (auto* caption = (*parts.loading)->GetInTree<TextLoading>()) caption->CallStart();
        return;
    }
    const size_t lineCount = ReplyLines(reply).size();
    const std::vector<LeaderboardRow> rows = ParseBoard(reply);
    // One slot per line, empty ones included, so that every line's avatar has its own place.
    *parts.avatars = std::vector<SpriteRef>(lineCount);

    if (NodeRef old = *parts.instance) old->GetWorld().Destroy(old.Get());
    *parts.instance = nullptr;
    engine::Node* instance = nullptr;
    try {
        instance = engine::Instantiate(GetWorld(), *parts.templatePath, parts.tab->Get());
    } catch (const engine::LoadError& error) {
        engine::Log("weekly board: {}", error.what());
        return;
    }
    *parts.instance = instance;
    instance->SetParent(parts.tab->Get(), false, 0);  // under the loading panel, which may show over it later
    instance->SetLocalPosition(*parts.point);
    instance->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    engine::Node* content = instance->Find("Content");
    engine::Node* item = content ? content->Find("Item") : nullptr;
    engine::Node* podium = content ? content->Find("TopThreeIndex") : nullptr;

    if (parts.askedFlag) SetFlag(ChildAt(ChildAt(podium, kHeaderChild), 2), country);

    // The podium: places after the reply's last line are hidden; a line that can't be read leaves its place as
    // the template has it.
    for (int place = 0; place < kPodiumPlaces; ++place) {
        engine::Node* node = ChildAt(podium, kFirstPlaceChild + static_cast<size_t>(place));
        if (!node) continue;
        node->SetActive(static_cast<size_t>(place) < lineCount);
    }
    const engine::Image* itemImage = ui::ImageOf(item);
    const engine::Color oddColor = itemImage ? itemImage->color : engine::Color(1);
    bool itemUsed = false;
    std::vector<std::pair<engine::Node*, const LeaderboardRow*>> builtRows;
    for (const LeaderboardRow& row : rows) {
        if (row.line < kPodiumPlaces) {
            if (engine::Node* place = ChildAt(podium, kFirstPlaceChild + static_cast<size_t>(row.line)))
                FillPodium(board, *place, row);
            continue;
        }
        if (!item) break;
        // The first row is the template's own item, later ones are copies of it made before it is filled.
        engine::Node* node = itemUsed ? GetWorld().Clone(*item, content) : item;
        itemUsed = true;
        if (auto* image = ui::ImageOf(node)) image->color = row.line % 2 == 0 ? Modules::colorListLine : oddColor;
        builtRows.emplace_back(node, &row);
    }
    if (item && !itemUsed) item->SetActive(false);
    for (const auto& [node, row] : builtRows) FillRow(board, *node, *row);

    ui::SetActive(*parts.loading, false);
    if (!parts.reportTopThree) return;
    StartRoutine(PostUpdateTopper(GetWorld().Service<engine::HttpClient>(), "", TopThreeIds(rows), ""));
}

void PageAchievement::FillPodium(Board board, engine::Node& place, const LeaderboardRow& row) {
    const BoardParts parts = PartsOf(*this, board, "");
    engine::Node* labels = ChildAt(&place, 2);
    SetName(ChildAt(labels, 0), row.name);
    LoadAvatar(board, row.avatar, row.line, ChildAt(&place, 1));
    ui::SetText(ChildAt(labels, 1), std::to_string(row.boardScore));
    SetLike(ChildAt(&place, 3), row);
    if (parts.rowFlags) SetFlag(ChildAt(ChildAt(&place, 4), 0), row.country);
    TakeWeekTime(row);
    SetBadges(place, BadgeScore(row.bestScore));
}

void PageAchievement::FillRow(Board board, engine::Node& item, const LeaderboardRow& row) {
    const BoardParts parts = PartsOf(*this, board, "");
    SetName(item.Find("Name"), row.name);
    LoadAvatar(board, row.avatar, row.line, item.Find("Avatar"));
    ui::SetText(item.Find("Score"), std::to_string(row.boardScore));
    SetLike(item.Find("BGLike"), row);
    ui::SetText(item.Find("Index"), std::to_string(row.line + 1));
    if (parts.rowFlags) SetFlag(ChildAt(item.Find("Flag"), 0), row.country);
    SetBadges(item, BadgeScore(row.bestScore));
}

void PageAchievement::LoadAvatar(Board board, const std::string& url, int index, engine::Node* avatar) {
    if (!avatar || !ContainerActive()) return;
    const NodeRef target(avatar);
    const engine::Ref<PageAchievement> self(this);
    StartRoutine(FetchAvatarSprite(GetWorld(), url, [self, target, board, index](const SpriteRef& sprite) {
        // A board rebuilt meanwhile has destroyed the image this picture was meant for.
        if (!self || !target) return;
        std::vector<SpriteRef>& slots = *PartsOf(*self.Get(), board, "").avatars;
        if (index >= 0 && static_cast<size_t>(index) < slots.size()) slots[static_cast<size_t>(index)] = sprite;
        ui::SetSprite(target.Get(), sprite);
    }));
}

}  // namespace quorvane
