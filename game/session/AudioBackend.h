#pragma once

#include <string>

namespace vantrek {

class GameObject;

// What the sound helpers need of the audio module: whether an object's audio source is busy, a one-shot
// play at a pitch, and a looping play (adding the source when the object has none). Clips are named.
// Without a bound backend (a headless run without audio) every sound is dropped.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual bool IsPlaying(GameObject& source) = 0;
    virtual void PlayOneShot(GameObject& source, const std::string& clip, float pitch) = 0;
    virtual void PlayLoop(GameObject& holder, const std::string& clip, float volume) = 0;

    static void Bind(AudioBackend* backend) { current = backend; }
    static AudioBackend* Current() { return current; }

  private:
    static inline AudioBackend* current = nullptr;
};

}  // namespace vantrek
