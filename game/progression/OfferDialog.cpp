/*
 * Drives a dialog that offers one record from the server to accept or drop; subclasses add kind()
 * and SetValueContent. FetchOffer starts GetValue, which stores a usable reply in offer.fresh, and
 * AcceptOffer moves it to offer.use, saves it and derives the run's values. A non-empty offer.use
 * means an offer is active, and the single button then cancels it. OfferKind refers to the
 * session's variables, so assigning through a const OfferKind changes the session itself.
 */
#include "game/progression/OfferDialog.h"

#include "engine/core/Settings.h"
#include "engine/web/Web.h"
#include "game/localisation/LanguageLabel.h"
#include "game/persistence/SavedNumber.h"
#include "game/session/ComponentCalls.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_ABSTRACT_COMPONENT(OfferDialog);

void OfferDialog::Reflect(ClassBuilder<OfferDialog>& t) {
    t.Field("messageBox", &OfferDialog::messageBox)
        .Field("parentContent", &OfferDialog::parentContent)
        .Field("imageButApplyCancel", &OfferDialog::imageButApplyCancel)
        .Field("colorApply", &OfferDialog::colorApply)
        .Field("colorCancel", &OfferDialog::colorCancel)
        .Field("requestTime", &OfferDialog::requestTime)
        .Field("maxTime", &OfferDialog::maxTime)
        .Field("textTitle", &OfferDialog::textTitle)
        .Field("textInfo", &OfferDialog::textInfo)
        .Field("textNote", &OfferDialog::textNote)
        .Field("textNoContent", &OfferDialog::textNoContent)
        .Field("textApplyCancel", &OfferDialog::textApplyCancel)
        .Method("StartShowMessage", &OfferDialog::StartShowMessage)
        .Method("UpdateLanguage", &OfferDialog::UpdateLanguage)
        .Method("ButtonApplyCancelClick", &OfferDialog::ButtonApplyCancelClick)
        .Method("ButtonCloseClick", &OfferDialog::ButtonCloseClick)
        .Method("HandleFailLoad", &OfferDialog::HandleFailLoad);
}

bool OfferDialog::AcceptsOffer(const std::string& reply) const {
    const OfferKind offer = kind();
    if (reply.empty() || reply == "null") return false;
    // The count must match exactly: a mission reply with five or seven fields is refused, as
    // missions need six.
    if (SavedNumber::Split(reply).size() != offer.fieldCount) return false;
    // A repeat of the old record is taken only when newDay is set.
    return offer.newDay || reply != offer.old;
}

void OfferDialog::ShowButton(bool cancel) {
    LanguageLabel::Title(textApplyCancel.Get(), cancel ? AllLanguages::menuCancel : AllLanguages::menuApply);
    if (Image* background = imageButApplyCancel.Get()) background->color = cancel ? colorCancel : colorApply;
}

void OfferDialog::ShowContent(const std::string& record) {
    emptyState = false;
    if (Text* none = textNoContent.Get()) none->gameObject().SetActive(false);
    SetShown(parentContent.Get(), true);
    SetValueContent(record);
}

void OfferDialog::HandleFailLoad() {
    emptyState = true;
    ShowButton(false);
    if (Text* none = textNoContent.Get()) none->gameObject().SetActive(true);
    SetShown(parentContent.Get(), false);
}

void OfferDialog::UpdateLanguage() {
    const OfferKind offer = kind();
    LanguageLabel::Title(textTitle.Get(), offer.title);
    LanguageLabel::Body(textInfo.Get(), offer.info);
    LanguageLabel::Body(textNote.Get(), offer.note);
    LanguageLabel::Title(textNoContent.Get(), offer.none);
    ShowButton(!offer.use.empty());
}

void OfferDialog::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    // The dialog starts out empty and ShowContent undoes that later. While the first fetch runs,
    // the button therefore closes the dialog, as there is nothing to accept yet.
    HandleFailLoad();
    const OfferKind offer = kind();
    if (offer.use.empty()) {
        FetchOffer();
        return;
    }
    // A stored offer takes precedence, so a pending automatic accept is dropped.
    offer.autoGet = false;
    ShowContent(offer.use);
    // Has to follow HandleFailLoad, which leaves the button on its apply look.
    ShowButton(true);
    offer.reset();
}

void OfferDialog::AcceptOffer() {
    const OfferKind offer = kind();
    ShowButton(true);
    // Must come before reset, which derives the run's values from the active record.
    offer.use = offer.fresh;
    offer.save();
    offer.reset();
    offer.autoGet = false;
}

void OfferDialog::ButtonApplyCancelClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    const OfferKind offer = kind();
    if (!offer.use.empty()) {
        // Dropping is not completing: the same offer may come again.
        ShowButton(false);
        offer.use = "";
        offer.save();
        // Looks for a replacement at once, now that no offer is active.
        FetchOffer();
    } else if (emptyState) {
        ButtonCloseClick();
    } else {
        AcceptOffer();
    }
}

void OfferDialog::ButtonCloseClick() {
    kind().save();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    FireTrigger(messageBox.Get(), "TriClose");
}

void OfferDialog::FetchOffer() {
    // Only one fetch runs at a time, so the reply to an earlier one cannot overwrite a later
    // result.
    if (fetching) StopRoutine(fetching);
    fetching = StartRoutine(GetValue());
}

Routine OfferDialog::GetValue() {
    const OfferKind offer = kind();
    // The address is built once and kept in the session through the reference, so later fetches
    // reuse it and a link that is already set wins.
    if (offer.link.empty()) offer.link = Settings::GetString("scoreServerBase") + offer.script;
    WebForm form;
    form.AddField("table", offer.table);
    std::shared_ptr<WebRequest> request = Web::Post(offer.link, form);
    for (float waited = 0; !request->isDone() && waited < maxTime; waited += requestTime)
        co_await WaitForSeconds(requestTime);
    co_await WaitUntilDone(*request);
    // A failed request becomes an empty reply, which AcceptsOffer refuses, so network errors and
    // unusable replies share one path. The text is copied before the request is released.
    const std::string reply = request->error().empty() ? request->text() : "";
    request->Release();
    // Marks the fetch as over, so the next FetchOffer does not try to stop a finished routine.
    fetching = 0;
    if (!AcceptsOffer(reply)) {
        HandleFailLoad();
        co_return;
    }
    offer.fresh = reply;
    ShowContent(reply);
    ShowButton(false);
    // Accepts without a press. AcceptOffer clears the flag, so this happens once, and switches the
    // button just set to apply over to cancel.
    if (offer.autoGet) AcceptOffer();
}

}  // namespace vantrek
