#pragma once

#include "engine/ui/Control.h"

namespace kv {

class Text;

// Shows the chosen option, and opens the list of all of them when it is pressed. The list is made in the scene file:
// each row binds its text to `options` and its tick to `marks`, and calls `Choose` with its index. `shown` hears the
// list open (true) and close (false), so that the screen can hand the back key to it meanwhile.
class Dropdown : public Control {
    DECLARE_COMPONENT(Dropdown, Control);

public:
    int Value() const { return value; }
    // Clamped to the options. Notifies on a change, and only then.
    void SetValue(int index);

    void OnLoaded(const Data& source) override;
    void OnDisable() override;
    void Click() override;
    std::vector<std::string> HandlerNames() const override { return NamesOf(change, shown); }

    bool IsOpen() const;
    void CloseList();

private:
    void Choose(int index);
    void ShowValue();
    void KeepListOnScreen();

    int value = 0;
    Ref<Text> label;
    Ref<Node> list;  // shown while it is open
    Ref<Node> sheet; // the visible part of the list
    std::vector<Ref<Text>> options;
    std::vector<Ref<Node>> marks;
    Signal<int> change;
    Signal<bool> shown;
};

} // namespace kv
