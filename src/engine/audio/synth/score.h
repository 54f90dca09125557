#pragma once
/// Sound scores: the text that every effect and every piece of music is written in, synthesised into PCM when the
/// sound is loaded. One statement a line; a word that starts with `#` begins a comment; words are separated by
/// spaces; settings are
/// `key=value`. Times are seconds, levels 0..1 unless said otherwise.
///
/// An effect names its instruments and plays notes at given times. It renders in mono, once, and ends when the
/// last note, echo and reverb have died away:
///
///     level -4                                    # peak of the finished sound in dB below full scale
///     instrument ding sine fm=3.5:1.8 fmdecay=0.08 attack=0.001 decay=0.3 sustain=0 release=0.05
///     play ding at=0    note=B5 len=0.05
///     play ding at=0.06 note=E6 len=0.2 vel=0.9
///     play ding at=0.1  notes=E6,G#6,B6 step=0.04 len=0.1      # one after another
///     play ding at=0    note=C4>C6 len=0.3 lowpass=800>6000      # sweeps; settings override the instrument's
///
/// Music is written in bars of steps (sixteenths) on a tempo, arranged in sections that a song strings together. With
/// `loop` it renders in stereo and its end joins its start without a seam:
///
///     tempo 120                                   # beats a minute; a step is a quarter of a beat
///     steps 16                                    # steps a bar (12 for three beats)
///     swing 0.15                                  # every second step comes this fraction of a step late
///     loop
///     reverb size=0.5 mix=0.25 damp=0.4           # one shared room; instruments reach it with send=
///     instrument kick  kick
///     instrument bass  saw lowpass=700 q=1.2 decay=0.2 sustain=0.5 gain=0.7
///     instrument pad   saw unison=3 detune=14 octave=4 attack=0.2 release=0.5 send=0.5 pan=-0.3
///     riff beat x... x... x..o x...               # a named run of steps, used as @beat
///     section verse
///       kick | @beat | @beat |                    # a track: an instrument, then steps
///       bass | A1 - . A1 . . A2 . . . G1 - . . E1 . | A1 ... |
///       pad  | [Am] --------------- | [F/A] --------------- |
///     song verse*2 chorus verse
///
/// Steps in a track:
///   `.` rest, `-` hold the note before one step longer; runs such as `...` or `---` count one step a character.
///   `x` hit (drums, or the instrument's `note=` on others), `X` accented hit, `o` soft hit; runs such as `x..o`.
///   `C4` `F#3` `Bb5` a note; `^C4` accented, `_C4` soft. `C4+E4+G4` notes together.
///   `[Am]` `[Cmaj7]` `[G/B]` a chord, voiced close within the octave from G below C of the instrument's `octave=`
///   so that chords move smoothly; a bass note after `/` sounds an octave lower. Qualities: (major) m 7 maj7 m7 6 m6
///   9 add9 madd9 sus2 sus4 dim aug.
///   `@name` the steps of a riff. `|` marks a bar line; the steps before it must fill whole bars.
/// A section lasts as long as its longest track; shorter tracks repeat, and must fit it a whole number of times.
///
/// Statements:
///   level DB            peak of the finished sound, dB below full scale (default -3); the whole sound is scaled to it
///   tempo BPM, steps N, swing F, loop, song SECTION[*N]...
///   reverb size= mix= damp=
///   instrument NAME KIND settings...   KIND: sine square saw triangle pulse noise | kick snare hat clap tom
///   play NAME at= len= note= notes= step= vel= settings...
///   riff NAME steps...
///   section NAME, then track lines: INSTRUMENT steps...   (a second line for the same instrument continues it)
///
/// Instrument settings:
///   attack decay sustain release   the envelope (drums: decay is the length of the hit)
///   gain pan send                  level, place in stereo (-1 left .. 1 right), share sent to the reverb
///   note=PITCH                     what `x` plays on a tonal instrument; a drum's tuning (also tune=HZ)
///   pw=F                           pulse width 0.05..0.95
///   unison=N detune=CENTS          N oscillators spread over the detune, for thick pads and leads
///   octave=N                       where chords are voiced
///   lowpass=HZ[>HZ] highpass=HZ[>HZ] q=Q sweep=SECONDS
///                                  two-pole filters; with `>` the cutoff glides over `sweep` (default: the note)
///   bend=SEMITONES:SECONDS         start that far from the note and glide onto it
///   vibrato=CENTS:HZ
///   fm=RATIO:INDEX fmdecay=SECONDS a sine modulator at RATIO times the note bends the phase (bells, electric
///                                  pianos); the index dies away over fmdecay (0: it stays)
///   ring=RATIO                     ring modulation by a sine at RATIO times the note
///   echo=TIME:FEEDBACK:MIX         a delay after the instrument; TIME in seconds, or beats with a `b` (0.75b)
///   tone=F                         drums: brightness 0..1 (snare: share of noise)
///   vowel=V[>V] formant=F          sing the tone through the vowel a, e, i, o or u (gliding to the second
///                                  over the sweep), its resonances scaled by F: voices and choirs
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/dsp.h"

