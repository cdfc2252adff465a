#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace vantrek {

// A soft round shadow on the ground under its object. The ground is found by a ray cast straight
// down onto the terrain layer (`groundMask`) once a frame, after animation; the higher the object
// stands above it, the fainter and smaller the blob, gone at `fadeHeight`. It does not turn with
// its object, so a spinning coin or a rolling runner keeps a steady shadow. RemoveShadow takes it
// away for good (a character about to be destroyed leaves no blob behind for the rest of the frame).
//
// JSON: {"type": "ShadowFixed", "size": 1.2, "color": "#00000073", "fadeHeight": 6,
//        "rayLift": 0.5, "maxDistance": 60, "groundMask": 1024, "lift": 0.03}
class ShadowFixed : public Component {
    VANTREK_COMPONENT(ShadowFixed)
    static void Reflect(ClassBuilder<ShadowFixed>& t);

    float size = 1.2f;  // across, on the ground right under the object
    Color color{0, 0, 0, 0.45f};
    float fadeHeight = 6;
    // The ray starts this far above the object's origin, so feet standing on the ground still see it.
    float rayLift = 0.5f;
    float maxDistance = 60;
    int groundMask = Layers::Mask(Layers::kTerrain);
    float lift = 0.03f;  // drawn this far above the ground, clear of its surface

    void RemoveShadow();
    bool removed() const { return removed_; }

    // Where the last ray met the ground; nothing drawn while there is none or it is faded out.
    bool grounded() const { return grounded_; }
    Vector3 groundPoint() const { return groundPoint_; }
    float heightAboveGround() const { return height_; }
    // What the height leaves of the blob: its opacity and its size across.
    float opacity() const;
    float sizeNow() const;
    bool visible() const { return !removed_ && grounded_ && opacity() > 0; }

    // The ray down for this frame, and what it found (ShadowSystem casts all of them at once).
    Vector3 RayOrigin() const;
    void Place(bool hit, Vector3 point);

    void Awake() override;
    void OnDestroy() override;

  private:
    bool removed_ = false;
    bool grounded_ = false;
    Vector3 groundPoint_;
    float height_ = 0;
};

}  // namespace vantrek
