#pragma once

#include "engine/scene/Component.h"

namespace kv {

class Camera;

// The root of a piece of interface: widgets show only below one. They are drawn in the order of the tree, and higher
// orders on top. A canvas inside another only lifts its part of the tree to its own order, clear of any clipping.
class Canvas : public Component {
    DECLARE_COMPONENT(Canvas, Component);

public:
    enum class Space {
        Screen, // its widgets' world positions are screen pixels, unless it has a camera
        World,  // drawn by the cameras that see its layer, where the node stands; takes no presses
    };

    void OnLoaded(const Data& source) override;
    void OnReparented(Keep keep) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRoot() const;

    // From the node's space to the screen, or to the world.
    Mat4 RootTransform() const;
    void FollowCamera();

    int order = 0;
    Space space = Space::Screen;

    // A screen canvas with a camera stands `distance` in front of it and fills its view, so that its widgets have
    // positions in the world of the field. It looks just the same.
    Ref<Camera> camera;
    float distance = 100;

    bool billboard = false; // in the world: always faces the main camera
    bool onTop = true;      // in the world: models do not hide it

private:
    void CenterOnScreen();

    bool centered = false;
};

// Fades everything below it. What is fully faded still swallows presses, but cannot be pressed.
class CanvasGroup : public Component {
    DECLARE_COMPONENT(CanvasGroup, Component);

public:
    float alpha = 1;
};

// When its node is hidden, the picture lingers and fades for a moment. To the game and the finger it is gone at once.
class FadeOnHide : public Component {
    DECLARE_COMPONENT(FadeOnHide, Component);

public:
    void OnDisable() override;

    Ref<Node> shrinks; // a part that also grows smaller meanwhile
};

// Shows and lets be pressed only what lies inside this node's rectangle.
class Clipper : public Component {
    DECLARE_COMPONENT(Clipper, Component);
};

} // namespace kv
