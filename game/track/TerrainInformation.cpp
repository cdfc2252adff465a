/*
 * Puts the objects of a pooled track segment back to their starting state so that the segment can
 * be used again. GetStart gathers the displayed objects and their substitutes into two lists and
 * records where each one stands; Restart then hides the substitutes and shows the displays at
 * those positions, either at once or spread over frames through Update. Each object and its
 * recorded position share an index, which the restore relies on and the sorting keeps intact.
 */
#include "game/track/TerrainInformation.h"

#include <algorithm>

#include "game/session/Modules.h"
#include "game/track/BarrierController.h"
#include "game/track/ItemInformation.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(TerrainInformation);

// The quoted names are registered separately from the C++ ones, so renaming a member leaves its
// registered name as it was. Optional carries the reason why a field may be left unset.
void TerrainInformation::Reflect(ClassBuilder<TerrainInformation>& t) {
    t.Field("codeTerrain", &TerrainInformation::codeTerrain)
        .Field("lengthTerrain", &TerrainInformation::lengthTerrain)
        .Field("listTerrainRan", &TerrainInformation::listTerrainRan)
        .Field("percentRan", &TerrainInformation::percentRan)
        .Field("supportMenu", &TerrainInformation::supportMenu)
        .Field("objectTwoSide", &TerrainInformation::objectTwoSide,
               Optional{"a segment without decoration that the reduced effects hide"})
        .Field("containDisplays", &TerrainInformation::containDisplays)
        .Field("containInsteads", &TerrainInformation::containInsteads)
        .Field("coinDisplays", &TerrainInformation::coinDisplays)
        .Field("coinInsteads", &TerrainInformation::coinInsteads,
               Optional{"a segment without substitute coin rows"})
        .Field("listObjectChilds", &TerrainInformation::listObjectChilds)
        .Field("listDisplays", &TerrainInformation::listDisplays)
        .Field("listInsteads", &TerrainInformation::listInsteads)
        .Field("listOriginPointDisplays", &TerrainInformation::listOriginPointDisplays)
        .Field("listOriginPointInsteads", &TerrainInformation::listOriginPointInsteads)
        .Field("runReset", &TerrainInformation::runReset)
        .Field("typeReset", &TerrainInformation::typeReset)
        .Field("startReset", &TerrainInformation::startReset)
        .Method("GetStart", &TerrainInformation::GetStart)
        .Method("Restart", &TerrainInformation::Restart)
        .Method("SortListDisplays", &TerrainInformation::SortListDisplays)
        .Method("SortListInsteads", &TerrainInformation::SortListInsteads);
}

namespace {

void AppendChildren(const Ref<GameObject>& container, std::vector<Ref<GameObject>>& out) {
    if (!container) return;
    for (GameObject* child : container->children())
        out.emplace_back(child);
}

// Goes one level deeper than AppendChildren: the container holds rows and the rows hold the
// objects. The rows themselves are not listed, so the restore neither moves them nor switches them
// on.
void AppendGrandchildren(const Ref<GameObject>& container, std::vector<Ref<GameObject>>& out) {
    if (!container) return;
    for (GameObject* row : container->children())
        AppendChildren(Ref<GameObject>(row), out);
}

void RecordPositions(const std::vector<Ref<GameObject>>& objects, std::vector<Vector3>& out) {
    // A null object still gets a zero vector, since skipping it would shift the positions of all
    // objects after it.
    for (const Ref<GameObject>& o : objects)
        out.push_back(o ? o->transform.localPosition : Vector3{});
}

// Tells a displayed object to decide whether it shows on this pass.
void DecideAppearance(GameObject& object) {
    // A barrier takes precedence: an object with both components gets only the barrier's
    // CallStart, and one with neither simply stays shown.
    if (auto* barrier = object.GetComponent<BarrierController>())
        barrier->CallStart();
    else if (auto* item = object.GetComponent<ItemInformation>())
        item->CallStart();
}

}  // namespace

// Must run before the first Restart, while the objects still stand at their starting places. It
// appends without clearing, and positions are recorded for the whole list, so the indexes match
// only if the position lists were empty beforehand.
void TerrainInformation::GetStart() {
    AppendChildren(containDisplays, listDisplays);
    AppendChildren(containInsteads, listInsteads);
    AppendGrandchildren(coinDisplays, listDisplays);
    AppendGrandchildren(coinInsteads, listInsteads);
    for (const Ref<GameObject>& entry : listObjectChilds) {
        if (!entry) continue;
        // An entry may be a barrier or item itself, or a plain container whose children are wanted
        // instead.
        if (entry->GetComponent<BarrierController>() || entry->GetComponent<ItemInformation>())
            listDisplays.push_back(entry);
        else
            AppendChildren(entry, listDisplays);
    }
    RecordPositions(listDisplays, listOriginPointDisplays);
    RecordPositions(listInsteads, listOriginPointInsteads);
}

