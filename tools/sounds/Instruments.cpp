/*
 * Builds each sound from tones and noise added to one buffer, starting at the hit's start. Layer
 * volumes are fractions of the hit's volume, and layer lengths are fractions of its length or
 * capped by it, which keeps every layer inside the note.
 */
#include "tools/sounds/Instruments.h"

#include <algorithm>

namespace vantrek::tools {

// A square wave with a quieter sine an octave above. The long releases make it fade almost from
// the start: 0.4 seconds of a 0.5 second note, 0.3 for the sine.
void Pluck(SoundBuffer& b, const Hit& hit) {
    b.AddTone(
        {hit.start, hit.length, hit.hz, hit.hz, Wave::square, hit.volume * 0.6, 0.003, hit.length * 0.8});
    b.AddTone({hit.start, hit.length, hit.hz * 2, hit.hz * 2, Wave::sine, hit.volume * 0.3, 0.003,
               hit.length * 0.6});
}

// A struck tone with two soft overtones that die away first.
void Bell(SoundBuffer& b, const Hit& hit) {
    b.AddTone({hit.start, hit.length, hit.hz, hit.hz, Wave::sine, hit.volume, 0.002, hit.length * 0.9});
    // The overtones get shorter as they rise: in a one second note they last 0.6 and 0.3 seconds.
    b.AddTone({hit.start, hit.length * 0.6, hit.hz * 2, hit.hz * 2, Wave::sine, hit.volume * 0.35, 0.002,
               hit.length * 0.5});
    b.AddTone({hit.start, hit.length * 0.3, hit.hz * 3, hit.hz * 3, Wave::sine, hit.volume * 0.15, 0.002,
               hit.length * 0.25});
}

// A breathy triangle: a slow start and a little noise on top.
void Flute(SoundBuffer& b, const Hit& hit) {
    b.AddTone({hit.start, hit.length, hit.hz, hit.hz, Wave::triangle, hit.volume, 0.03, hit.length * 0.3});
    // At most 0.08 seconds, so the breath marks only the onset of a longer note.
    b.AddNoise(hit.start, std::min(hit.length, 0.08), hit.volume * 0.15, hit.hz * 2, hit.hz * 4);
}

void RoundBass(SoundBuffer& b, const Hit& hit) {
    b.AddTone({hit.start, hit.length, hit.hz, hit.hz, Wave::triangle, hit.volume, 0.006, hit.length * 0.3});
    // The quiet square adds edge to the triangle at the same pitch.
    b.AddTone(
        {hit.start, hit.length, hit.hz, hit.hz, Wave::square, hit.volume * 0.25, 0.006, hit.length * 0.5});
}

// Two triangles a little apart in pitch, which beat slowly against each other.
void Pad(SoundBuffer& b, const Hit& hit) {
    // Scaled to the note, the two leave 40% of it at full level whatever its length.
    const double attack = hit.length * 0.25, release = hit.length * 0.35;
    b.AddTone({hit.start, hit.length, hit.hz, hit.hz, Wave::triangle, hit.volume, attack, release});
    // At 440 Hz the second tone is at 441.76, giving just under two beats a second.
    b.AddTone(
        {hit.start, hit.length, hit.hz * 1.004, hit.hz * 1.004, Wave::triangle, hit.volume, attack, release});
}

void Kick(SoundBuffer& b, const Hit& hit) {
    const double length = std::min(hit.length, 0.2);
    // The drop from 150 to 45 Hz makes the thump.
    b.AddTone({hit.start, length, 150, 45, Wave::sine, hit.volume, 0.002, length * 0.7});
}

void Snare(SoundBuffer& b, const Hit& hit) {
    const double length = std::min(hit.length, 0.16);
    b.AddNoise(hit.start, length, hit.volume, 5000, 1500);
    // The tone stops by 0.08 seconds, leaving the noise alone for the tail.
    b.AddTone({hit.start, std::min(length, 0.08), 190, 160, Wave::triangle, hit.volume * 0.5, 0.002, 0.06});
}

void Hat(SoundBuffer& b, const Hit& hit) {
    b.AddNoise(hit.start, std::min(hit.length, 0.04), hit.volume, 9000, 7000);
}

void OpenHat(SoundBuffer& b, const Hit& hit) {
    // Rings up to five times as long as the closed hat.
    b.AddNoise(hit.start, std::min(hit.length, 0.2), hit.volume, 9000, 6000, 0.9);
}

}  // namespace vantrek::tools
