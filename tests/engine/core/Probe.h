/*
 * Gives the engine tests two observers: Probe, a component that notes its hooks and carries fields
 * and methods of several kinds, and FrameEnds, a system that counts finished frames. The journal
 * is shared by all Probes, so a test clears it before it compares the content.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"

namespace vantrek::test {

// Records every hook it receives as "<label>.<Hook>" into one shared journal.
class Probe : public Component {
    VANTREK_COMPONENT(Probe)
    static void Reflect(ClassBuilder<Probe>& t);
    static std::vector<std::string>& journal();

    std::string label = "probe";
    int count = 0;
    Ref<GameObject> other;
    Ref<Probe> otherProbe;
    std::vector<Ref<GameObject>> others;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Count() { ++count; }
    void CountBy(int n) { count += n; }
    void Named(std::string text) { label = std::move(text); }

  private:
    // Reads the label at the time of the hook, so entries from before a test sets it begin with
    // "probe".
    void Note(const char* hook) { journal().push_back(label + "." + hook); }
};

// Counts the frames that reached their end, where the preference store commits.
class FrameEnds : public EngineSystem {
  public:
    explicit FrameEnds(int& count) : count_(count) {}
    void OnFrameEnd() override { ++count_; }

  private:
    // Belongs to the caller and has to be there for as long as frames run.
    int& count_;
};

}  // namespace vantrek::test
