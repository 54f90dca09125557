/*
 * Opening the page runs CallStart, which shows the loading panel, starts one GetScoreBand routine
 * per tier and sets a repeating timer check. Each routine waits for its reply, hands it to
 * BuildTier to turn into rows, then raises statusGet. That counter is the only link between the
 * fetches and the check, which swaps the loading panel for the lists once it reaches kTiers.
 * Tiers() ties a tier index to its band, list parent, row tint and avatar slots, and ShowTier uses
 * the same index for the tabs. Avatars arrive later, through callbacks that may outlive the row
 * they were requested for.
 */
#include "online/page_rank.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/board_widgets.h"
#include "online/get_country_player.h"
#include "online/leaderboard_row.h"
#include "online/online_components.h"
#include "online/page_achievement.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/hud_texts.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

constexpr const char* kCheckList = "CheckShowPanelList";
constexpr float kCheckSeconds = 1;
constexpr int kTiers = 4;
constexpr size_t kTemplateChild = 1;
constexpr size_t kFirstRowChild = 2;

}  // namespace

// The table holds the members that share the NodeRef type; the rest are registered one by one. The
// listAvatar vectors are left out because BuildTier fills them at run time.
void PageRank::Describe(engine::Fields<PageRank>& f) {
    using P = PageRank;
    const std::pair<const char*, NodeRef P::*> links[] = {{"textKey", &P::textKey},
                                                          {"textCoin", &P::textCoin},
                                                          {"textHighScore", &P::textHighScore},
                                                          {"parentLegendary", &P::parentLegendary},
                                                          {"parentDiamond", &P::parentDiamond},
                                                          {"parentGold", &P::parentGold},
                                                          {"parentSilver", &P::parentSilver},
                                                          {"panelLoading", &P::panelLoading},
                                                          {"panelList", &P::panelList},
                                                          {"textLegendary", &P::textLegendary},
                                                          {"textDiamond", &P::textDiamond},
                                                          {"textGold", &P::textGold},
                                                          {"textSilver", &P::textSilver},
                                                          {"textPlay", &P::textPlay}};
    for (const auto& [name, member] : links) f.Link(name, member);
    f.Value("colorLightLegendary", &P::colorLightLegendary);
    f.Value("colorLightDiamond", &P::colorLightDiamond);
    f.Value("colorLightGold", &P::colorLightGold);
    f.Value("colorLightSilver", &P::colorLightSilver);
    f.Value("statusGet", &P::statusGet);
    f.Value("tabs", &P::tabs);
    f.Handler("ShowTier", &P::ShowTier);
    f.Handler("CallStart", &P::CallStart);
    f.Handler("ChangeAllLanguage", &P::ChangeAllLanguage);
    f.Handler("CheckShowPanelList", &P::CheckShowPanelList);
    f.Handler("ButtonPlayClick", &P::ButtonPlayClick);
    f.Handler("ButtonGoHomeClick", &P::ButtonGoHomeClick);
    f.Handler("ButtonRankClick", &P::ButtonRankClick);
}

// The array order is the tier index used by GetScoreBand, ShowTier and tabs, so a reordering here
// must be matched there. The entries point into this page's own members and are valid only while
// the page lives.
std::array<PageRank::Tier, 4> PageRank::Tiers() {
    return {{{ScoreBand::Legendary, &parentLegendary, &colorLightLegendary, &listAvatarLegendary},
             {ScoreBand::Diamond, &parentDiamond, &colorLightDiamond, &listAvatarDiamond},
             {ScoreBand::Gold, &parentGold, &colorLightGold, &listAvatarGold},
             {ScoreBand::Silver, &parentSilver, &colorLightSilver, &listAvatarSilver}}};
}

bool PageRank::Shown() const { return ui::IsActive(Modules::containRank) && GetNode().Active(); }

// Does not choose a tier: the list and tab last set by ShowTier stay as they were when the page is
// opened again.
void PageRank::CallStart() {
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    if (textHighScore)
        if (auto* count = textHighScore->Get<EffectUpScore>()) count->StartEffect(Modules::totalScore);
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGMenu, true);
    // Must come before the routines start. Without an HTTP client Exchange returns without
    // waiting, so a tier can be counted very early, and a later reset would lose that count and
    // keep the loading panel up.
    statusGet = 0;
    ui::SetActive(panelLoading, true);
    ui::SetActive(panelList, false);
    if (panelLoading)
        if (auto* caption = panelLoading->GetInTree<TextLoading>()) caption->CallStart();
    // Drops a check still pending from an earlier opening, so that only the new one runs.
    CancelTimer(kCheckList);
    After(kCheckList, kCheckSeconds, [this] { CheckShowPanelList(); });
    for (size_t tier = 0; tier < kTiers; ++tier) StartRoutine(GetScoreBand(tier));
}

void PageRank::ChangeAllLanguage() {
    ui::SetCaption(textLegendary, AllLanguages::rankLegendary);
    ui::SetCaption(textDiamond, AllLanguages::rankDiamond);
    ui::SetCaption(textGold, AllLanguages::rankGold);
    ui::SetCaption(textSilver, AllLanguages::rankSilver);
    ui::SetCaption(textPlay, AllLanguages::menuPlay);
}

// Writes the total as it is now; a later change shows only after another call.
void PageRank::UpdateCoins() { ui::SetText(textCoin, std::to_string(Modules::totalCoin)); }
void PageRank::UpdateKeys() { ui::SetText(textKey, std::to_string(Modules::totalKey)); }

