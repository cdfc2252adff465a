#pragma once

#include "tools/sounds/SoundBuffer.h"

namespace vantrek::tools {

// One note of a part: when, how long, at which pitch and how loud.
struct Hit {
    double start = 0;
    double length = 0.1;
    double hz = 440;
    double volume = 0.5;
};

// The music's instruments: each turns a note into tones and noise. Every sound ends within the
// note's length, so a part written inside its bars ends on the piece's loop point.
using Instrument = void (*)(SoundBuffer&, const Hit&);

void Pluck(SoundBuffer& b, const Hit& hit);
void Bell(SoundBuffer& b, const Hit& hit);
void Flute(SoundBuffer& b, const Hit& hit);
void RoundBass(SoundBuffer& b, const Hit& hit);
void Pad(SoundBuffer& b, const Hit& hit);

// The drum kit; the hit's pitch is not used.
void Kick(SoundBuffer& b, const Hit& hit);
void Snare(SoundBuffer& b, const Hit& hit);
void Hat(SoundBuffer& b, const Hit& hit);
void OpenHat(SoundBuffer& b, const Hit& hit);

}  // namespace vantrek::tools
