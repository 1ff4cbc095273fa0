#include "backend/Names.h"

#include "base/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace kv::backend {
namespace {

constexpr char32_t kBrailleBlank = 0x2800; // drawn as nothing, and so a favourite of empty-looking names

// Controls, and the marks that embed, override or isolate a direction: they would turn the row's text around.
bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 ||
           c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

bool IsLineSpace(char32_t c) {
    return c == U'\t' || c == U'\n' || c == U'\r';
}

// Shows nothing of its own: a space of any width, a joiner, a selector, a filler.
bool IsBlank(char32_t c) {
    return u_isUWhiteSpace(UChar32(c)) || u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           c == kBrailleBlank;
}

// Joins what stands on either side of it; at the end of a name, it joins nothing.
bool IsJoiner(char32_t c) {
    return c == 0x034F || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060;
}

// The edges of the characters as a reader counts them, the grapheme clusters, of well-formed UTF-8: an emoji of a
// family, a letter with its marks, a flag.
std::vector<size_t> ClusterEdges(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    thread_local const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* source = utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status);
    if (clusters)
        clusters->setText(source, status);
    if (U_FAILURE(status) || !clusters) {
        utext_close(source);
        throw std::runtime_error(std::string("cannot find the characters of a name: ") + u_errorName(status));
    }
    std::vector<size_t> edges;
    for (int32_t edge = clusters->first(); edge != icu::BreakIterator::DONE; edge = clusters->next())
        edges.push_back(size_t(edge));
    utext_close(source);
    return edges;
}

// The name's characters that are shown as they are: well-formed, and with no hidden character.
std::string Shown(std::string_view name) {
    std::string shown;
    for (size_t at = 0; at < name.size();) {
        const std::optional<char32_t> character = DecodeUtf8At(name, at);
        if (character && IsLineSpace(*character))
            shown += ' ';
        else if (character && !IsHidden(*character))
            AppendUtf8(shown, *character);
    }
    return shown;
}

} // namespace

std::string CleanName(std::string_view name) {
    const std::string shown = Shown(name);
    const std::vector<size_t> edges = ClusterEdges(shown);

    std::string clean;
    size_t count = 0;
    size_t kept = 0; // the bytes up to the last character that shows something
    for (size_t edge = 1; edge < edges.size(); ++edge) {
        const std::string_view cluster = std::string_view(shown).substr(edges[edge - 1], edges[edge] - edges[edge - 1]);
        size_t characters = 0;
        size_t shownEnd = 0; // of the cluster, past its last character that is no blank nor joiner
        bool blank = true;
        for (size_t at = 0; at < cluster.size();) {
            const char32_t character = *DecodeUtf8At(cluster, at);
            ++characters;
            blank = blank && IsBlank(character);
            if (!IsJoiner(character))
                shownEnd = at;
        }
        // A cluster is kept whole or not at all, so that no joiner is left hanging.
        if (count + characters > kMaxNameCharacters)
            break;
        if (blank && clean.empty())
            continue;
        if (!blank)
            kept = clean.size() + shownEnd;
        clean += cluster;
        count += characters;
    }
    clean.resize(kept);
    return clean;
}

} // namespace kv::backend
