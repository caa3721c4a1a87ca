/*
 * Strips rich-text tags by dropping whatever stands between angle brackets, without checking tag
 * names.
 */
#include "engine/ui/Text.h"

namespace eng::ui {

std::string Text::PlainText() const {
    if (!richText) return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            // An opening bracket that is never closed stays as plain text.
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace eng::ui