void TerrainInformation::Restart(bool handleSafe) {
    if (objectTwoSide) objectTwoSide->SetActive(Modules::reducedEffect != 2);
    if (handleSafe) {
        // Starting again from the first substitute means that a spread restore still under way is
        // begun afresh, not continued halfway. Until Update has worked through the lists, objects
        // keep the state of the previous pass.
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    // Substitutes go first, here and in RestoreStep. Hiding them after the displays would also
    // switch off one that a CallStart had just turned on.
    for (size_t i = 0; i < listInsteads.size(); ++i)
        HideInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i)
        ShowDisplay(i);
}

void TerrainInformation::HideInstead(size_t index) {
    GameObject* object = listInsteads[index].Get();
    if (!object) return;
    object->SetActive(false);
    object->transform.localPosition = listOriginPointInsteads[index];
}

void TerrainInformation::ShowDisplay(size_t index) {
    GameObject* object = listDisplays[index].Get();
    if (!object) return;
    // The object is switched on and put in place before it decides, so the decision has the last
    // word on whether it shows.
    object->SetActive(true);
    object->transform.localPosition = listOriginPointDisplays[index];
    DecideAppearance(*object);
}

void TerrainInformation::Update() {
    if (!startReset) return;
    // Limits the work done in one frame. With a limit of 3, two substitutes and three displays
    // take three frames: two hides and the change of list, then three shows, then the step that
    // finds the end.
    for (int step = 0; step < handelPerTime; ++step) {
        if (!RestoreStep()) return;
    }
}

// Does one unit of the spread restore and returns false once nothing is left. typeReset selects
// the list, 0 for substitutes and 1 for displays, and runReset is the next index in it. An empty
// list costs just the step that leaves it.
bool TerrainInformation::RestoreStep() {
    if (typeReset == 0) {
        if (runReset < static_cast<int>(listInsteads.size())) {
            HideInstead(static_cast<size_t>(runReset++));
        } else {
            runReset = 0;
            typeReset = 1;
        }
        return true;
    }
    if (runReset < static_cast<int>(listDisplays.size())) {
        ShowDisplay(static_cast<size_t>(runReset++));
        return true;
    }
    // Clearing startReset makes Update idle until the next Restart with handleSafe.
    runReset = 0;
    typeReset = 0;
    startReset = false;
    return false;
}

// Counts only barriers with a negative speedMove as moving; null, items and barriers with zero or
// positive speed are not.
bool TerrainInformation::CheckMoveObject(GameObject* go) const {
    auto* barrier = go ? go->GetComponent<BarrierController>() : nullptr;
    return barrier && barrier->speedMove < 0;
}

float TerrainInformation::GetPointObject(GameObject* go) const {
    if (!go) return 0;
    float z = go->transform.position().z;
    // Takes a barrier by its near edge, treating its position as the middle: one at z 10 with
    // length 4 gives 8. Other objects use their own z, and null gives 0.
    if (auto* barrier = go->GetComponent<BarrierController>()) z -= 0.5f * barrier->lengthBarrier;
    return z;
}

// Sorts indexes, not the objects, so that both lists can be rebuilt in the same order. Sorting
// during a spread restore would move entries across runReset, so some could be missed and others
// handled twice.
void TerrainInformation::SortObjects(std::vector<Ref<GameObject>>& objects, std::vector<Vector3>& origins) {
    std::vector<size_t> order(objects.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        bool movingA = CheckMoveObject(objects[a].Get());
        bool movingB = CheckMoveObject(objects[b].Get());
        // Moving barriers come before everything else, whatever their distance. A moving one at 30
        // and still objects at 12 and 8 end up as 30, 8, 12; the stable sort keeps equal ones in
        // their previous order.
        if (movingA != movingB) return movingA;
        return GetPointObject(objects[a].Get()) < GetPointObject(objects[b].Get());
    });
    // Each recorded position travels with its object, so the restore still puts every object back
    // in its own place.
    std::vector<Ref<GameObject>> sortedObjects;
    std::vector<Vector3> sortedOrigins;
    for (size_t i : order) {
        sortedObjects.push_back(objects[i]);
        // The size check avoids reading past the end when no positions have been recorded yet.
        if (i < origins.size()) sortedOrigins.push_back(origins[i]);
    }
    objects = std::move(sortedObjects);
    origins = std::move(sortedOrigins);
}

void TerrainInformation::SortListDisplays() {
    SortObjects(listDisplays, listOriginPointDisplays);
}

void TerrainInformation::SortListInsteads() {
    SortObjects(listInsteads, listOriginPointInsteads);
}

}  // namespace vantrek
