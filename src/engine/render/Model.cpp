/*
 * Ties a figure's parts to nodes and adds an item to the view for each part whose node is active.
 * The two part lists run in parallel, so an index means the same part in both.
 */
#include "engine/render/Model.h"

#include "engine/render/View.h"
#include "engine/scene/ClassTable.h"
#include "engine/time/Time.h"

namespace kv {

COMPONENT(Model, FIELD(model), FIELD(skin), FIELD(tint), FIELD(castShadows), FIELD(receiveShadows), FIELD(figure),
          FIELD(parts))

namespace {

constexpr float kBrightestFlash = 0.62f;

Ref<Node> ChildNamed(Ref<Node> parent, const std::string& name) {
    for (const auto& child : parent->OwnedChildren()) {
        if (child->name == name)
            return child.get();
    }
    const Ref<Node> child = Node::Create(name, parent);
    child->layer = parent->layer;
    return child;
}

} // namespace

void Model::OnLoaded(const Data& source) {
    if (model.empty())
        return;
    try {
        SetModel(model);
    } catch (const DataError& error) {
        source.Fail(error.what());
    }
}

void Model::SetModel(const std::string& name) {
    // Load comes first: if it throws, the old figure, name and parts stay.
    figure = &Figure::Load(name, skin);
    model = name;
    MakeParts();
}

void Model::SetSkin(const std::string& name) {
    figure = &Figure::Load(model, name);
    skin = name;
}

void Model::Flash(float seconds) {
    flashSeconds = seconds;
    flashEnd = Time::PreciseNow() + seconds;
}

void Model::MakeParts() {
    // The first part is this component's own node. A parent must come before its children in the
    // figure, because its node is looked up here.
    parts = {node};
    for (const Figure::Part& part : std::span(figure->parts).subspan(1)) {
        parts.push_back(ChildNamed(parts[part.parent], part.name));
        // Pivots share one space, so a part at height 3 under a parent at height 2 gets a local
        // height of 1.
        parts.back()->SetLocalPosition(part.pivot - figure->parts[part.parent].pivot);
    }
}

void Model::AddTo(View& view) const {
    // Falls linearly from the peak to zero: halfway through a flash it is 0.31.
    const float flash = kBrightestFlash * Clamp01(float(flashEnd - Time::PreciseNow()) / flashSeconds);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] && parts[i]->IsActiveInHierarchy())
            view.items.push_back(
                {&figure->parts[i], parts[i]->WorldMatrix(), tint, flash, castShadows, receiveShadows});
    }
}

} // namespace kv
