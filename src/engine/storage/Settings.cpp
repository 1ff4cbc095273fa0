/*
 * Keeps the current settings as a tree that starts as settings.yaml and takes overrides on top.
 * Apply walks the overrides beside the defaults, which decide what keys and sorts of value are
 * allowed, and At reads from the merged tree.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/text/Format.h"

namespace kv::Settings {
namespace {

struct Current {
    Data root = Resources::Yaml("settings.yaml");
};

// Values are read long after they are loaded; one that would fail then must fail now.
void CheckSort(const Data& value, const Data& model) {
    // The default's text decides the sort. Whole numbers are tried before reals because "10" would
    // pass as both: a default of 10 refuses 2.5, while one of 1.0 takes it.
    if (model.IsList())
        value.List();
    else if (model.text == "true" || model.text == "false")
        value.As<bool>();
    else if (ParseInt(model.text))
        value.As<int32_t>();
    else if (ParseFloat(model.text))
        value.As<float>();
    else
        value.Text();
}

void Merge(Data& target, const Data& defaults, const Data& overrides) {
    for (const Data& entry : overrides.Entries()) {
        // The model comes from the defaults, not from `target`: an earlier override of 1.0 by 2
        // must not turn the setting into a whole number.
        const Data* model = defaults.Find(entry.key);
        if (!model)
            entry.Fail(fmt::format("unknown setting '{}'", entry.key));
        // The key is sure to be found, since `target` began as the defaults and merging replaces
        // entries without removing them.
        Data& current = *std::ranges::find(target.items, entry.key, &Data::key);
        if (model->IsMap()) {
            Merge(current, *model, entry);
        } else {
            CheckSort(entry, *model);
            // A list lands here too, so it is replaced as a whole and not joined to the old one.
            current = entry;
        }
    }
}

} // namespace

const Data& At(std::string_view path) {
    const Data* data = &Engine::Get<Current>().root;
    for (const std::string& key : Split(path, "."))
        data = &data->At(key);
    return *data;
}

void Apply(const Data& overrides) {
    Merge(Engine::Get<Current>().root, Resources::Yaml("settings.yaml"), overrides);
}

} // namespace kv::Settings
