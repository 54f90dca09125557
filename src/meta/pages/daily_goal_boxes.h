#pragma once
/// The menu's boxes of the daily mission and the letter challenge. At every return to the menu a box shows the
/// goal in play (with Cancel) or fetches the day's record from the server and offers it (with Apply); the first
/// record after a start-up is taken without asking. A reply to a fetch that a later fetch has replaced is
/// ignored. Components on the main page's object; they live as long as the main scene.
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "state/modules_forward.h"

namespace quorvane {

/// What the mission and challenge boxes share; `DailyGoal` says which of the two a box is.
class DailyGoalBox : public engine::Component {
public:
    NodeRef messageBox, parentContent, imageButApplyCancel;
    engine::Color colorApply{0.55f, 0.92f, 0.33f, 1}, colorCancel{1, 0.48f, 0.39f, 1};
    float requestTime = 0.1f, maxTime = 10;
    NodeRef textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    void StartShowMessage(bool updateLanguages);
    void UpdateLanguage();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();
    /// Handles the reply to fetch number `fetch`; a reply to a fetch that a later one replaced is dropped.
    void TakeReply(uint64_t fetch, const std::string& reply);
    uint64_t LatestFetch() const { return fetches; }

protected:
    enum class Goal { mission, challenge };
    explicit DailyGoalBox(Goal goal) : goal(goal) {}
    template <class T>
    static void DescribeBox(engine::Fields<T>& f) {
        f.Link("messageBox", static_cast<NodeRef T::*>(&T::messageBox));
        f.Link("parentContent", static_cast<NodeRef T::*>(&T::parentContent));
        f.Link("imageButApplyCancel", static_cast<NodeRef T::*>(&T::imageButApplyCancel));
        f.Value("colorApply", static_cast<engine::Color T::*>(&T::colorApply));
        f.Value("colorCancel", static_cast<engine::Color T::*>(&T::colorCancel));
        f.Value("requestTime", static_cast<float T::*>(&T::requestTime));
        f.Value("maxTime", static_cast<float T::*>(&T::maxTime));
        f.Link("textTitle", static_cast<NodeRef T::*>(&T::textTitle));
        f.Link("textInfo", static_cast<NodeRef T::*>(&T::textInfo));
        f.Link("textNote", static_cast<NodeRef T::*>(&T::textNote));
        f.Link("textNoContent", static_cast<NodeRef T::*>(&T::textNoContent));
        f.Link("textApplyCancel", static_cast<NodeRef T::*>(&T::textApplyCancel));
        f.Handler("UpdateLanguage", static_cast<void (T::*)()>(&T::UpdateLanguage));
        f.Handler("ButtonApplyCancelClick", static_cast<void (T::*)()>(&T::ButtonApplyCancelClick));
        f.Handler("ButtonCloseClick", static_cast<void (T::*)()>(&T::ButtonCloseClick));
    }
    /// Fills the goal's own display from a record.
    virtual void FillDisplay(const std::string& record) = 0;

private:
    void OnFrame() override;
    engine::Routine Fetch(uint64_t mine);
    void StartFetch();
    void ShowEmpty();
    void ShowButton(bool cancel);
    void Accept();
    std::string& InPlay() const;
    std::string& Fetched() const;
    Goal goal;
    uint64_t fetches = 0;  ///< Each fetch's number; only the latest one's reply counts.
};

class MissionsController : public DailyGoalBox {
public:
    NodeRef iconRequire, numRequire, iconResult, numResult;
    MissionsController() : DailyGoalBox(Goal::mission) {}
    static void Describe(engine::Fields<MissionsController>& fields);

private:
    void FillDisplay(const std::string& record) override;
};

class ChallengeController : public DailyGoalBox {
public:
    NodeRef textValueText;
    ChallengeController() : DailyGoalBox(Goal::challenge) {}
    static void Describe(engine::Fields<ChallengeController>& fields);

private:
    void FillDisplay(const std::string& record) override;
};

}  // namespace quorvane
