#include "tools/sounds/MusicRecipes.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "tools/sounds/Instruments.h"

namespace vantrek::tools {

namespace {

// Four bars of a piece. Patterns are written one character a step: a melody and a bass line in
// eighths, the drums in sixteenths. '.' is a rest, '-' holds the note before.
struct Section {
    std::array<int, 4> chords;  // the scale degree (1-7) each bar's chord stands on
    // Four bars of scale degrees: '1'-'7' in the melody's octave, '8' and '9' the octave above.
    std::string melody;
    std::string bass;   // one bar, repeated: 'R' the chord's root, 'F' its fifth, 'O' the octave above
    std::string drums;  // one bar, repeated: 'K' kick, 'S' snare, 'h' hat, 'o' open hat, 'x' kick and hat
};

struct Piece {
    std::string name;
    double tempo;              // beats a minute, four to a bar
    int key;                   // the tonic of the melody, semitones from A4
    std::array<int, 7> scale;  // semitones of each degree above the tonic
    std::string form;          // the sections in order, one letter each
    std::map<char, Section> sections;
    Instrument lead;
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};

constexpr double kLeadVolume = 0.2, kBassVolume = 0.28, kPadVolume = 0.05, kKickVolume = 0.55;

// The music playing in the menu: calm, a slow bell over a soft pad.
Piece Menu() {
    return {"music_menu",
            100,
            -7,
            kDorian,
            "IAABABA",
            {{'I',
              {{1, 4, 1, 4},
               "........"
               "........"
               "........"
               "....5-6-",
               "R-------",
               "K.......h......."}},
             {'A',
              {{1, 4, 1, 4},
               "8---7-5-"
               "6---4---"
               "5-3-1-3-"
               "4---6---",
               "R---F---",
               "K.......h...h..."}},
             {'B',
              {{6, 7, 3, 5},
               "3-5-8---"
               "2-4-7---"
               "5-3-5-8-"
               "7---5---",
               "R---O---",
               "K...S...h...h..."}}},
            Bell};
}

// Downtown: driving minor chords, a plucked lead, a busy kit.
Piece City() {
    return {"music_city",
            120,
            -9,
            kMinor,
            "IAABAABA",
            {{'I',
              {{1, 6, 3, 7},
               "........"
               "........"
               "........"
               "....5-7-",
               "R.RFR.RO",
               "K.h.K.h.K.h.K.h."}},
             {'A',
              {{1, 6, 3, 7},
               "5.3.5.8."
               "8-6-3-6-"
               "5.3.5.7."
               "7-5-2---",
               "R.RFR.RO",
               "K.h.S.h.K.hKS.hh"}},
             {'B',
              {{4, 5, 6, 7},
               "4.6.8.6."
               "7-5-2-5-"
               "6.8.9.8."
               "7---5---",
               "R.R.F.O.",
               "x.h.S.hox.hxS.ho"}}},
            Pluck};
}

// The harbour: an easy sway in a major key, bells like a buoy's.
Piece Harbour() {
    return {"music_harbour",
            96,
            -4,
            kMajor,
            "IABABAB",
            {{'I',
              {{1, 5, 6, 4},
               "........"
               "........"
               "........"
               "....5-6-",
               "R---F---",
               "K...h.h.....h..."}},
             {'A',
              {{1, 5, 6, 4},
               "3-2-1---"
               "2-1-7---"
               "6-5-3---"
               "4-3-2---",
               "R---F---",
               "K...h.h.S...h..."}},
             {'B',
              {{4, 1, 2, 5},
               "6.5.4.6."
               "5-3-1---"
               "2.3.4.6."
               "5-------",
               "R-F-O-F-",
               "K..hh.h.S..oh..."}}},
            Bell};
}

// The park: bright and playful, a flute skipping over a bouncing bass.
Piece Park() {
    return {"music_park",
            112,
            -2,
            kMajor,
            "IAABAABB",
            {{'I',
              {{1, 4, 5, 1},
               "........"
               "........"
               "........"
               "....5-7-",
               "R.F.R.F.",
               "K.hhK.h.K.hhK.h."}},
             {'A',
              {{1, 4, 5, 1},
               "1.3.5.3."
               "4.6.8.6."
               "5.7.9.7."
               "8-5-3-1-",
               "R.F.O.F.",
               "K.hhS.h.KKhhS.h."}},
             {'B',
              {{6, 4, 1, 5},
               "6.5.6.8."
               "6-4-1---"
               "3.5.8.5."
               "7-6-5---",
               "R.RFO.F.",
               "K.hhS.hoK.hhS.ho"}}},
            Flute};
}

// Semitones above the piece's tonic of a scale degree counted from 1, over as many octaves as needed.
int Degree(const Piece& piece, int degree) {
    const int index = degree - 1;
    return piece.scale[static_cast<size_t>(index % 7)] + 12 * (index / 7);
}

// Calls `play(symbol, step, steps held)` for each note of a pattern (not its rests and holds).
template <typename Play>
void ForEachNote(const std::string& pattern, Play play) {
    for (size_t step = 0; step < pattern.size(); ++step) {
        if (pattern[step] == '.' || pattern[step] == '-') continue;
        size_t held = 1;
        while (step + held < pattern.size() && pattern[step + held] == '-')
            ++held;
        play(pattern[step], static_cast<int>(step), static_cast<int>(held));
    }
}

class Performance {
  public:
    Performance(const Piece& piece, SoundBuffer& out)
        : piece_(piece),
          out_(out),
          bar_(240.0 / piece.tempo),
          end_(bar_ * 4 * static_cast<double>(piece.form.size())) {}

