/*
 * Rewrites the parsed text of a scene or template file until only plain nodes are left. Expand
 * takes one shorthand off a node and hands the result to itself: repeats first, then
 * `include_all`, conditions, and one style or include at a time. When none is left, the children
 * are expanded, the patches applied, and the node joins its siblings, so one node in the text can
 * yield none, one or several. Apply lays a node over its base, and Merge decides for each key
 * whether the values join or replace.
 */
#include "engine/scene/SceneText.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace kv {
namespace {

// Repeats, bases and levels of children all add to the depth, so a style that uses itself ends in
// an error rather than a stack overflow.
constexpr int kDeepestNesting = 200;

// Every style of content/styles, by name.
struct Styles {
    Styles() {
        for (const std::string& file : Resources::List("styles", ".yaml")) {
            for (const Data& style : Resources::Yaml(file).Entries()) {
                if (const auto [first, isNew] = byName.try_emplace(style.key, style); !isNew)
                    style.Fail(fmt::format("style '{}' is also defined at {}", style.key, first->second.Place()));
            }
        }
    }

    std::map<std::string, Data> byName;
};

// A new value that errors attribute to the place of `origin`.
Data Made(const Data& origin, Data::Kind kind, std::string key = {}, std::string text = {}) {
    return {.kind = kind, .key = std::move(key), .text = std::move(text), .file = origin.file, .line = origin.line};
}

Data* Entry(Data& map, std::string_view key) {
    return const_cast<Data*>(map.Find(key));
}

std::optional<Data> Take(Data& map, std::string_view key) {
    Data* entry = Entry(map, key);
    if (!entry)
        return std::nullopt;
    Data taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

// A single value becomes a list of one and null an empty list, so `use: a` means the same as `use:
// [a]`. The wrapped value keeps its key.
Data AsList(Data value) {
    if (value.IsList())
        return value;
    Data list = Made(value, Data::Kind::List, value.key);
    if (!value.IsNull())
        list.items.push_back(std::move(value));
    return list;
}

// Every other value counts as set, even 0.
bool IsSet(const Data& value) {
    return !value.IsNull() && value.text != "false";
}

// Replaces each "$name" or "${name}" of a text by the parameter's own text.
std::string Interpolate(const std::string& text, const Data& parameters) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '$') {
            // An underscore belongs to the name: with kind = orc and i = 3, "${kind}_$i" gives
            // "orc_3", while "$kind_$i" asks for a parameter "kind_". An unknown name stays in the
            // text as it was written.
            const bool braced = text[at + 1] == '{';
            const size_t begin = at + 1 + braced;
            size_t end = begin;
            while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')
                ++end;
            if (const Data* value = parameters.Find(text.substr(begin, end - begin))) {
                result += value->text;
                at = end + braced;
                continue;
            }
        }
        result += text[at++];
    }
    return result;
}

// False when the value is a parameter that was given nothing, and so is left out.
bool Substitute(Data& value, const Data& parameters) {
    if (!value.IsScalar()) {
        // This reaches nested nodes too, so an outer repeat has filled in its values before an
        // inner one runs.
        std::erase_if(value.items, [&](Data& item) { return !Substitute(item, parameters); });
        return true;
    }
    if (value.text.find('$') == std::string::npos)
        return true;
    // A text that is just "$name" is replaced by the parameter itself, which may be a map or a
    // list. Anything else, "${name}" included, stays a text.
    const Data* whole = value.text.starts_with('$') ? parameters.Find(value.text.substr(1)) : nullptr;
    if (!whole) {
        value.text = Interpolate(value.text, parameters);
        return true;
    }
    std::string key = std::move(value.key);
    value = *whole;
    value.key = std::move(key);
    // A null `when` has to stay, because ConditionsHold takes a missing one as true and a null one
    // as false.
    return !value.IsNull() || value.key == "when";
}

