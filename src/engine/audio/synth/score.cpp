/*
 * Reads the text of a score line by line, in one pass, and builds the instruments and timed notes
 * of a Score. Single effects become notes as soon as their line is read, while the tracks of a
 * section are kept as grids of steps and only turned into times at the end, once the song's order,
 * tempo and swing are known. Names are looked up when they are used, so an instrument, riff or
 * section has to be defined above the line that mentions it. An error throws a LoadError carrying
 * the file and line, so the caller gets either a complete score or none.
 */
#include "engine/audio/synth/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "engine/scene/template.h"

namespace engine::synth {

namespace {

// The loudness of a plain step 'x', and what a play line uses when it gives no vel.
constexpr float kHitVelocity = 0.8f;
// Chosen by 'X' in a row of steps or by '^' before a note or chord; 'o' and '_' pick the soft one
// in the same way.
constexpr float kAccentVelocity = 1.0f;
constexpr float kSoftVelocity = 0.45f;
constexpr double kDefaultTempo = 120;
constexpr int kDefaultStepsPerBar = 16;
// Riffs are expanded by name at the moment of use, so one can name itself; this bound turns such
// endless recursion into an error. Eight levels of nesting still pass, the ninth fails.
constexpr int kMaxRiffDepth = 8;

// Gives a fractional MIDI pitch, so a tuning needn't fall on a semitone: 440 Hz is 69, 880 Hz is
// 81 and 50 Hz about 31.35. The input must be above zero because of the logarithm; callers pass at
// least 10 Hz or a positive table entry.
float HzToPitch(float hz) { return 69.0f + 12.0f * std::log2(hz / 440.0f); }

struct KindName {
    const char* name;
    Kind kind;
    float defaultHz;  ///< A drum's tuning when none is given (0: tonal).
};
constexpr KindName kKinds[] = {
    {"sine", Kind::Sine, 0},   {"square", Kind::Square, 0}, {"saw", Kind::Saw, 0},    {"triangle", Kind::Triangle, 0},
    {"pulse", Kind::Pulse, 0}, {"noise", Kind::Noise, 0},   {"kick", Kind::Kick, 50}, {"snare", Kind::Snare, 185},
    {"hat", Kind::Hat, 300},   {"clap", Kind::Clap, 1200},  {"tom", Kind::Tom, 110},
};

// Intervals are semitones above the root. Chord() folds them into one octave, so the 14 of a ninth
// chord ends up as the same pitch class as a 2.
struct ChordQuality {
    const char* name;
    std::vector<int> intervals;
};
// Names must match exactly what follows the root; the empty name makes a bare letter such as [C] a
// major chord.
const ChordQuality kChords[] = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},   {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}}, {"9", {0, 4, 7, 10, 14}},
    {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}}, {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},
    {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
};

// These words end an open section, where any other first word is taken for an instrument. A new
// statement must be added here as well as in Statement(), or it would be read as a track line
// inside a section.
const char* const kKeywords[] = {"level",      "tempo", "steps", "swing",   "loop", "reverb",
                                 "instrument", "play",  "riff",  "section", "song"};

bool IsKeyword(std::string_view word) {
    for (const char* k : kKeywords)
        if (word == k) return true;
    return false;
}

/// One step of a track.
struct Step {
    // A Hold lengthens the Hit before it; one that follows a Rest stays silent.
    enum class Type { Rest, Hold, Hit };
    Type type = Type::Rest;
    std::vector<float> pitches;  ///< Empty: the instrument's own note.
    float velocity = kHitVelocity;
};

// Refers to its instrument by index, which stays valid when score.instruments grows.
struct Track {
    int instrument = 0;
    std::vector<Step> steps;
};

struct Section {
    // Where the section statement stood, so that errors found on closing can point at it.
    int line = 0;
    std::vector<Track> tracks;
    int length = 0;  ///< Steps; set when the section is closed.
};