namespace engine::synth {

enum class Kind { Sine, Square, Saw, Triangle, Pulse, Noise, Kick, Snare, Hat, Clap, Tom };

/// The sung vowels of `vowel=`: each a set of throat resonances (formants).
enum class Vowel { None, A, E, I, O, U };

inline bool IsDrum(Kind k) { return k >= Kind::Kick; }

/// A range that a setting can sweep over: `from` at the start, `to` at the end (equal when it stays).
struct Sweep {
    float from = 0, to = 0;
    bool Active() const { return from > 0; }
};

/// Everything that shapes a note: the result of an `instrument` statement (and a `play` line's overrides).
struct Instrument {
    std::string name;
    Kind kind = Kind::Sine;
    Adsr envelope;
    float gain = 1, pan = 0, send = 0;
    float note = 69;  ///< Pitch of `x` steps; a drum's tuning.
    float pulseWidth = 0.5f;
    int unison = 1;
    float detune = 0;  ///< Cents across all unison voices.
    int octave = 4;
    Sweep lowPass, highPass;
    float q = 0.707f;
    float sweepTime = 0;  ///< 0: filter sweeps last the note.
    float bendSemitones = 0, bendTime = 0;
    float vibratoCents = 0, vibratoHz = 0;
    float fmRatio = 0, fmIndex = 0, fmDecay = 0;
    float ringRatio = 0;
    float echoTime = 0, echoFeedback = 0, echoMix = 0;
    float tone = 0.5f;
    /// Vowels the tone is sung through, from `vowelFrom` to `vowelTo` over the filter sweep; Vowel::None for
    /// none. `formant` scales the vowels' resonances: above 1 a smaller throat (a woman's or a child's voice).
    Vowel vowelFrom = Vowel::None, vowelTo = Vowel::None;
    float formant = 1;
    bool drumDecaySet = false;  ///< `decay=` was given, so a drum uses it as its length.
};

/// One note to render: which instrument, when, for how long and at what pitch (semitones; a sweep when they
/// differ).
struct NoteEvent {
    int instrument = 0;
    double start = 0;  ///< Seconds.
    double gate = 0;   ///< Seconds the note is held.
    float pitchFrom = 69, pitchTo = 69;
    float velocity = 0.8f;
};

struct Reverb {
    float size = 0.5f, mix = 0, damp = 0.4f;
};

/// A parsed score: instruments and a flat list of timed notes.
struct Score {
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> notes;
    Reverb reverb;
    float levelDb = -3;
    bool loop = false;      ///< Music: stereo, and the end joins the start.
    double loopLength = 0;  ///< Seconds of one pass of the song (loop only).
};

/// Parses a score; throws LoadError "FILE:LINE: what is wrong" on the first bad line.
Score ParseScore(std::string_view text, const std::string& file);

}  // namespace engine::synth
