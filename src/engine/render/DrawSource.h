#pragma once

#include "engine/render/DrawList.h"

#include <vector>

namespace kv {

// The lists of one frame. They are not copied: each must stay as it is until the frame is drawn.
struct DrawQueue {
    enum class Depth { Tested, OnTop };

    struct Entry {
        const DrawList* list = nullptr;
        int order = 0;
        int layer = 0;
        Depth depth = Depth::OnTop;
    };

    // In logical pixels from the bottom left, drawn after every camera; lower orders first.
    void AddScreen(const DrawList& list, int order) { screen.push_back({&list, order}); }

    // In world units, drawn after the models by each camera that sees the layer; lower orders first. Neighbours that
    // use the same texture share a draw call, so a list for every label is cheap.
    void AddWorld(const DrawList& list, int layer, Depth depth, int order = 0) {
        world.push_back({&list, order, layer, depth});
    }

    std::vector<Entry> screen;
    std::vector<Entry> world;
};

// Whatever hands lists to the renderer. For as long as it lives it is asked once for each frame that is drawn, in the
// order of creation; frames that are not drawn cost it nothing.
class DrawSource {
public:
    DrawSource();
    DrawSource(const DrawSource&) : DrawSource() {}
    DrawSource& operator=(const DrawSource&) { return *this; }
    virtual ~DrawSource();

    static void CollectAll(DrawQueue& queue);

    virtual void Submit(DrawQueue& queue) = 0;
};

} // namespace kv
