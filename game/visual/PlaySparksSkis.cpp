/*
 * Restarts the left or right particle system when PlayParticle is called; the method is also
 * registered through reflection, beside the two references it chooses between.
 */
#include "game/visual/PlaySparksSkis.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PlaySparksSkis);

void PlaySparksSkis::Reflect(ClassBuilder<PlaySparksSkis>& t) {
    t.Field("parLeft", &PlaySparksSkis::parLeft)
        .Field("parRight", &PlaySparksSkis::parRight)
        .Method("PlayParticle", &PlaySparksSkis::PlayParticle);
}

void PlaySparksSkis::PlayParticle(bool leftSide) {
    ParticleSystem* sparks = (leftSide ? parLeft : parRight).Get();
    if (!sparks) return;
    sparks->Stop();
    sparks->Play();
}

}  // namespace vantrek