// Sets its own timer again until all tiers are counted. If the last one finishes 2.3 seconds after
// opening, the lists appear at the check at about 3 seconds.
void PageRank::CheckShowPanelList() {
    if (statusGet < kTiers) {
        After(kCheckList, kCheckSeconds, [this] { CheckShowPanelList(); });
        return;
    }
    ui::SetActive(panelLoading, false);
    ui::SetActive(panelList, true);
}

// The reply string lives in this routine because Exchange fills it by reference across its waits.
// Exchange leaves it empty on failure.
engine::Routine PageRank::GetScoreBand(size_t index) {
    const Tier tier = Tiers()[index];
    std::string reply;
    co_await Exchange(GetWorld().Service<engine::HttpClient>(),
                      BandBoardRequest(Modules::linkGetRank, std::to_string(Modules::maxListRank), tier.band),
                      {Modules::requestTime, Modules::maxTime}, reply);
    BuildTier(tier, reply);
    ++statusGet;  // a failed fetch counts as finished too, so that the lists always appear
}

void PageRank::BuildTier(const Tier& tier, const std::string& reply) {
    engine::Node* parent = tier.parent->Get();
    // Returns before anything is cleared, so a reply without data keeps the rows and avatars
    // already there.
    if (IsNoData(reply) || !parent || parent->ChildCount() <= kTemplateChild) return;
    const size_t lineCount = ReplyLines(reply).size();
    *tier.avatars = std::vector<SpriteRef>(lineCount);  // a slot for every line, so no avatar runs past the list
    // Removes rows from the end down to the template. Detaching is what lowers ChildCount and ends
    // the loop, since Destroy alone takes effect only later.
    while (parent->ChildCount() > kFirstRowChild) {
        engine::Node* old = parent->Child(parent->ChildCount() - 1);
        old->SetParent(nullptr, false);  // out of the layout at once; gone at the end of the frame
        GetWorld().Destroy(old);
    }
    engine::Node* rowTemplate = parent->Child(kTemplateChild);
    // Switched on while it is copied, so that rows are made from an active node, and hidden again
    // after the loop.
    rowTemplate->SetActive(true);
    for (const LeaderboardRow& row : ParseBoard(reply)) {
        engine::Node* node = GetWorld().Clone(*rowTemplate, parent);
        // Lines count from 0, so places 2, 4, 6 and so on get the tier's tint.
        if (row.line % 2 == 1)
            if (auto* image = ui::ImageOf(node)) image->color = *tier.tint;
        if (auto* name = ui::LabelOf(node->Find("Name"))) {
            name->literal = true;
            name->SetText(row.name);
        }
        // Rows built while the page is hidden request no avatar.
        if (Shown()) {
            const NodeRef target(node->Find("Avatar"));
            std::vector<SpriteRef>* slots = tier.avatars;
            const engine::Ref<PageRank> self(this);
            const auto line = static_cast<size_t>(row.line);
            StartRoutine(FetchAvatarSprite(GetWorld(), row.avatar, [self, target, slots, line](const SpriteRef& s) {
                // The page or the row may be gone when the picture arrives; a rebuilt tier
                // destroys its old rows, and their late pictures are dropped here.
                if (!self || !target) return;
                // The list may have been replaced by a shorter one since the request, so the slot
                // is checked again.
                if (line < slots->size()) (*slots)[line] = s;
                ui::SetSprite(target.Get(), s);
            }));
        }
        ui::SetText(node->Find("Score"), std::to_string(row.bestScore));
        if (engine::Node* like = node->Find("BGLike"))
            if (auto* button = like->GetInTree<ButtonLike>()) {
                button->idLike = row.userId;
                button->SetValue(std::to_string(row.likes));
            }
        ui::SetText(node->Find("Index"), std::to_string(row.line + 1));
        // The picture goes on the first child of "Flag", not on the node itself.
        if (engine::Node* flag = node->Find("Flag"); flag && flag->ChildCount() > 0)
            ui::SetSprite(flag->Child(0), GetIconFlag(row.country));
        // The badge takes an int: a score of 3000000000 is passed as 2147483647, while the label
        // above shows it in full.
        SetBadges(*node, static_cast<int>(std::clamp<int64_t>(row.bestScore, INT32_MIN, INT32_MAX)));
    }
    rowTemplate->SetActive(false);
}

// An index outside 0 to 3 hides every list and leaves no tab highlighted.
void PageRank::ShowTier(int tier) {
    ui::PlaySound(Modules::audioButton);
    const auto tiers = Tiers();
    for (size_t i = 0; i < tiers.size(); ++i) {
        const bool shown = static_cast<int>(i) == tier;
        ui::SetActive(*tiers[i].parent, shown);
        // A missing tab skips only the button's style; the list has already been switched.
        if (i >= tabs.size() || !tabs[i]) continue;
        if (auto* button = tabs[i]->Get<engine::Button>())
            button->style = shown ? engine::ButtonStyle::Amber : engine::ButtonStyle::Blue;
    }
}

// Escape does the same as the home button, sound included.
void PageRank::OnFrame() {
    auto* input = GetWorld().Service<engine::Input>();
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonGoHomeClick();
}

void PageRank::ButtonPlayClick() {
    ui::PlaySound(Modules::audioTapPlay);
    ui::PlayFromPage(Modules::containRank);
}

void PageRank::ButtonGoHomeClick() {
    ui::PlaySound(Modules::audioButton);
    ui::ReturnHome(Modules::containRank);
}

void PageRank::ButtonRankClick() {
    ui::PlaySound(Modules::audioButton);
    ui::ShowPage(Modules::containRank, Modules::containAchievement);
}

}  // namespace quorvane
