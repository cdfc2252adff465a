#include "tools/sounds/SoundRecipes.h"

#include <array>
#include <cmath>

namespace vantrek::tools {

namespace {

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void Coin(SoundBuffer& b) {
    b.AddTone({0, 0.07, Note(14), Note(14), Wave::square, 0.35, 0.002, 0.01});
    b.AddTone({0.06, 0.22, Note(19), Note(19), Wave::square, 0.35, 0.002, 0.18});
}

void Jump(SoundBuffer& b) {
    b.AddTone({0, 0.25, 220, 660, Wave::triangle, 0.7, 0.005, 0.12});
}

void Roll(SoundBuffer& b) {
    b.AddTone({0, 0.3, 330, 110, Wave::triangle, 0.6, 0.005, 0.15});
    b.AddNoise(0, 0.3, 0.4, 1200, 300);
}

void Swipe(SoundBuffer& b) {
    b.AddNoise(0, 0.18, 0.9, 600, 5000);
}

void Crash(SoundBuffer& b) {
    b.AddNoise(0, 0.7, 1.2, 3000, 120);
    b.AddTone({0, 0.5, 120, 40, Wave::sine, 0.9, 0.002, 0.4});
}

void PowerUp(SoundBuffer& b) {
    const std::array<int, 6> steps{0, 4, 7, 12, 16, 19};
    for (size_t i = 0; i < steps.size(); ++i)
        b.AddTone({0.06 * static_cast<double>(i), 0.12, Note(steps[i]), Note(steps[i]), Wave::square, 0.3,
                   0.003, 0.06});
}

void Button(SoundBuffer& b) {
    b.AddTone({0, 0.06, 1200, 900, Wave::sine, 0.6, 0.001, 0.04});
}

void BoxOpen(SoundBuffer& b) {
    b.AddNoise(0, 0.15, 0.5, 2000, 800);
    const std::array<int, 4> chord{3, 7, 10, 15};
    for (size_t i = 0; i < chord.size(); ++i)
        b.AddTone({0.12 + 0.05 * static_cast<double>(i), 0.6, Note(chord[i]), Note(chord[i]), Wave::triangle,
                   0.3, 0.01, 0.4});
}

// Two low notes a fifth apart, the way a heavy vehicle warns of itself.
void Horn(SoundBuffer& b) {
    b.AddTone({0, 0.9, Note(-21), Note(-21), Wave::square, 0.35, 0.02, 0.15});
    b.AddTone({0, 0.9, Note(-14), Note(-14), Wave::square, 0.3, 0.02, 0.15});
}

// The chaser close behind: a police whistle's trill, two pitches a tone apart in quick turns.
void Whistle(SoundBuffer& b) {
    constexpr double step = 0.035;
    for (int i = 0; i < 16; ++i) {
        const double pitch = i % 2 == 0 ? 2700 : 3000;
        b.AddTone({step * i, step * 1.2, pitch, pitch, Wave::sine, 0.45, 0.003, 0.01});
    }
}

// The chaser dropping back: a siren's wail, high and low turns that sink as it falls behind.
void Siren(SoundBuffer& b) {
    constexpr double turn = 0.3;
    for (int i = 0; i < 4; ++i) {
        const double fade = 1 - 0.2 * i;
        const double high = 960 - 40 * i, low = 700 - 40 * i;
        b.AddTone({turn * i, turn, i % 2 == 0 ? low : high, i % 2 == 0 ? high : low, Wave::saw, 0.3 * fade,
                   0.02, 0.05});
    }
}

// Eight bars at 128 beats a minute; every note ends inside its bar, so the file loops seamlessly.
void Music(SoundBuffer& b) {
    constexpr double beat = 60.0 / 128.0;
    constexpr int bars = 8;
    b.Reserve(bars * 4 * beat);
    const std::array<int, 4> roots{-9, -4, -7, -2};  // C, F, D, G below A4
    const std::array<int, 16> melody{3, 7, 10, 7, 8, 12, 15, 12, 5, 8, 12, 8, 10, 14, 17, 14};
    for (int bar = 0; bar < bars; ++bar) {
        double barStart = bar * 4 * beat;
        int root = roots[static_cast<size_t>(bar % 4)];
        for (int q = 0; q < 4; ++q) {
            double t = barStart + q * beat;
            b.AddTone({t, beat * 0.9, Note(root - 12), Note(root - 12), Wave::triangle, 0.45, 0.01, 0.1});
            b.AddNoise(t, 0.05, 0.25, 6000, 3000);
        }
        for (int e = 0; e < 8; ++e) {
            int step = melody[static_cast<size_t>((bar % 2) * 8 + e)] + (root + 9);
            b.AddTone({barStart + e * beat / 2, beat * 0.45, Note(step), Note(step), Wave::square, 0.12,
                       0.005, 0.08});
        }
    }
}

}  // namespace

std::vector<SoundRecipe> GameSounds() {
    return {{"coin", Coin},   {"jump", Jump},       {"roll", Roll},       {"swipe", Swipe},
            {"crash", Crash}, {"powerup", PowerUp}, {"button", Button},   {"boxopen", BoxOpen},
            {"music", Music}, {"horn", Horn},       {"whistle", Whistle}, {"siren", Siren}};
}

}  // namespace vantrek::tools
