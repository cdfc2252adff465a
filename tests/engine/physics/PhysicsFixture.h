/*
 * Lets a physics test build boxes, run frames by hand and read back which contacts and triggers
 * each box heard. Box attaches a collider and a log to every object, Body adds a dynamic rigidbody
 * on top, and Steps advances the world. The engine's callbacks fill the logs, so a test runs its
 * frames first and reads its logs afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace vantrek {

// GoogleTest finds PrintTo through argument-dependent lookup, so it has to stay in the vector's
// own namespace for failures to print readable coordinates.
inline void PrintTo(Vector3 v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// Writes down every contact and trigger event its object hears, in order.
class ContactLog : public Component {
    VANTREK_COMPONENT(ContactLog)
    static void Reflect(ClassBuilder<ContactLog>&) {}

    struct Entry {
        std::string kind;  // "enter", "exit" or "trigger"
        std::string other;
        std::vector<ContactPoint> contacts;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter(const Collision& c) override {
        entries.push_back({"enter", c.gameObject->name, c.contacts});
    }
    void OnCollisionExit(const Collision& c) override {
        entries.push_back({"exit", c.gameObject->name, c.contacts});
    }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back({"trigger", other.gameObject().name, {}});
    }

    // Both kind and name must match. Each comparison adds 0 or 1, and objects that share a name
    // are counted together, which matters because Body names all its objects "Body".
    int Count(const std::string& kind, const std::string& other) const {
        int n = 0;
        for (const Entry& e : entries)
            n += e.kind == kind && e.other == other;
        return n;
    }
};

// A world with exactly one fixed step per frame, and helpers to build boxes.
class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr double kStep = 0.02;

    GameObject* Box(const std::string& name, Vector3 position, Vector3 scale, GameObject* parent = nullptr) {
        GameObject* g = world.CreateObject(name, parent);
        g->transform.localPosition = position;
        g->transform.localScale = scale;
        g->AddComponent<BoxCollider>();
        g->AddComponent<ContactLog>();
        return g;
    }
    // A unit cube with a dynamic body.
    GameObject* Body(Vector3 position) {
        GameObject* g = Box("Body", position, {1, 1, 1});
        g->AddComponent<Rigidbody>();
        return g;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(kStep);
    }
    // Dereferences the lookup directly, so the object has to come from Box or Body, which attach
    // the log.
    static ContactLog& Log(GameObject* g) { return *g->GetComponent<ContactLog>(); }

    World world;
};

}  // namespace vantrek
