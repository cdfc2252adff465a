/*
 * Opens mystery boxes one at a time, driven by taps and two flags. CallStart sets out a closed
 * box; the first tap blocks further taps, plays the opening and schedules CreateItemBonus, which
 * draws and pays the reward, uses up the box and sets openDone. The next accepted tap calls
 * CallStart again while boxes remain, or else goes to the page named in Modules::nextPageOpenBox.
 * Balances live in Modules, and the labels here are refreshed from them.
 */
#include "game/progression/PageOpenMysteryBox.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/device/Input.h"
#include "game/localisation/LanguageLabel.h"
#include "game/progression/ItemBonusInformation.h"
#include "game/progression/Rewards.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(PageOpenMysteryBox);

void PageOpenMysteryBox::Reflect(ClassBuilder<PageOpenMysteryBox>& t) {
    t.Field("listItemBonus", &PageOpenMysteryBox::listItemBonus)
        .Field("containItemBonus", &PageOpenMysteryBox::containItemBonus)
        .Field("mysteryBox", &PageOpenMysteryBox::mysteryBox)
        .Field("effectExplosion", &PageOpenMysteryBox::effectExplosion)
        .Field("effectAura", &PageOpenMysteryBox::effectAura)
        .Field("textKey", &PageOpenMysteryBox::textKey)
        .Field("textCoin", &PageOpenMysteryBox::textCoin)
        .Field("textBox", &PageOpenMysteryBox::textBox)
        .Field("textStatus", &PageOpenMysteryBox::textStatus)
        .Field("textTitleItem", &PageOpenMysteryBox::textTitleItem)
        .Field("textNoteItem", &PageOpenMysteryBox::textNoteItem)
        .Field("timeCreateItem", &PageOpenMysteryBox::timeCreateItem)
        .Field("openDone", &PageOpenMysteryBox::openDone)
        .Field("allowTap", &PageOpenMysteryBox::allowTap)
        .Method("CallStart", &PageOpenMysteryBox::CallStart)
        .Method("TapScene", &PageOpenMysteryBox::TapScene)
        .Method("CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus)
        .Method("AllowClickTap", &PageOpenMysteryBox::AllowClickTap);
}

namespace {

void SetNumber(const Ref<Text>& label, int value) {
    if (Text* text = label.Get()) text->text = std::to_string(value);
}

void SetShownLabel(const Ref<Text>& label, bool shown) {
    if (Text* text = label.Get()) text->gameObject().SetActive(shown);
}

// Replaces `current` with a fresh copy of `original` under `parent` (or nothing when there is no original).
void Renew(Ref<GameObject>& current, const Ref<GameObject>& original, GameObject* parent) {
    // Works through the object's own world because this is a free function with no component
    // behind it. The reference is cleared before copying, so a missing original leaves it empty
    // and not pointing at the destroyed object.
    if (GameObject* old = current.Get()) old->world().Destroy(old);
    current = nullptr;
    if (const GameObject* made = original.Get()) current = made->world().Instantiate(*made, parent);
}

}  // namespace

void PageOpenMysteryBox::ShowWallet() {
    SetNumber(textKey, Modules::totalKey);
    SetNumber(textCoin, Modules::totalCoin);
}

void PageOpenMysteryBox::CallStart() {
    // openDone decides what a tap means: false opens the box, true moves on. Both flags are set
    // again here because this also runs between two boxes.
    openDone = false;
    allowTap = true;
    ShowWallet();
    SetNumber(textBox, Modules::totalMysteryBox);
    GameObject* page = Modules::containOpenBox.Get();
    Renew(mysteryBoxUse, mysteryBox, page);
    Renew(effectAuraUse, effectAura, page);
    // With an empty original this only removes the reward left from the previous box.
    Renew(itemBonus, {}, nullptr);
    SetShownLabel(textTitleItem, false);
    SetShownLabel(textNoteItem, false);
    LanguageLabel::Title(textStatus.Get(), AllLanguages::otherTapOpen);
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap) return;
    if (!openDone) {
        // Taps stay blocked during the opening, so one box cannot schedule two rewards.
        allowTap = false;
        Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
        if (GameObject* box = mysteryBoxUse.Get()) {
            FireTrigger(box, "TriOpen");
            // The delay leaves the opening animation 0.4 to play before the box goes.
            world().Destroy(box, 0.4);
        }
        // The burst is a one-off: it goes once it has played.
        if (const GameObject* burst = effectExplosion.Get())
            world().Destroy(world().Instantiate(*burst, nullptr, Vector3{}, true), 1);
        // timeCreateItem has to stay below the 1 given to AllowClickTap, so that the reward is out
        // and openDone is set by the time taps count again.
        Invoke("CreateItemBonus", timeCreateItem);
        Invoke("AllowClickTap", 1);
        return;
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // CreateItemBonus has already taken off the opened box, so this counts the ones left. Starting
    // with 2, the tap after the first reward sees 1 and sets out another box; the one after the
    // second sees 0 and leaves.
    if (Modules::totalMysteryBox >= 1) {
        CallStart();
        return;
    }
    Leave();
}

void PageOpenMysteryBox::Leave() {
    // Any other value just hides this page and opens nothing in its place.
    if (Modules::nextPageOpenBox == "ShowAchievement") {
        SetShown(Modules::containAchievement.Get(), true);
        CallOnChild(Modules::containAchievement.Get(), "MainCamera", "PageAchievement", "CallStart");
    } else if (Modules::nextPageOpenBox == "ShopItems") {
        SetShown(Modules::containShopItem.Get(), true);
        CallOnChild(Modules::containShopItem.Get(), "MainCamera", "PageShopItems", "CallStart");
    }
    SetShown(Modules::containOpenBox.Get(), false);
}

// Pays one kind of reward, stores the changed balance and returns the number for the title. An
// unknown kind pays and saves nothing and returns 0.
int PageOpenMysteryBox::PayReward(int kind, int amount) {
    switch (kind) {
        case 0:
            // The drawn number is replaced by the package's result, so the coins added and the
            // number returned are the same.
            amount = Rewards::CoinPackage(amount);
            Modules::totalCoin += amount;
            Modules::SaveCoin();
            break;
        case 1:
            Modules::totalKey += amount;
            Modules::SaveKey();
            break;
        case 2:
            // Kinds 2 to 4 are added against a maximum from Modules, whereas coins and keys are
            // added without one.
            Rewards::AddWithin(Modules::totalSkis, amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case 3:
            Rewards::AddWithin(Modules::totalHeadStart, amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case 4:
            Rewards::AddWithin(Modules::totalScoreBooster, amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
        default:
            return 0;
    }
    return amount;
}

void PageOpenMysteryBox::CreateItemBonus() {
    if (Animator* aura = effectAuraUse ? effectAuraUse->GetComponent<Animator>() : nullptr) {
        // Clears a trigger that may still be pending, so that the one set next starts the aura
        // afresh.
        aura->ResetTrigger("TriOpen");
        aura->SetTrigger("TriOpen");
    }
    const int kind = Rewards::MysteryBoxKind(Random::Range(0, 100));
    int indexInfo = kind;
    // The fallback when the kind has no item or its item has no ItemBonusInformation: the draw
    // between 1 and 1 gives an amount of 1, and the texts are looked up by the kind itself.
    Vector2 range{1, 1};
    if (kind < static_cast<int>(listItemBonus.size()) && listItemBonus[static_cast<size_t>(kind)]) {
        const GameObject& original = *listItemBonus[static_cast<size_t>(kind)];
        itemBonus = world().Instantiate(original, containItemBonus.Get(), Vector3{}, false);
        itemBonus->transform.localRotation = Quaternion::identity();
        if (const auto* info = itemBonus->GetComponent<ItemBonusInformation>()) {
            indexInfo = info->indexInfo;
            range = info->valueItem;
        }
    }
    FireTrigger(containItemBonus.Get(), "TriOpen");

    const int shown = PayReward(kind, Mathf::RoundToInt(Random::Range(range.x, range.y)));
    // Has to follow PayReward, so that the labels include what was just won.
    ShowWallet();
    SetShownLabel(textTitleItem, true);
    SetShownLabel(textNoteItem, true);
    auto cardText = [indexInfo](const LanguageCardList& cards) -> std::string {
        return indexInfo >= 0 && indexInfo < static_cast<int>(cards.size())
                   ? LanguageLabel::Current(cards[static_cast<size_t>(indexInfo)])
                   : "";
    };
    if (Text* title = textTitleItem.Get()) {
        LanguageLabel::TitleFont(title);
        title->text =
            std::to_string(shown) + (kind >= 2 ? "x" : "") + " " + cardText(AllLanguages::otherNameItemBonus);
    }
    if (Text* note = textNoteItem.Get()) {
        LanguageLabel::BodyFont(note);
        note->text = cardText(AllLanguages::otherInfoItemBonus);
    }
    // Held at zero, so running this without a box in stock does not make the count negative.
    Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
    LanguageLabel::Title(textStatus.Get(), AllLanguages::otherTapContinue);
    // Set last, once the reward is paid and shown; from here a tap moves on instead of opening.
    openDone = true;
}

void PageOpenMysteryBox::Update() {
    // The back key counts as a tap, so it is ignored during the opening too and cannot leave
    // before the reward is paid.
    if (Input::GetKeyDown(Input::kBackKey)) TapScene();
}

}  // namespace vantrek
