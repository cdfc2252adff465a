// The menu scene and the intro: the chosen character with its hoverboard, the chaser and the police
// car stand on the ground of the saved track position; a tap turns the character round and runs it
// into its running place while the camera swings behind it.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/graphics/ShadowFixed.h"
#include "game/hero/EnemyController.h"
#include "game/hero/HeroController.h"
#include "game/hero/SkisController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "game/track/TerrainController.h"

namespace vantrek {

namespace {

HeroController* HeroOf(GameObject* object) {
    return object ? object->GetComponent<HeroController>() : nullptr;
}

EnemyController* ChaserOf(GameObject* object) {
    return object ? object->GetComponent<EnemyController>() : nullptr;
}

// Returns the first object whose T satisfies matches, in list order. Empty entries and objects
// without a T are skipped, and no match gives null.
template <class T, class Matches>
GameObject* FirstTemplate(const ObjectList& templates, Matches matches) {
    const auto found = std::find_if(templates.begin(), templates.end(), [&](const Ref<GameObject>& entry) {
        const T* component = entry ? entry->GetComponent<T>() : nullptr;
        return component && matches(*component);
    });
    return found == templates.end() ? nullptr : found->Get();
}

// The reference is cleared even when its object is already gone, so a caller that creates nothing
// afterwards is left with null.
void DestroyIfThere(Ref<GameObject>& object) {
    if (GameObject* existing = object.Get()) existing->world().Destroy(existing);
    object = nullptr;
}

// The chosen character's template. A choice no template carries (an old save, a character taken out
// of the game) gives way to the first character, which becomes the choice and is saved, so that the
// menu, the run and the pages after it all show one character.
const GameObject* ChosenCharacter() {
    if (const GameObject* chosen = FirstTemplate<HeroController>(
            Modules::listHeroUse,
            [](const HeroController& hero) { return hero.idHero == Modules::codeHeroUse; }))
        return chosen;
    const GameObject* first =
        FirstTemplate<HeroController>(Modules::listHeroUse, [](const HeroController&) { return true; });
    if (!first) return nullptr;
    const std::string& code = first->GetComponent<HeroController>()->idHero;
    // Logged before the assignment below, because code replaces the old choice that the message
    // names.
    Log::Info("the chosen character ", Modules::codeHeroUse, " is not in the game; ", code,
              " takes its place");
    Modules::codeHeroUse = code;
    Modules::SaveBodyHero();
    return first;
}

}  // namespace

// The old character must go before the new one is made: RemoveCharacter finds it through
// Modules::mainCharacter, which CreateHero overwrites.
void PageMainGame::CreateCharacters() {
    const float ground = Modules::pointHeroTerrain;
    if (GameObject* rig = parentCam.Get()) rig->transform.SetPosition({0, ground, 0});
    RemoveCharacter();
    if (GameObject* hero = CreateHero()) {
        HeroController* controller = HeroOf(hero);
        // CreateHero has put the chosen board into mySkis by now. The controller needs no null
        // check, since the template was picked for having one.
        Modules::SetModelUseItem(&hero->transform, controller->codeBody, controller->mySkis.Get(), "Skis",
                                 true);
    }
    PlacePoliceCar(ground);
    CreateChaser(ground);
}

void PageMainGame::RemoveCharacter() {
    GameObject* character = Modules::mainCharacter.Get();
    if (!character) return;
    // The shadow is taken away through its component, so this has to come before the character is
    // destroyed.
    if (auto* shadow = character->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
    world().Destroy(character);
    Modules::mainCharacter = nullptr;
}

// Makes the chosen character, records it as the main one and starts its menu animation. Returns
// null when no template carries a HeroController, and Modules::mainCharacter then stays as
// RemoveCharacter left it.
GameObject* PageMainGame::CreateHero() {
    const GameObject* model = ChosenCharacter();
    if (!model) return nullptr;
    GameObject* hero = world().Instantiate(*model, containMainGame.Get(), Modules::RunStartPoint());
    hero->SetActive(true);
    Modules::mainCharacter = hero;
    HeroController* controller = HeroOf(hero);
    controller->CallAniMenu(controller->aniActionMenu, 1, true);
    // If no template has the chosen board's code, mySkis keeps what the character's own template
    // gave it.
    if (GameObject* board = FirstTemplate<SkisController>(
            Modules::listSkisUse,
            [](const SkisController& skis) { return skis.idSkis == Modules::codeSkisUse; }))
        controller->mySkis = board;
    return hero;
}

void PageMainGame::PlacePoliceCar(float ground) {
    // SetupCharacterStart hides the car five seconds after the intro begins. A quick return to the
    // menu could leave that call pending, and it would then hide the new car.
    CancelInvoke("HideCarPolice");
    const GameObject* model = policeCar.Get();
    if (!model) return;
    DestroyIfThere(carPolice);
    const TerrainController* track = gameObject().GetComponent<TerrainController>();
    // The car hangs on the front segment of the shown track. With no track or no segment the
    // parent is null.
    GameObject* segment =
        track && !track->listShowTerrain.empty() ? track->listShowTerrain.front().Get() : nullptr;
    // The ground is added to the height alone: ground 3 and a point of (1, 0, 5) give (1, 3, 5).
    GameObject* car = world().Instantiate(*model, segment, pointPoliceCar + Vector3{0, ground, 0});
    car->SetActive(true);
    carPolice = car;
}

void PageMainGame::CreateChaser(float ground) {
    // The old chaser goes even if there is no template to make another from.
    DestroyIfThere(createEnemyLeft);
    const GameObject* model = enemyLeft.Get();
    if (!model) return;
    GameObject* chaser =
        world().Instantiate(*model, containMainGame.Get(), pointStartEnemyLeft + Vector3{0, ground, 0});
    chaser->transform.SetRotation(Quaternion::identity());
    chaser->SetActive(true);
    createEnemyLeft = chaser;
    if (EnemyController* controller = ChaserOf(chaser)) controller->CallAniMenu(controller->aniIdleStart, 1);
}

void PageMainGame::SetupCharacterStart() {
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    runTimeAniStart = 0;
    // Raised before the hero is looked for, so the intro still runs to its end without one;
    // timeAniStart then keeps its earlier value.
    mesAniStart = true;
    GameObject* character = Modules::mainCharacter.Get();
    HeroController* hero = HeroOf(character);
    if (!hero) return;
    Modules::RemoveModelUseItem(&character->transform, "Skis");
    // The place to run to is where the character stands now, so it must be read before the
    // character is moved to its show point.
    pointHeroTarget = character->transform.position();
    if (const GameObject* show = hero->pointShowHero.Get()) {
        const Vector3 p = show->transform.position();
        // The show point gives x and z; the height stays that of the saved ground.
        character->transform.SetPosition({p.x, Modules::pointHeroTerrain, p.z});
    }
    for (const Ref<GameObject>& part : hero->listObjectHide)
        if (part) part->SetActive(false);
    // The value returned by the animation call becomes the length of the intro, which RunIntro
    // counts up to in seconds.
    timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
    if (EnemyController* chaser = ChaserOf(createEnemyLeft.Get())) {
        chaser->CallAniMenu(chaser->aniRun, 1);
        // The chaser's running place sets x and z, while its present height is kept so that it
        // moves level.
        pointEnemyLeftTarget = {chaser->pointX, chaser->transform().position().y, chaser->pointZNear};
    }
    Invoke("HideCarPolice", 5);
}

// Hands both figures over from the intro to the run; EndIntro calls it once the status is play.
void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = HeroOf(Modules::mainCharacter.Get())) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    if (EnemyController* chaser = ChaserOf(createEnemyLeft.Get())) chaser->ReStart(false);
}

void PageMainGame::HideCarPolice() {
    // Hidden, not destroyed: carPolice still refers to it, and the next PlacePoliceCar removes it.
    if (GameObject* car = carPolice.Get()) car->SetActive(false);
}

}  // namespace vantrek
