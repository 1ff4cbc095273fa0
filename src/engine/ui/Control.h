#pragma once

#include "engine/scene/ClassTable.h"

#include <set>

namespace kv {

// The handlers that code has bound to a press so far, by the names that their class tables give them. The files tell
// the others; a tool that checks a handler before its widget is there reads both.
const std::set<std::string, std::less<>>& HandlersBoundInCode();
void NoteHandlerBoundInCode(std::string name);

// The listeners that code adds to a widget, whose names are noted as they are added.
template <class... Args>
class Listeners : public Signal<Args...> {
public:
    void Add(Callback<Args...> callback) {
        if (std::string name = HandlerName(callback); !name.empty())
            NoteHandlerBoundInCode(std::move(name));
        Signal<Args...>::Add(std::move(callback));
    }
};

// A widget that answers a press and release inside its rectangle. It swallows presses even while it is disabled or not
// interactable; only the latter shows.
class Control : public Component {
    DECLARE_COMPONENT(Control, Component);

public:
    bool CanBePressed() const { return interactable && IsLive(); }

    virtual void Click() = 0;
    virtual std::vector<std::string> HandlerNames() const = 0;
    virtual bool LooksDisabled() const { return !interactable && greys; }

    void OnDisable() override;

    void SetHeld(bool value);
    // How its picture is squashed just now. The node's own scale is left to tweens and game code.
    Vec2 Squash() const;

    bool interactable = true;
    Signal<> feedback; // called before a click that the finger made: for its sound

protected:
    template <class... Signals>
    static std::vector<std::string> NamesOf(const Signals&... signals) {
        std::vector<std::string> names;
        const auto add = [&](const auto& signal) {
            for (const auto& callback : signal.callbacks) {
                if (std::string name = HandlerName(callback); !name.empty())
                    names.push_back(std::move(name));
            }
        };
        (add(signals), ...);
        return names;
    }

private:
    bool greys = true;
    bool squashes = true;
    Vec2 reach{0}; // how far beyond its rectangle it takes presses
    bool held = false;
    double heldChangedAt = -1;

    friend class WidgetTree;
};

} // namespace kv
