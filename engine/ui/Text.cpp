/*
 * Registers the label and builds its coloured lines afresh on each call, with the draw colour of
 * that moment as the base.
 */
#include "engine/ui/Text.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(Text);

void Text::Reflect(ClassBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap);
}

std::vector<std::vector<RichTextRun>> Text::Lines() const {
    std::vector<RichTextRun> runs;
    // With richText off, tags stay visible as text. Either way an empty label gives one line
    // without runs.
    if (richText)
        runs = RichText::Parse(text, drawColor());
    else if (!text.empty())
        runs.push_back({text, drawColor()});
    return RichText::SplitLines(runs);
}

}  // namespace vantrek
