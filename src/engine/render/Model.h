#pragma once

#include "engine/scene/Component.h"

namespace kv {

class Figure;
struct View;

// Draws a file of content/models (see docs/models.md) while it is enabled. Each of the file's parts is a node below
// this one, which can be moved or hidden.
class Model : public Component {
    DECLARE_COMPONENT(Model, Component);

public:
    void OnLoaded(const Data& source) override;

    // For a model that is added from code, or that changes. Throws a DataError for an unknown one.
    void SetModel(const std::string& name);

    // One of the file's colour variants; empty for its own colours. Throws a DataError for an unknown one.
    void SetSkin(const std::string& name);
    const std::string& Skin() const { return skin; }

    // Turns it white, and lets that fade over so much game time.
    void Flash(float seconds = 0.15f);

    void AddTo(View& view) const;

    Color tint; // multiplies its colours; an alpha below 1 fades it
    bool castShadows = true;
    bool receiveShadows = false;

private:
    void MakeParts();

    std::string model;
    std::string skin;
    const Figure* figure = nullptr;
    std::vector<Ref<Node>> parts;
    double flashEnd = 0;
    float flashSeconds = 1;
};

} // namespace kv
