/*
 * Looks up one text by its key name when the object is enabled and writes it to the Text on the
 * same object. UpdateLanguage is also registered by name, so it can run again without a new
 * enable. If any lookup step fails, the label keeps its old text and font.
 */
#include "game/localisation/LanguageKeyLabel.h"

#include "engine/core/FieldPath.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageLabel.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(LanguageKeyLabel);

void LanguageKeyLabel::Reflect(ClassBuilder<LanguageKeyLabel>& t) {
    t.Field("key", &LanguageKeyLabel::key).Field("title", &LanguageKeyLabel::title);
    t.Method("UpdateLanguage", &LanguageKeyLabel::UpdateLanguage);
}

void LanguageKeyLabel::OnEnable() {
    UpdateLanguage();
}

void LanguageKeyLabel::UpdateLanguage() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) return;
    Json texts;
    try {
        texts = GetFieldPath(world(), "AllLanguages." + key);
    } catch (const std::exception& e) {
        Log::Error("LanguageKeyLabel on ", gameObject().name, ": no text '", key, "': ", e.what());
        return;
    }
    // A negative index turns into a huge size_t here, so the size check below rejects it too.
    const auto language = static_cast<size_t>(Modules::indexLanguage);
    if (!texts.is_array() || language >= texts.size() || !texts[language].is_string()) return;
    label->text = texts[language].get<std::string>();
    if (title)
        LanguageLabel::TitleFont(label);
    else
        LanguageLabel::BodyFont(label);
}

}  // namespace vantrek
