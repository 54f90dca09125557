#pragma once
/// The all-time boards in four score tiers (Legendary, Diamond, Gold, Silver), fetched side by side when the page
/// opens and shown together once all four have answered or failed. Each row shows the place within its tier,
/// the name, avatar, all-time best, badge, flag and like button. On the child "MainCamera" of `containRank`;
/// a tier's rows stay until its next successful fetch replaces them.
///
/// A tier's list parent keeps its child 0; child 1 is the row template, kept hidden; the rows follow.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "online/server_requests.h"
#include "state/modules_forward.h"

namespace quorvane {

class PageRank : public engine::Component {
public:
    NodeRef textKey, textCoin, textHighScore;
    NodeRef parentLegendary, parentDiamond, parentGold, parentSilver;
    engine::Color colorLightLegendary{1}, colorLightDiamond{1}, colorLightGold{1}, colorLightSilver{1};
    NodeRef panelLoading, panelList;
    int statusGet = 0;  ///< Tier fetches finished since the last CallStart, whether they succeeded or not.
    std::vector<SpriteRef> listAvatarLegendary, listAvatarDiamond, listAvatarGold, listAvatarSilver;
    NodeRef textLegendary, textDiamond, textGold, textSilver, textPlay;
    /// The tier tabs, in tier order; the shown tier's tab stands out.
    std::vector<NodeRef> tabs;

    static void Describe(engine::Fields<PageRank>& fields);

    void CallStart();
    void ChangeAllLanguage();
    void UpdateCoins();
    void UpdateKeys();
    void CheckShowPanelList();

    /// Shows one tier's list (0 Legendary to 3 Silver) and hides the others.
    void ShowTier(int tier);

    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

private:
    struct Tier {
        ScoreBand band;
        NodeRef* parent;
        engine::Color* tint;
        std::vector<SpriteRef>* avatars;
    };
    std::array<Tier, 4> Tiers();

    void OnFrame() override;
    /// `GetScoreLegendary` and its three twins: one tier's fetch.
    engine::Routine GetScoreBand(size_t tier);
    void BuildTier(const Tier& tier, const std::string& reply);
    bool Shown() const;
};

}  // namespace quorvane