    void Play() {
        for (size_t s = 0; s < piece_.form.size(); ++s) {
            const Section& section = piece_.sections.at(piece_.form[s]);
            for (size_t b = 0; b < 4; ++b)
                PlayBar(section, b, bar_ * static_cast<double>(s * 4 + b));
        }
        out_.SetLength(end_);
    }

  private:
    void PlayBar(const Section& section, size_t bar, double start) {
        const int chord = section.chords[bar];
        const double eighth = bar_ / 8, sixteenth = bar_ / 16;
        for (int third = 0; third < 3; ++third)
            Pad(out_, {start, bar_ * 0.98, Note(piece_.key + Degree(piece_, chord + 2 * third)), kPadVolume});
        ForEachNote(section.melody.substr(bar * 8, 8), [&](char symbol, int step, int held) {
            const double hz = Note(piece_.key + 12 + Degree(piece_, symbol - '0'));
            Sound(piece_.lead, {start + step * eighth, held * eighth * 0.92, hz, kLeadVolume});
        });
        ForEachNote(section.bass, [&](char symbol, int step, int held) {
            const int root = piece_.key - 24 + Degree(piece_, chord);
            const int note = symbol == 'F'   ? piece_.key - 24 + Degree(piece_, chord + 4)
                             : symbol == 'O' ? root + 12
                                             : root;
            Sound(RoundBass, {start + step * eighth, held * eighth * 0.9, Note(note), kBassVolume});
        });
        ForEachNote(section.drums, [&](char symbol, int step, int) {
            const double at = start + step * sixteenth;
            if (symbol == 'K' || symbol == 'x') Sound(Kick, {at, 0.2, 0, kKickVolume});
            if (symbol == 'S') Sound(Snare, {at, 0.16, 0, 0.35});
            if (symbol == 'h' || symbol == 'x') Sound(Hat, {at, 0.04, 0, 0.12});
            if (symbol == 'o') Sound(OpenHat, {at, 0.2, 0, 0.1});
        });
    }

    // A sound that would ring past the loop point is cut short there, still ending in silence.
    void Sound(Instrument instrument, Hit hit) {
        hit.length = std::min(hit.length, end_ - hit.start);
        instrument(out_, hit);
    }

    const Piece& piece_;
    SoundBuffer& out_;
    double bar_;
    double end_;
};

SoundRecipe Recipe(Piece piece) {
    std::string name = piece.name;
    return {std::move(name), kMusicRate, SoundBuffer::kNoiseSeed,
            [piece = std::move(piece)](SoundBuffer& b) { Performance(piece, b).Play(); },
            WavEncoding::imaAdpcm};
}

}  // namespace

std::vector<SoundRecipe> GameMusic() {
    return {Recipe(Menu()), Recipe(City()), Recipe(Harbour()), Recipe(Park())};
}

}  // namespace vantrek::tools
