/*
 * Flattens a label's lines of coloured runs into one block of text with a colour index per
 * character, then adds the font, pixel size, box and alignment for layout and the gradient for
 * painting. The block's attributes point into the paint's colour list, so the two belong together.
 */
#include "render/LabelText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"

namespace vantrek {

namespace {

// Snaps a fraction of the box to the nearest of 0, 0.5 and 1; exactly 0.25 or 0.75 counts as the
// middle.
TextAlign AlignOf(float fraction) {
    if (fraction < 0.25f) return TextAlign::start;
    return fraction > 0.75f ? TextAlign::end : TextAlign::middle;
}

// Han characters take the forms of the language the label's font names; otherwise the text decides.
std::string CjkLanguageOf(const std::string& font) {
    if (font.find("JP") != std::string::npos) return "ja";
    if (font.find("KR") != std::string::npos) return "ko";
    if (font.find("TC") != std::string::npos || font.find("HK") != std::string::npos) return "zh-tw";
    if (font.find("SC") != std::string::npos || font.find("CN") != std::string::npos) return "zh-cn";
    return "";
}

// Screen pixels per reference pixel where the label sits.
float TextScale(const Text& text) {
    // The label's own rectangle decides; without one, the nearest canvas up the parents does.
    if (const auto* rect = text.gameObject().GetComponent<RectTransform>()) return rect->pixelsPerUnit().y;
    for (const GameObject* o = &text.gameObject(); o; o = o->parent())
        if (const auto* canvas = o->GetComponent<Canvas>()) return canvas->scaleFactor();
    return 1;
}

}  // namespace

LabelText LabelText::Of(const Text& text, const ScreenRect& rect) {
    LabelText label;
    TextBlock& block = label.block;
    TextPaint& paint = label.paint;
    // Tags count from 0, so the list must start empty.
    paint.colours.clear();
    bool firstLine = true;
    for (const auto& line : text.Lines()) {
        if (!firstLine) {
            block.text.push_back(U'\n');
            // The newline needs a tag too, to keep attributes as long as the text.
            block.attributes.push_back(0);
        }
        firstLine = false;
        for (const RichTextRun& run : line) {
            std::u32string part = TextRuns::FromUtf8(run.text);
            block.text += part;
            // Tagged before the colour is added, so the size is this run's index: the first run
            // gets 0, the second 1.
            block.attributes.insert(block.attributes.end(), part.size(),
                                    static_cast<int>(paint.colours.size()));
            paint.colours.push_back(run.color);
        }
    }
    // Without a single run the text holds at most newlines, so there is nothing to draw.
    if (paint.colours.empty()) block.text.clear();
    block.family = text.font;
    block.cjkLanguage = CjkLanguageOf(text.font);
    // Size 20 at scale 1.33 gives 26.6, so 27 pixels; tiny labels keep at least 1.
    block.pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * TextScale(text))));
    block.width = rect.width();
    block.height = rect.height();
    block.horizontal = AlignOf(HorizontalFraction(text.alignment));
    block.vertical = AlignOf(FractionFromTop(text.alignment));
    block.wrap = text.wrap;
    block.lineSpacing = text.lineSpacing;
    if (const auto* gradient = text.gameObject().GetComponent<UIGradient>();
        gradient && gradient->enabled()) {
        paint.gradient = true;
        paint.gradientTop = gradient->topColor;
        paint.gradientBottom = gradient->bottomColor;
    }
    return label;
}

}  // namespace vantrek
