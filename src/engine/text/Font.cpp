/*
 * Resolves font names to chains of typefaces and picks the face that draws a given character. All
 * the data sits in one Library, built from fonts.yaml on first use; a Font is only a pointer to a
 * chain in it. The preferred fallback is shared state there, so changing it affects every font at
 * once.
 */
#include "engine/text/Font.h"

#include "engine/core/Resources.h"
#include "engine/text/Typeface.h"

namespace kv {

struct Font::Chain {
    std::string name;
    float weight = 0;
    std::vector<Typeface*> faces;
};

namespace {

struct Library {
    // Chains point at these faces and fonts point at the chains. A std::map never moves its
    // elements, so the pointers hold as entries are added.
    std::map<std::string, Typeface, std::less<>> faces;
    std::map<std::string, Font::Chain, std::less<>> fonts;
    Typeface* preferred = nullptr;

    Library() {
        const Data& file = Resources::Yaml("fonts.yaml");
        // Faces have to be loaded before the fonts, because ReadChain looks them up by name.
        for (const Data& face : file.At("faces").Entries())
            faces.try_emplace(face.key, face);
        for (const Data& font : file.At("fonts").Entries())
            fonts.emplace(font.key, ReadChain(font));
    }

    Font::Chain ReadChain(const Data& font) {
        font.AllowKeys({"weight", "faces"});
        Font::Chain chain{font.key, font.Get("weight", 0.0f)};
        for (const Data& name : font.At("faces").List()) {
            if (!faces.contains(name.Text()))
                name.Fail("unknown face '" + name.Text() + "'");
            chain.faces.push_back(&faces.at(name.Text()));
        }
        // MainFace takes the front of the chain without a check and relies on this one.
        if (chain.faces.empty())
            font.Fail("a font needs a face");
        return chain;
    }
};

Library& TheLibrary() {
    static Library library;
    return library;
}

} // namespace

Font::Font() : Font(Named("display")) {}

Font Font::Named(std::string_view name) {
    const auto found = TheLibrary().fonts.find(name);
    if (found == TheLibrary().fonts.end())
        throw std::invalid_argument(fmt::format("unknown font '{}'", name));
    // Fonts of one name share one chain, which is why comparing two Fonts can simply compare
    // pointers.
    return Font(&found->second);
}

void Font::PreferFallback(std::string_view face) {
    Library& library = TheLibrary();
    const auto found = library.faces.find(face);
    // An unknown name clears the preference just as an empty one does.
    library.preferred = found != library.faces.end() ? &found->second : nullptr;
}

const std::string& Font::Name() const {
    return chain->name;
}

float Font::Weight() const {
    return chain->weight;
}

Typeface& Font::MainFace() const {
    return *chain->faces.front();
}

Typeface* Font::FaceFor(char32_t character) const {
    constexpr char32_t kHangulFirst = 0xAC00, kHangulLast = 0xD7A3;
    if (MainFace().Draws(character))
        return &MainFace();
    // The preferred face need not belong to this font's chain. Hangul passes it by: U+AC00 goes on
    // to the chain even if the preferred face draws it.
    Typeface* preferred = TheLibrary().preferred;
    const bool hangul = character >= kHangulFirst && character <= kHangulLast;
    if (preferred && !hangul && preferred->Draws(character))
        return preferred;
    const auto found = std::ranges::find_if(chain->faces, [&](Typeface* face) { return face->Draws(character); });
    return found != chain->faces.end() ? *found : nullptr;
}

void Read(const Data& data, Font& font) {
    // Checked before Named, which would throw a plain invalid_argument, so that the error is
    // raised through the data that holds the name.
    if (!TheLibrary().fonts.contains(data.Text()))
        data.Fail("unknown font '" + data.Text() + "'");
    font = Font::Named(data.Text());
}

} // namespace kv
