#include "tools/sounds/SoundRecipes.h"

#include <array>
#include <cmath>

#include "tools/sounds/MusicRecipes.h"

namespace vantrek::tools {

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

namespace {

// An effect made in several takes; `take` counts from 0.
using TakeRecipe = void (*)(SoundBuffer&, int take);

// Two bright notes; the takes climb by a fourth, a fifth and a sixth.
void Coin(SoundBuffer& b, int take) {
    const std::array<int, 3> leap{5, 7, 9};
    const int top = 14 + leap[static_cast<size_t>(take)];
    b.AddTone({0, 0.07, Note(14), Note(14), Wave::square, 0.35, 0.002, 0.01});
    b.AddTone({0.06, 0.22, Note(top), Note(top), Wave::square, 0.35, 0.002, 0.18});
    b.AddTone({0.06, 0.22, Note(top + 12), Note(top + 12), Wave::sine, 0.12, 0.002, 0.18});
}

void Jump(SoundBuffer& b, int take) {
    const double top = 620 + 40 * take;
    b.AddTone({0, 0.25, 220.0 + 10.0 * take, top, Wave::triangle, 0.7, 0.005, 0.12});
    b.AddNoise(0, 0.12, 0.25, 900, 3000 + 500 * take);
}

void Roll(SoundBuffer& b, int take) {
    b.AddTone({0, 0.3, 330.0 - 20.0 * take, 110, Wave::triangle, 0.6, 0.005, 0.15});
    b.AddNoise(0, 0.3, 0.4, 1200 + 200 * take, 300);
}

void Swipe(SoundBuffer& b, int take) {
    b.AddNoise(0, 0.16 + 0.02 * take, 0.9, 500 + 150 * take, 4500 + 700 * take);
}

void Crash(SoundBuffer& b, int take) {
    b.AddNoise(0, 0.7, 1.2, 3000 - 400 * take, 120);
    b.AddTone({0, 0.5, 120.0 - 10.0 * take, 40, Wave::sine, 0.9, 0.002, 0.4});
    // A rattle of loose parts after the hit, later in each take.
    b.AddNoise(0.12 + 0.05 * take, 0.25, 0.3, 5000, 2000, 0.9);
}

void Button(SoundBuffer& b, int take) {
    b.AddTone({0, 0.06, 1200.0 + 80.0 * take, 900.0 + 60.0 * take, Wave::sine, 0.6, 0.001, 0.04});
}

void PowerUp(SoundBuffer& b) {
    const std::array<int, 6> steps{0, 4, 7, 12, 16, 19};
    for (size_t i = 0; i < steps.size(); ++i)
        b.AddTone({0.06 * static_cast<double>(i), 0.12, Note(steps[i]), Note(steps[i]), Wave::square, 0.3,
                   0.003, 0.06});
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

SoundRecipe Effect(std::string name, void (*build)(SoundBuffer&)) {
    return {std::move(name), SoundBuffer::kEffectRate, SoundBuffer::kNoiseSeed, build};
}

// The takes of an effect, each with its own noise, so no two sound alike.
void AddTakes(std::vector<SoundRecipe>& out, const std::string& name, int takes, TakeRecipe recipe) {
    for (int take = 0; take < takes; ++take)
        out.push_back({name + "_" + std::to_string(take + 1), SoundBuffer::kEffectRate,
                       SoundBuffer::kNoiseSeed + 7919u * static_cast<uint32_t>(take),
                       [recipe, take](SoundBuffer& b) { recipe(b, take); }});
}

}  // namespace

std::vector<SoundRecipe> GameSounds() {
    std::vector<SoundRecipe> sounds{Effect("powerup", PowerUp), Effect("boxopen", BoxOpen),
                                    Effect("horn", Horn), Effect("whistle", Whistle), Effect("siren", Siren)};
    AddTakes(sounds, "coin", 3, Coin);
    AddTakes(sounds, "jump", 3, Jump);
    AddTakes(sounds, "roll", 2, Roll);
    AddTakes(sounds, "swipe", 3, Swipe);
    AddTakes(sounds, "crash", 3, Crash);
    AddTakes(sounds, "button", 2, Button);
    for (SoundRecipe& piece : GameMusic())
        sounds.push_back(std::move(piece));
    return sounds;
}

}  // namespace vantrek::tools
