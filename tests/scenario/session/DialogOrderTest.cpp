#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITree.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "tests/support/RealGame.h"

namespace vantrek::test {
namespace {

// A dialog: a screen-filling dimmed background on the shared dialog machine (the item timers and the
// run-start buttons play that machine too, but are panels).
bool IsDialog(const GameObject& object) {
    const auto* machine = object.GetComponent<Animator>();
    const auto* dim = object.GetComponent<Image>();
    const auto* rect = object.GetComponent<RectTransform>();
    const bool fills = !rect || (rect->anchorMin == Vector2{0, 0} && rect->anchorMax == Vector2{1, 1});
    return machine && machine->machine == "Dialog" && dim && fills;
}

bool Below(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

void CollectDialogs(GameObject& object, std::vector<GameObject*>& out) {
    if (IsDialog(object)) out.push_back(&object);
    for (GameObject* child : object.children())
        CollectDialogs(*child, out);
}

class DialogOrder : public RealGame {};

// In a run, with the head-up display, the mission and challenge panels and the run-start buttons
// showing, each dialog in turn: its dimmed background and everything in it draw after every other
// graphic on the screen, and it carries the dialogs' own canvas.
TEST_F(DialogOrder, EveryDialogAndItsDimDrawAboveEveryPanelOfTheRunAndTheMenu) {
    Modules::gameGuide = "NO";
    std::vector<GameObject*> dialogs;
    for (const auto& root : world.roots())
        CollectDialogs(*root, dialogs);
    ASSERT_GE(dialogs.size(), 15u);
    for (bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "in a run" : "in the menu");
        if (inRun) {
            PageMainGame::OnMainCamera()->ClickPlayGame(false);
            for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i)
                world.Frame(kFrame);
            ASSERT_EQ(Modules::statusGame, StatusGame::play);
            SetShown(Modules::panelMissions.Get(), true);
            SetShown(Modules::panelChallenge.Get(), true);
        }
        for (GameObject* dialog : dialogs) {
            SCOPED_TRACE(dialog->Path());
            const auto* canvas = dialog->GetComponent<Canvas>();
            ASSERT_NE(canvas, nullptr);
            EXPECT_TRUE(canvas->overrideSorting);
            const bool wasShown = dialog->activeSelf();
            dialog->SetActive(true);
            world.Frame(kFrame);
            const std::vector<UIDrawItem>& items = UITree::DrawList(world);
            size_t first = items.size();
            for (size_t i = 0; i < items.size(); ++i)
                if (Below(items[i].graphic->gameObject(), *dialog)) first = std::min(first, i);
            ASSERT_LT(first, items.size()) << "the dialog draws";
            EXPECT_EQ(&items[first].graphic->gameObject(), dialog) << "its dim comes first";
            for (size_t i = first; i < items.size(); ++i)
                EXPECT_TRUE(Below(items[i].graphic->gameObject(), *dialog))
                    << items[i].graphic->gameObject().Path() << " draws over the dialog";
            dialog->SetActive(wasShown);
            world.Frame(kFrame);
        }
    }
}

}  // namespace
}  // namespace vantrek::test