// Good for one Run(), which moves the score out. It keeps views into the text and a reference to
// the file name, so both must outlive it.
class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text(text), file(file) {}

    Score Run() {
        size_t pos = 0;
        // The <= lets a final line without a newline through, and also visits the empty line after
        // a trailing newline, which does nothing. At the end of the text, pos becomes size + 1 and
        // the loop stops.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber;
            Statement(Words(text.substr(pos, end - pos)));
            pos = end + 1;
        }
        // No statement follows to close a section at the end of the text, so its checks run here.
        // No song line can have named it, since Song() accepts closed sections only.
        CloseSection();
        Finish();
        return std::move(score);
    }

private:
    // Never returns, so callers can use a value straight after the check that guards it. The line
    // reported is whatever lineNumber holds, which CloseSection() and Finish() change on purpose.
    [[noreturn]] void Fail(const std::string& what) const {
        throw LoadError(fmt::format("{}:{}: {}", file, lineNumber, what));
    }

    // The words are views into the line and not copies; riffs keep them until the end of the
    // parse.
    static std::vector<std::string_view> Words(std::string_view line) {
        std::vector<std::string_view> words;
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
            if (i < line.size() && line[i] == '#') break;  // a comment starts a word; F#3 is a note
            size_t j = i;
            while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
            if (j > i) words.push_back(line.substr(i, j - i));
            i = j;
        }
        return words;
    }

    // --- values ----------------------------------------------------------------------------------------------

    float Number(std::string_view word, std::string_view what) const {
        float value = 0;
        const char* first = word.data();
        const char* last = word.data() + word.size();
        // from_chars takes a leading minus but no plus, so a plus is skipped by hand.
        if (!word.empty() && *first == '+') ++first;
        auto [ptr, ec] = std::from_chars(first, last, value);
        // All of the word must be used up, so "3x" fails, as does an empty word. The finite check
        // is needed because from_chars also reads "inf" and "nan".
        if (ec != std::errc() || ptr != last || !std::isfinite(value))
            Fail(fmt::format("{} should be a number, not '{}'", what, word));
        return value;
    }

    // Both bounds are allowed. Callers that cast the result to int drop the fraction, so
    // unison=2.9 gives 2.
    float Ranged(std::string_view word, std::string_view what, float min, float max) const {
        const float v = Number(word, what);
        if (v < min || v > max) Fail(fmt::format("{} must lie in {}..{}, not {}", what, min, max, word));
        return v;
    }

    /// "C4", "F#3", "Bb5" as semitones on the MIDI scale.
    std::optional<float> TryPitch(std::string_view word) const {
        if (word.empty()) return std::nullopt;
        // Semitones above C, since the octave number changes at C and not at A.
        static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (word[0] < 'A' || word[0] > 'G') return std::nullopt;
        int semis = kLetters[word[0] - 'A'];
        size_t i = 1;
        // Accidentals add up, and the octave is that of the letter: Bb5 is 12 * 6 + 11 - 1 = 82,
        // F#3 is 54 and Cb4 is 59, one below C4 at 60.
        for (; i < word.size() && (word[i] == '#' || word[i] == 'b'); ++i) semis += word[i] == '#' ? 1 : -1;
        int octave = 0;
        auto [ptr, ec] = std::from_chars(word.data() + i, word.data() + word.size(), octave);
        // A letter without an octave ("C") or with something after it ("C4x") is no note; the
        // caller decides whether that is an error.
        if (ec != std::errc() || ptr != word.data() + word.size() || i == word.size()) return std::nullopt;
        return static_cast<float>(12 * (octave + 1) + semis);
    }

    float Pitch(std::string_view word) const {
        auto p = TryPitch(word);
        if (!p) Fail(fmt::format("'{}' is not a note (such as C4, F#3, Bb5)", word));
        return *p;
    }

    // Gives at least one piece, so callers may use values[0] and back() unchecked. Empty pieces
    // are kept: "C4," yields "C4" and "", and the conversion of the second then fails instead of
    // passing unnoticed.
    std::vector<std::string_view> Split(std::string_view value, char sep) const {
        std::vector<std::string_view> out;
        size_t pos = 0;
        while (true) {
            const size_t at = value.find(sep, pos);
            out.push_back(value.substr(pos, at == std::string_view::npos ? std::string_view::npos : at - pos));
            if (at == std::string_view::npos) return out;
            pos = at + 1;
        }
    }

    std::vector<float> Numbers(std::string_view value, char sep, size_t count, std::string_view what) const {
        const auto values = Split(value, sep);
        if (values.size() != count) Fail(fmt::format("{} takes {} values separated by '{}'", what, count, sep));
        std::vector<float> out;
        out.reserve(values.size());
        for (auto p : values) out.push_back(Number(p, what));
        return out;
    }

    // A single value gives a sweep with equal ends, that is, a constant cutoff.
    Sweep Frequencies(std::string_view value, std::string_view what) const {
        const auto values = Split(value, '>');
        if (values.size() > 2) Fail(fmt::format("{} is HZ or HZ>HZ", what));
        Sweep s;
        s.from = Ranged(values[0], what, 10, 20000);
        s.to = values.size() == 2 ? Ranged(values[1], what, 10, 20000) : s.from;
        return s;
    }

    /// Seconds, or beats with a trailing 'b'.
    float Duration(std::string_view value, std::string_view what) const {
        // At tempo 120 a beat is half a second, so "0.75b" is 0.375 s. The tempo used is the one
        // known at this line, so a tempo statement has to stand above the settings that count in
        // beats.
        if (!value.empty() && value.back() == 'b')
            return Number(value.substr(0, value.size() - 1), what) * static_cast<float>(60.0 / tempo);
        return Number(value, what);
    }

    // Without '=' the value is empty, which callers turn into an error of their own or let
    // Number() reject.
    static std::pair<std::string_view, std::string_view> KeyValue(std::string_view word) {
        const auto eq = word.find('=');
        if (eq == std::string_view::npos) return {word, {}};
        return {word.substr(0, eq), word.substr(eq + 1)};
    }

    // --- instruments -----------------------------------------------------------------------------------------

    /// Applies one instrument setting; false when the key is not one.
    bool Setting(Instrument& in, std::string_view key, std::string_view v) const {
        // Serves both instrument definitions and the overrides on a play line. A known key with a
        // bad value throws; false means only that the key is unknown, so the caller can word that
        // error. Note and tune write the same field, so the later one wins, and decay also records
        // that it was given explicitly.
        if (key == "attack")
            in.envelope.attack = Ranged(v, key, 0, 10);
        else if (key == "decay")
            in.envelope.decay = Ranged(v, key, 0, 10), in.drumDecaySet = true;
        else if (key == "sustain")
            in.envelope.sustain = Ranged(v, key, 0, 1);
        else if (key == "release")
            in.envelope.release = Ranged(v, key, 0, 10);
        else if (key == "gain")
            in.gain = Ranged(v, key, 0, 4);
        else if (key == "pan")
            in.pan = Ranged(v, key, -1, 1);
        else if (key == "send")
            in.send = Ranged(v, key, 0, 1);
        else if (key == "note")
            in.note = Pitch(v);
        else if (key == "tune")
            in.note = HzToPitch(Ranged(v, key, 10, 20000));
        else if (key == "pw")
            in.pulseWidth = Ranged(v, key, 0.05f, 0.95f);
        else if (key == "unison")
            in.unison = static_cast<int>(Ranged(v, key, 1, 8));
        else if (key == "detune")
            in.detune = Ranged(v, key, 0, 100);
        else if (key == "octave")
            in.octave = static_cast<int>(Ranged(v, key, 0, 8));
        else if (key == "lowpass")
            in.lowPass = Frequencies(v, key);
        else if (key == "highpass")
            in.highPass = Frequencies(v, key);
        else if (key == "q")
            in.q = Ranged(v, key, 0.1f, 20);
        else if (key == "sweep")
            in.sweepTime = Ranged(v, key, 0, 30);
        else if (key == "tone")
            in.tone = Ranged(v, key, 0, 1);
        else if (key == "fmdecay")
            in.fmDecay = Ranged(v, key, 0, 30);
        else if (key == "ring")
            in.ringRatio = Ranged(v, key, 0, 32);
        else if (key == "bend") {
            const auto n = Numbers(v, ':', 2, key);
            in.bendSemitones = n[0], in.bendTime = n[1];
        } else if (key == "vibrato") {
            const auto n = Numbers(v, ':', 2, key);
            in.vibratoCents = n[0], in.vibratoHz = n[1];
        } else if (key == "fm") {
            const auto n = Numbers(v, ':', 2, key);
            in.fmRatio = n[0], in.fmIndex = n[1];
        } else if (key == "echo") {
            const auto values = Split(v, ':');
            if (values.size() != 3) Fail("echo is TIME:FEEDBACK:MIX");
            in.echoTime = Duration(values[0], key);
            in.echoFeedback = Ranged(values[1], "echo feedback", 0, 0.9f);
            in.echoMix = Ranged(values[2], "echo mix", 0, 1);
            // Checked after the conversion, because the length of a beat depends on the tempo:
            // "5b" is 2.5 s at 120 and fails, but 1.25 s at 240 and passes.
            if (in.echoTime <= 0 || in.echoTime > 2) Fail("echo time must lie in 0..2 seconds");
        } else if (key == "vowel") {
            const auto values = Split(v, '>');
            if (values.size() > 2) Fail("vowel is V or V>V");
            in.vowelFrom = VowelOf(values[0]);
            in.vowelTo = values.size() == 2 ? VowelOf(values[1]) : in.vowelFrom;
        } else if (key == "formant") {
            in.formant = Ranged(v, key, 0.5f, 2);
        } else {
            return false;
        }
        return true;
    }

    Vowel VowelOf(std::string_view word) const {
        static constexpr std::pair<std::string_view, Vowel> kVowels[] = {
            {"a", Vowel::A}, {"e", Vowel::E}, {"i", Vowel::I}, {"o", Vowel::O}, {"u", Vowel::U}};
        for (const auto& [name, vowel] : kVowels)
            if (word == name) return vowel;
        Fail(fmt::format("unknown vowel '{}'", word));
    }

    // Returns -1 when there is none, for DefineInstrument(), which wants the name to be free;
    // InstrumentIndex() turns that into an error.
    int FindInstrument(std::string_view name) const {
        for (size_t i = 0; i < score.instruments.size(); ++i)
            if (score.instruments[i].name == name) return static_cast<int>(i);
        return -1;
    }

    int InstrumentIndex(std::string_view name) const {
        const int i = FindInstrument(name);
        if (i < 0) Fail(fmt::format("unknown instrument '{}'", name));
        return i;
    }

    void DefineInstrument(const std::vector<std::string_view>& w) {
        if (w.size() < 3) Fail("instrument NAME KIND settings...");
        // A track line opens with the instrument's name, so a keyword there would be read as a
        // statement and close the section.
        if (IsKeyword(w[1])) Fail(fmt::format("'{}' is a statement and can't name an instrument", w[1]));
        if (FindInstrument(w[1]) >= 0) Fail(fmt::format("instrument '{}' is defined twice", w[1]));
        engine::synth::Instrument in;
        in.name = std::string(w[1]);
        const KindName* kind = nullptr;
        for (const auto& k : kKinds)
            if (w[2] == k.name) kind = &k;
        if (!kind) Fail(fmt::format("unknown kind of instrument '{}'", w[2]));
        in.kind = kind->kind;
        // Set before the settings are read, so that an explicit note or tune replaces the drum's
        // own tuning.
        if (kind->defaultHz > 0) in.note = HzToPitch(kind->defaultHz);
        for (size_t i = 3; i < w.size(); ++i) {
            auto [key, value] = KeyValue(w[i]);
            if (value.empty()) Fail(fmt::format("expected a setting key=value, not '{}'", w[i]));
            if (!Setting(in, key, value)) Fail(fmt::format("unknown instrument setting '{}'", key));
        }
        // Added only once every setting has been read, so an instrument can't refer to itself half
        // built.
        score.instruments.push_back(std::move(in));
    }

    // --- effects ---------------------------------------------------------------------------------------------

    void Play(const std::vector<std::string_view>& w) {
        if (w.size() < 2) Fail("play INSTRUMENT at=SECONDS len=SECONDS ...");
        int instrument = InstrumentIndex(w[1]);
        // Overrides go to a copy, so the named instrument sounds unchanged in later lines.
        engine::synth::Instrument custom = score.instruments[instrument];
        bool customised = false;
        double at = 0, len = 0.1, step = 0.1;
        float velocity = kHitVelocity;
        std::vector<std::pair<float, float>> pitches;
        for (size_t i = 2; i < w.size(); ++i) {
            auto [key, value] = KeyValue(w[i]);
            if (value.empty()) Fail(fmt::format("expected a setting key=value, not '{}'", w[i]));
            if (key == "at")
                at = Ranged(value, key, 0, 600);
            else if (key == "len")
                len = Ranged(value, key, 0.001f, 600);
            else if (key == "step")
                step = Ranged(value, key, 0, 60);
            else if (key == "vel")
                velocity = Ranged(value, key, 0, 1);
            else if (key == "note") {
                const auto ends = Split(value, '>');
                if (ends.size() > 2) Fail("note is PITCH or PITCH>PITCH");
                // With a single pitch, front and back are the same piece: "C4" stays at 60
                // throughout, "C4>C5" glides from 60 to 72.
                pitches = {{Pitch(ends[0]), Pitch(ends.back())}};
            } else if (key == "notes") {
                // Replaces what an earlier note or notes on the line gave, as note does in turn;
                // the last one counts.
                pitches.clear();
                for (auto p : Split(value, ',')) pitches.push_back({Pitch(p), Pitch(p)});
            } else if (Setting(custom, key, value)) {
                customised = true;
            } else {
                Fail(fmt::format("unknown setting '{}'", key));
            }
        }
        // The copy becomes an instrument of its own only if something was changed; the line number
        // in its name tells apart the variants made by different play lines.
        if (customised) {
            custom.name = fmt::format("{}@{}", w[1], lineNumber);
            score.instruments.push_back(std::move(custom));
            instrument = static_cast<int>(score.instruments.size()) - 1;
        }
        // Has to follow the step above, so that a tune given on this line is used as the pitch.
        // The note key never reaches Setting() here, as it is caught earlier as the pitch to play.
        if (pitches.empty()) pitches = {{score.instruments[instrument].note, score.instruments[instrument].note}};
        // Each pitch starts one step after the previous: at=1 step=0.1 with three notes gives 1.0,
        // 1.1 and 1.2 s. A step of 0 sounds them together as a chord.
        for (size_t i = 0; i < pitches.size(); ++i) {
            score.notes.push_back(
                {instrument, at + step * static_cast<double>(i), len, pitches[i].first, pitches[i].second, velocity});
        }
    }

    // --- music -----------------------------------------------------------------------------------------------

    std::vector<float> Chord(std::string_view word, const engine::synth::Instrument& in) const {
        // Drops the brackets; the caller has made sure there is something between them.
        const std::string_view body = word.substr(1, word.size() - 2);
        const auto slash = body.find('/');
        const std::string_view name = body.substr(0, slash);
        if (name.empty() || name[0] < 'A' || name[0] > 'G') Fail(fmt::format("'{}' is not a chord", word));
        size_t rootLength = 1;
        while (rootLength < name.size() && (name[rootLength] == '#' || name[rootLength] == 'b')) ++rootLength;
        // A flat sign and the quality can't be confused: no quality starts with 'b'.
        const int root = static_cast<int>(*TryPitch(std::string(name.substr(0, rootLength)) + "0")) % 12;
        const std::string_view quality = name.substr(rootLength);
        const ChordQuality* found = nullptr;
        for (const auto& c : kChords)
            if (quality == c.name) found = &c;
        if (!found) Fail(fmt::format("unknown chord quality '{}' in '{}'", quality, word));
        // For octave 4 this is 60 - 5 = 55, and all chord notes are placed in the twelve semitones
        // from there. Successive chords so stay in one register instead of jumping with their
        // roots.
        const int low = 12 * (in.octave + 1) - 5;  // G below C of the octave
        std::vector<float> pitches;
        auto place = [&](int pitchClass, int floor) {
            // Finds the lowest pitch of the class at or above the floor. With floor 55, C gives
            // 60, E gives 64 and G gives 55. The added 12 is needed because % keeps the minus
            // sign: -55 % 12 is -7, which becomes 5.
            const int p = floor + ((pitchClass - floor) % 12 + 12) % 12;
            for (float q : pitches)
                if (static_cast<int>(q) == p) return;
            pitches.push_back(static_cast<float>(p));
        };
        for (int interval : found->intervals) place((root + interval) % 12, low);
        if (slash != std::string_view::npos) {
            const auto bass = TryPitch(std::string(body.substr(slash + 1)) + "0");
            if (!bass) Fail(fmt::format("'{}' has no bass note after '/'", word));
            // The bass gets the octave below the chord's range, so it is always the lowest note
            // and never dropped as a duplicate: [C/E] in octave 4 adds 52 under 55, 60 and 64.
            place(static_cast<int>(*bass) % 12, low - 12);
        }
        return pitches;
    }

    // Appends what one word stands for to the track: nothing for a bar line, several steps for a
    // riff or a row, a single step for a note or chord.
    void AppendSteps(Track& track, std::string_view word, int depth) {
        const auto& in = score.instruments[track.instrument];
        if (word == "|") {
            // Counts from the start of the track, including earlier lines of the same instrument
            // and steps that came from riffs. It only checks and adds no step, so bar lines are
            // optional.
            if (track.steps.size() % stepsPerBar != 0)
                Fail(fmt::format("a bar of '{}' has {} steps, not {}", in.name, track.steps.size() % stepsPerBar,
                                 stepsPerBar));
            return;
        }
        if (word[0] == '@') {
            auto riff = riffs.find(std::string(word.substr(1)));
            if (riff == riffs.end()) Fail(fmt::format("unknown riff '{}'", word.substr(1)));
            if (depth >= kMaxRiffDepth) Fail(fmt::format("riff '{}' uses itself", word.substr(1)));
            // The riff's words are read as if written here, so its own bar lines are checked
            // against this track's position.
            for (const auto& w : riff->second) AppendSteps(track, w, depth + 1);
            return;
        }
        // A word made up of these signs alone is a row with one step per character: "x--." is a
        // hit held for three steps, then a rest. Notes start with A to G, so the two can't be
        // confused.
        if (word.find_first_not_of(".-xXo") == std::string_view::npos) {
            for (char c : word) {
                Step s;
                if (c == '-') s.type = Step::Type::Hold;
                if (c == 'x' || c == 'X' || c == 'o') s.type = Step::Type::Hit;
                if (c == 'X') s.velocity = kAccentVelocity;
                if (c == 'o') s.velocity = kSoftVelocity;
                track.steps.push_back(s);
            }
            return;
        }
        Step s;
        s.type = Step::Type::Hit;
        if (word[0] == '^' || word[0] == '_') {
            s.velocity = word[0] == '^' ? kAccentVelocity : kSoftVelocity;
            word.remove_prefix(1);
        }
        if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
            s.pitches = Chord(word, in);
        } else {
            // A plus sounds several notes in the same step, as in C4+E4+G4.
            for (auto p : Split(word, '+')) {
                auto pitch = TryPitch(p);
                if (!pitch) Fail(fmt::format("'{}' is not a step (., -, x, a note, a [chord], @riff or |)", word));
                s.pitches.push_back(*pitch);
            }
        }
        track.steps.push_back(std::move(s));
    }

    void TrackLine(const std::vector<std::string_view>& w) {
        const int instrument = InstrumentIndex(w[0]);
        Track* track = nullptr;
        // Further lines for the same instrument carry on its track, so a long part can be spread
        // over several lines; two lines never play in parallel.
        for (auto& t : section->tracks)
            if (t.instrument == instrument) track = &t;
        if (!track) {
            section->tracks.push_back({instrument, {}});
            track = &section->tracks.back();
        }
        for (size_t i = 1; i < w.size(); ++i) AppendSteps(*track, w[i], 0);
    }

    // Checks the open section and files it under its name; does nothing when none is open, so it
    // can be called before every statement.
    void CloseSection() {
        if (!section) return;
        const int saved = lineNumber;
        // Errors below concern the whole section, so they are reported at its heading and not at
        // the line that happened to end it.
        lineNumber = section->line;
        // The longest track sets the length and shorter ones repeat beneath it. In a section of 48
        // steps a track of 16 fits three times, while one of 32 is refused.
        for (const auto& t : section->tracks)
            section->length = std::max(section->length, static_cast<int>(t.steps.size()));
        if (section->length == 0) Fail(fmt::format("section '{}' has no steps", sectionName));
        for (const auto& t : section->tracks) {
            const int n = static_cast<int>(t.steps.size());
            const auto& name = score.instruments[t.instrument].name;
            if (n % stepsPerBar != 0)
                Fail(fmt::format("track '{}' of section '{}' doesn't end on a bar line ({} steps)", name, sectionName,
                                 n));
            if (section->length % n != 0)
                Fail(fmt::format("track '{}' of section '{}' ({} bars) doesn't repeat evenly over {} bars", name,
                                 sectionName, n / stepsPerBar, section->length / stepsPerBar));
        }
        lineNumber = saved;
        sections[sectionName] = std::move(*section);
        section.reset();
    }

    // Repeats are written out, so "A*2 B" is stored as A, A, B. Several song lines add to each
    // other.
    void Song(const std::vector<std::string_view>& w) {
        if (w.size() < 2) Fail("song SECTION[*N]...");
        for (size_t i = 1; i < w.size(); ++i) {
            const auto star = w[i].find('*');
            const std::string name(w[i].substr(0, star));
            const int repeats =
                star == std::string_view::npos ? 1 : static_cast<int>(Ranged(w[i].substr(star + 1), "repeats", 1, 64));
            if (!sections.count(name)) Fail(fmt::format("unknown section '{}'", name));
            for (int r = 0; r < repeats; ++r) song.push_back(name);
        }
    }

    // A step is a quarter of a beat, 0.125 s at tempo 120. Swing delays the odd steps by a share
    // of a step: at 0.5, step 1 falls on 0.1875 s and step 2 still on 0.25 s. Tempo and swing are
    // read when the song is emitted, so the last swing statement holds for all of it.
    double StepTime(int step) const {
        const double stepSeconds = 60.0 / tempo / 4.0;
        return step * stepSeconds + (step % 2 == 1 ? swing * stepSeconds : 0.0);
    }

    void EmitSong() {
        // Counted in steps over the whole song, not in seconds, so that StepTime() gives every
        // section its place without adding up rounded times.
        int offset = 0;
        for (const auto& name : song) {
            const Section& p = sections.at(name);
            for (const auto& track : p.tracks) {
                const int n = static_cast<int>(track.steps.size());
                for (int s = 0; s < p.length; ++s) {
                    // The modulo makes a short track start again until the section is full.
                    const Step& step = track.steps[s % n];
                    if (step.type != Step::Type::Hit) continue;
                    // Holds are followed across the point where the track repeats, so one at its
                    // start lengthens the last hit of the round before. They stop at the section's
                    // end; a note is never held into the next section.
                    int held = 1;
                    while (s + held < p.length && track.steps[(s + held) % n].type == Step::Type::Hold) ++held;
                    const double start = StepTime(offset + s);
                    // The difference of two step times, so swing shapes the lengths too: at tempo
                    // 120 and swing 0.5, a one-step note lasts 0.1875 s on an even step and 0.0625
                    // s on an odd one.
                    const double gate = StepTime(offset + s + held) - start;
                    const auto& in = score.instruments[track.instrument];
                    if (step.pitches.empty()) {
                        score.notes.push_back({track.instrument, start, gate, in.note, in.note, step.velocity});
                        continue;
                    }
                    for (float pitch : step.pitches)
                        score.notes.push_back({track.instrument, start, gate, pitch, pitch, step.velocity});
                }
            }
            offset += p.length;
        }
        // The time at which the step after the song would start; 0 when there is no song.
        score.loopLength = StepTime(offset);
    }

    void Finish() {
        lineNumber = 0;
        if (score.loop && song.empty()) Fail("a loop needs a song");
        // Must come before the check for an empty score, as a piece of music may have no notes
        // until now. Song notes are added behind those of play lines and track by track, so the
        // list is not in order of time.
        EmitSong();
        if (score.notes.empty()) Fail("the score plays nothing");
    }

    // --- statements ------------------------------------------------------------------------------------------

    void Statement(const std::vector<std::string_view>& w) {
        // Blank and comment lines end here, before CloseSection(), so they may stand inside a
        // section.
        if (w.empty()) return;
        const std::string_view head = w[0];
        if (section && !IsKeyword(head)) return TrackLine(w);
        // Has to run before the branches: it moves the open section into sections, where the
        // tempo, steps, section and song statements look for it.
        CloseSection();
        auto expectArgs = [&](size_t n) {
            if (w.size() != n + 1) Fail(fmt::format("{} takes {} value{}", head, n, n == 1 ? "" : "s"));
        };
        if (head == "level") {
            expectArgs(1);
            score.levelDb = Ranged(w[1], head, -60, 0);
        } else if (head == "tempo") {
            expectArgs(1);
            if (!song.empty() || !sections.empty()) Fail("tempo comes before the sections");
            tempo = Ranged(w[1], head, 20, 400);
        } else if (head == "steps") {
            expectArgs(1);
            // Closed sections were checked against the old bar length, and EmitSong() relies on
            // them as they are.
            if (!sections.empty()) Fail("steps comes before the sections");
            stepsPerBar = static_cast<int>(Ranged(w[1], head, 1, 64));
        } else if (head == "swing") {
            expectArgs(1);
            swing = Ranged(w[1], head, 0, 0.5f);
        } else if (head == "loop") {
            expectArgs(0);
            score.loop = true;
        } else if (head == "reverb") {
            for (size_t i = 1; i < w.size(); ++i) {
                auto [key, value] = KeyValue(w[i]);
                if (key == "size")
                    score.reverb.size = Ranged(value, key, 0, 1);
                else if (key == "mix")
                    score.reverb.mix = Ranged(value, key, 0, 1);
                else if (key == "damp")
                    score.reverb.damp = Ranged(value, key, 0, 1);
                else
                    Fail(fmt::format("unknown reverb setting '{}'", w[i]));
            }
        } else if (head == "instrument") {
            DefineInstrument(w);
        } else if (head == "play") {
            Play(w);
        } else if (head == "riff") {
            if (w.size() < 3) Fail("riff NAME steps...");
            // A riff defined again replaces the earlier one for later lines only; tracks already
            // read have their steps expanded.
            riffs[std::string(w[1])] = {w.begin() + 2, w.end()};
        } else if (head == "section") {
            expectArgs(1);
            // CloseSection() has already used the previous name at this point, so it can be
            // overwritten.
            sectionName = std::string(w[1]);
            if (sections.count(sectionName)) Fail(fmt::format("section '{}' is defined twice", sectionName));
            section = Section{lineNumber, {}, 0};
        } else if (head == "song") {
            Song(w);
        } else {
            Fail(fmt::format("unknown statement '{}'", head));
        }
    }

    std::string_view text;
    const std::string& file;
    int lineNumber = 0;
    Score score;
    double tempo = kDefaultTempo;
    int stepsPerBar = kDefaultStepsPerBar;
    float swing = 0;
    // The words are unparsed views into text, so a mistake in a riff shows up where the riff is
    // used.
    std::map<std::string, std::vector<std::string_view>> riffs;
    std::map<std::string, Section> sections;
    // Has a value from a section statement until the next keyword; this is what makes Statement()
    // read other lines as tracks.
    std::optional<Section> section;
    std::string sectionName;
    std::vector<std::string> song;
};

}  // namespace

// Each call gets a fresh parser, so no instruments, riffs or tempo carry over from one score to
// the next.
Score ParseScore(std::string_view text, const std::string& file) { return Parser(text, file).Run(); }

}  // namespace engine::synth
