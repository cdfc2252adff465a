#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/AllLanguages.h"

namespace vantrek {

// What the mission and the challenge dialogs of the menu share (MissionsController, ChallengeController):
// fetch the day's offer from the score server, show it with Apply, accept it (at once, until the player has
// accepted or kept one since the game started), show the active one with Cancel, drop it. An offer is
// refused when the reply is "null" or empty, has the wrong number of fields, or (on the same day) is the
// record just completed; the dialog then shows its empty state and Apply only closes it.
class OfferDialog : public Component {
    VANTREK_COMPONENT(OfferDialog)
    static void Reflect(ClassBuilder<OfferDialog>& t);

    Ref<GameObject> messageBox;
    Ref<GameObject> parentContent;
    Ref<Image> imageButApplyCancel;
    Color colorApply{0.24f, 0.8f, 0.35f, 1};
    Color colorCancel{0.9f, 0.3f, 0.25f, 1};
    float requestTime = 0.1f;
    float maxTime = 10;
    Ref<Text> textTitle;
    Ref<Text> textInfo;
    Ref<Text> textNote;
    Ref<Text> textNoContent;
    Ref<Text> textApplyCancel;

    void StartShowMessage(bool updateLanguages);
    void UpdateLanguage();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();
    void HandleFailLoad();
    virtual void SetValueContent(const std::string& dataString) = 0;

    // Whether `reply` can be offered: see the class comment.
    bool AcceptsOffer(const std::string& reply) const;

  protected:
    // The session fields, texts and server script of one kind of offer.
    struct OfferKind {
        const char* table;
        const char* script;
        std::size_t fieldCount;
        std::string& link;
        std::string& use;
        std::string& fresh;
        const std::string& old;
        const bool& newDay;
        bool& autoGet;
        void (*reset)();
        void (*save)();
        const LanguageTextList& title;
        const LanguageTextList& info;
        const LanguageTextList& note;
        const LanguageTextList& none;
    };
    virtual OfferKind kind() const = 0;

    void FetchOffer();
    void AcceptOffer();

  private:
    Routine GetValue();
    void ShowButton(bool cancel);
    void ShowContent(const std::string& record);

    RoutineId fetching = 0;
    bool emptyState = true;
};

}  // namespace vantrek
