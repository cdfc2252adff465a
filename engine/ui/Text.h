#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace vantrek {

// A label. `font` is a font name from the per-language font lists; the renderer resolves it to
// a face. "\n" in the text breaks the line; with richText the colour tags of RichText colour
// parts of it. Labels do not take the pointer unless raycastTarget is set, so a caption never
// swallows the press meant for the button or the input area under it.
//
// JSON: {"type": "Text", "text": "Tap to play", "font": "Noto Sans", "fontSize": 14,
//        "color": [1, 1, 1, 1], "alignment": "upperLeft" | "upperCenter" | ... | "lowerRight",
//        "lineSpacing": 1, "richText": true, "wrap": true, "raycastTarget": false, "alpha": 1}
class Text : public Graphic {
    VANTREK_COMPONENT(Text)
    static void Reflect(ClassBuilder<Text>& t);

    Text() { raycastTarget = false; }

    std::string text;
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::upperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;

    // What to draw: the text in coloured runs, line by line, in the label's draw colour.
    std::vector<std::vector<RichTextRun>> Lines() const;
};

}  // namespace vantrek