// Maps merge key by key, the lists named here grow, and everything else is replaced.
void Merge(Data& base, Data over) {
    if (over.key == "children" || over.key == "bind" || over.key == "use") {
        base = AsList(std::move(base));
        std::ranges::move(AsList(std::move(over)).items, std::back_inserter(base.items));
    } else if (base.IsMap() && over.IsMap()) {
        for (Data& entry : over.items) {
            if (Data* existing = Entry(base, entry.key))
                Merge(*existing, std::move(entry));
            else
                base.items.push_back(std::move(entry));
        }
    } else if (!base.IsMap() || !over.IsNull()) {
        // A null doesn't get here when the base is a map, so a component named without fields
        // keeps those of its style, while `false` replaces the map and drops the component.
        base = std::move(over);
    }
}

void MergeEntry(Data& map, Data entry) {
    Data wrapper = Made(entry, Data::Kind::Map);
    wrapper.items.push_back(std::move(entry));
    Merge(map, std::move(wrapper));
}

template <class Matches>
Data* FindDescendant(Data& node, const Matches& matches) {
    Data* children = Entry(node, "children");
    if (!children || !children->IsList())
        return nullptr;
    if (const auto child = std::ranges::find_if(children->items, matches); child != children->items.end())
        return &*child;
    for (Data& child : children->items) {
        if (Data* found = FindDescendant(child, matches))
            return found;
    }
    return nullptr;
}

// Each part may lie at any depth below the one before. The first node found for a part is final:
// if the rest isn't below it, no other is tried.
Data* FindNamed(Data& node, std::string_view path) {
    const size_t slash = path.find('/');
    Data* first = FindDescendant(
        node, [&](const Data& child) { return child.Get<std::string>("name", "") == path.substr(0, slash); });
    return first && slash != std::string_view::npos ? FindNamed(*first, path.substr(slash + 1)) : first;
}

// Lays `node` over a style or an included file. Its keys that name parameters fill those in.
Data Apply(Data base, Data node) {
    base.Entries();
    base.kind = Data::Kind::Map;
    if (std::optional<Data> parameters = Take(base, "params")) {
        parameters->Entries();
        for (Data& parameter : parameters->items) {
            // Taken off the node, as it would otherwise be merged in as a property as well.
            if (std::optional<Data> given = Take(node, parameter.key))
                parameter = std::move(*given);
        }
        Substitute(base, *parameters);
    }
    // The children go into the slot ahead of the merge, which would add them to the base's own
    // children instead.
    if (Data* slot = FindDescendant(base, [](const Data& child) { return child.Find("slot"); })) {
        if (std::optional<Data> children = Take(node, "children"))
            MergeEntry(*slot, std::move(*children));
    }
    // Of several styles the later ones win, and each wins over those that it uses itself.
    std::optional<Data> ownStyles = Take(base, "use");
    base.file = node.file;
    base.line = node.line;
    // A lone child wrapped by AsList still has the key "children", and Merge would then append the
    // whole node to a list.
    node.key.clear();
    Merge(base, std::move(node));
    // The base's own styles go to the end of the list, where TakeBase looks next. With `use: [a,
    // b]`, where b uses c, b is applied first and leaves [a, c]; then come c and a. The node thus
    // wins over b, b over c, and c over a.
    if (ownStyles)
        MergeEntry(base, std::move(*ownStyles));
    return base;
}

Data Included(const Data& path) {
    const std::string file = path.Text() + ".yaml";
    if (!Resources::Exists(file))
        path.Fail(fmt::format("no file '{}' to include", file));
    return Resources::Yaml(file);
}

// The next style or file that `node` builds on, taken off the node.
std::optional<Data> TakeBase(Data& node) {
    if (const std::optional<Data> path = Take(node, "include"))
        return Included(*path);
    std::optional<Data> use = Take(node, "use");
    Data names = use ? AsList(std::move(*use)) : Data();
    if (names.items.empty())
        return std::nullopt;
    const Data name = std::move(names.items.back());
    names.items.pop_back();
    // The list goes back even when it is empty; the next call then takes it off, so that no `use`
    // reaches the builder.
    node.items.push_back(std::move(names));

    const auto& styles = Engine::Get<Styles>().byName;
    const auto style = styles.find(name.Text());
    if (style == styles.end())
        name.Fail(fmt::format("unknown style '{}'", name.text));
    return style->second;
}

