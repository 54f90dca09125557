#pragma once
/// The track's rules that need no scene: the frame's speed and the speed steps, the score marks, the praise
/// order, the score text, the piece codes of a window, the choice of the next piece and the resume point. The
/// track controller applies them to its pieces; tests call them directly.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "state/game_types.h"
#include "state/state_hooks.h"

namespace quorvane::track {

/// A whole number drawn in a..b, both ends included (the game's random source unless a test gives another).
using RangeDraw = std::function<int(int a, int b)>;
RangeDraw GameRandom();

// --- speed -----------------------------------------------------------------------------------------------------

/// What the ridden board and the power-ups add to the frame's speed, as fractions of the base speed.
struct SpeedBonus {
    bool onHoverboard = false;
    float fractions = 0;  ///< Equipment and power-up bonuses together (0.05 = +5 %).
};

/// The frame's effective speed. Running forward, the base speed plus its bonuses, at most `ceiling`; while a
/// bonus road rushes in backwards, the base speed alone, with no ceiling.
float EffectiveSpeed(float speedGame, bool forward, SpeedBonus bonus, float ceiling);

/// Raises the speed ceiling at the run's next score mark once the score has reached it, at most one mark per
/// call; `marksDone` counts the marks passed in this run. Returns true when it raised.
bool RaiseSpeedCeiling(float score, int& marksDone, float& ceiling);

/// One tick of the base speed's rise: only in play, by `step`, until the speed exceeds the ceiling, where it is
/// cut to the ceiling for the rest of the run. Returns false once the rise has ended.
bool SpeedRiseStep(StatusGame status, float& speed, float ceiling, float step);

/// One tick of a bonus road's speed ramp after it has rushed in. Returns true while another tick is due.
bool BonusRampStep(float& speed);
inline constexpr float kBonusRampInterval = 0.25f;

// --- praise and score text -------------------------------------------------------------------------------------

enum class Praise { none, good, awesome, perfect, excellent };

/// The praise a run's score earns now, each once per run and strictly in turn; marks it shown in `Modules`.
Praise NextRunPraise(float score);
/// The same on a bonus road, by the score gained on it: awesome, then perfect.
Praise NextBonusRoadPraise(float bonusScore);

/// The score as the HUD shows it: rounded (halves to even), at least eight digits with leading zeros.
std::string FormatScoreText(float score);

// --- piece codes -----------------------------------------------------------------------------------------------

std::vector<std::string> SplitCodes(const std::string& joined);
std::string JoinCodes(const std::vector<std::string>& codes);
/// Takes the first code off a joined list of codes to replay; the list keeps the rest.
std::string TakeFirstCode(std::string& joined);

// --- choice of the next piece ----------------------------------------------------------------------------------

/// One instance of a scene's list as the choice sees it.
struct PieceSlot {
    std::string code;
    bool free = false;  ///< It exists and is not laid.
};

/// Where the cursor of a scene stands and how it moves on.
struct CursorPlan {
    int cursor = 0;
    int window = 4;  ///< Pieces in a window: the cursor's next `window` indices are reserved for it.
    int cycle = 0;   ///< The cursor comes back to 0 after this many indices (0: it never does).
};

/// The alternative code wanted in place of the cursor's piece: the next code to replay when there are any (it
/// is taken off whether or not it is an alternative), else a chance of `percentRan` to draw one. Empty: none.
std::string WantedAlternative(std::string& replayCodes, const std::vector<std::string>& alternatives, int percentRan,
                              const RangeDraw& draw);

/// A free instance of `code` that the cursor won't reach while this one is laid: searched before the cursor
/// first, then after the reserved indices, skipping those that a looping cursor reaches after wrapping.
/// -1 when there is none.
int FindAlternative(std::span<const PieceSlot> slots, const std::string& code, const CursorPlan& plan);

/// The index of the instance to lay at the cursor: a found alternative, else the cursor's own instance, and -1
/// when that is missing or already laid (an instance is never laid twice).
int ChoosePiece(std::span<const PieceSlot> slots, const std::string& wantedAlternative, const CursorPlan& plan);

/// The normal scene to go to from `leaving`: drawn among the others, or `leaving` again when it is the only one.
int DrawNormalScene(const std::vector<int>& normalScenes, int leaving, const RangeDraw& draw);

// --- resume point ----------------------------------------------------------------------------------------------

/// A laid piece as the resume point sees it.
struct LaidPiece {
    std::string code;
    bool resumable = true;
    float z = 0;
    float length = 0;
};

struct ResumeInput {
    bool normalScene = true;
    int scene = 0;
    int cursor = 0;
    int window = 4;
    bool tutorial = false;
    std::vector<LaidPiece> laid;       ///< The window, oldest first.
    std::vector<bool> sceneResumable;  ///< Whether each instance of the scene's list is resumable.
    float margin = 15;                 ///< `destanShowMore`.
    float heroHeight = 0;              ///< The hero's ground height under the track's middle.
    std::string codesNow;              ///< The controller's codes, kept outside normal scenes.
};

/// Where the next run starts: the scene, the index of the oldest laid piece, its z and the hero's height, with
/// the window's codes to replay. A piece that the menu can't show moves the point back to an earlier resumable
/// one at z 0, or gives index -1 when the scene has none before it.
RunPoint ComputeResumePoint(const ResumeInput& in);

/// Whether a saved resume point names a place that the content has: a normal scene with a piece at its index.
bool ResumePointFits(int scene, int piece, float z, const std::vector<int>& normalScenes,
                     std::span<const int> sceneSizes);

}  // namespace quorvane::track
