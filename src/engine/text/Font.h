#pragma once

#include <string>
#include <string_view>

namespace kv {

class Data;
class Typeface;

// A font of content/fonts.yaml: a chain of typefaces and a stroke weight. Naming one opens no font file.
class Font {
public:
    Font(); // "display"
    static Font Named(std::string_view name);

    // Chinese and Japanese share characters but not their shapes. The named face is asked before every font's other
    // fallbacks; an empty name restores the written order.
    static void PreferFallback(std::string_view face);

    const std::string& Name() const;
    float Weight() const;

    // The first face that draws the character, or none.
    Typeface* FaceFor(char32_t character) const;
    Typeface& MainFace() const;

    bool operator==(const Font&) const = default;

    struct Chain;

private:
    explicit Font(const Chain* chain) : chain(chain) {}
    friend void Read(const Data& data, Font& font);

    const Chain* chain;
};

void Read(const Data& data, Font& font);

} // namespace kv