// The parameters of each copy that `repeat` or `each` asks for.
std::optional<std::vector<Data>> TakeRounds(Data& node) {
    // For `each: [{hp: 5}, x]` the first round has hp = 5, the whole map as item, i = 0 and n = 1,
    // and the second has item = x, i = 1 and n = 2. A negative `repeat` gives no rounds.
    std::vector<Data> rounds;
    if (const std::optional<Data> count = Take(node, "repeat")) {
        rounds.assign(size_t(std::max(0, count->As<int>())), Made(*count, Data::Kind::Map));
    } else if (const std::optional<Data> list = Take(node, "each")) {
        for (Data item : list->List()) {
            rounds.push_back(item.IsMap() ? item : Made(item, Data::Kind::Map));
            item.key = "item";
            rounds.back().items.push_back(std::move(item));
        }
    } else {
        return std::nullopt;
    }
    for (size_t i = 0; i < rounds.size(); ++i) {
        rounds[i].items.push_back(Made(node, Data::Kind::Scalar, "i", std::to_string(i)));
        rounds[i].items.push_back(Made(node, Data::Kind::Scalar, "n", std::to_string(i + 1)));
    }
    return rounds;
}

void Expand(Data node, std::vector<Data>& siblings, int depth);

void ExpandChildren(Data& node, int depth) {
    Data* children = Entry(node, "children");
    if (!children)
        return;
    children->List();
    // The list is emptied first, since the results of each child go back into it.
    for (Data& child : std::exchange(children->items, {}))
        Expand(std::move(child), children->items, depth + 1);
}

// Runs after the children are expanded, so that a patch can reach nodes that came from styles,
// includes and repeats. The target's children are then expanded again for the sake of those that
// the patch added; finished ones pass through unchanged.
void ApplyPatches(Data& node, int depth) {
    const Data patches = Take(node, "with").value_or(Data());
    for (Data patch : patches.Entries()) {
        Data* target = FindNamed(node, patch.key);
        if (!target)
            patch.Fail(fmt::format("no child '{}' to change", patch.key));
        patch.key.clear();
        Merge(*target, std::move(patch));
        ExpandChildren(*target, depth);
    }
}

void Expand(Data node, std::vector<Data>& siblings, int depth) {
    if (depth > kDeepestNesting)
        node.Fail("a style or an included file uses itself");

    // Repeats come before the conditions, so that the `when` of a copy can depend on its own
    // values.
    if (const std::optional<std::vector<Data>> rounds = TakeRounds(node)) {
        for (const Data& parameters : *rounds) {
            Data copy = node;
            Substitute(copy, parameters);
            Expand(std::move(copy), siblings, depth + 1);
        }
    } else if (const std::optional<Data> folder = Take(node, "include_all")) {
        for (const std::string& file : Resources::List(folder->Text(), ".yaml"))
            Expand(Apply(Resources::Yaml(file), node), siblings, depth + 1);
    } else if (!ConditionsHold(node)) {
        return;
    } else if (std::optional<Data> base = TakeBase(node)) {
        // These have held already. Left on the node, they would replace the conditions of the
        // base, which the next call tests.
        Take(node, "when");
        Take(node, "unless");
        Expand(Apply(std::move(*base), std::move(node)), siblings, depth + 1);
    } else {
        ExpandChildren(node, depth);
        ApplyPatches(node, depth);
        siblings.push_back(std::move(node));
    }
}

} // namespace

Data ExpandSceneFile(const std::string& path) {
    const Data& file = Resources::Yaml(path);
    std::vector<Data> roots;
    // Laid over by an empty node, the file gets the default values of its own parameters.
    Expand(Apply(file, Made(file, Data::Kind::Map)), roots, 0);
    if (roots.size() != 1)
        file.Fail("expected one node at the top of the file");
    return std::move(roots.front());
}

bool ConditionsHold(const Data& map) {
    const Data* when = map.Find("when");
    const Data* unless = map.Find("unless");
    return (!when || IsSet(*when)) && !(unless && IsSet(*unless));
}

} // namespace kv
