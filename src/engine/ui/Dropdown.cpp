/*
 * Keeps a chosen index in step with a label and a row of marks, and opens and closes the list from
 * which a new index comes. A press opens the list; a row's Choose closes it and passes its index
 * to SetValue, which redraws before it notifies. OnLoaded checks the value against the options
 * before ShowValue first indexes them.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"

namespace kv {

COMPONENT(Dropdown, FIELD(value), FIELD(label), FIELD(list), FIELD(sheet), FIELD(options), FIELD(marks), FIELD(change),
          FIELD(shown), METHOD(Choose), METHOD(CloseList))

void Dropdown::OnLoaded(const Data& source) {
    if (!label || !list || !sheet || value < 0 || value >= std::ssize(options))
        source.Fail("a drop-down needs a label, a list, a sheet and an option for its value");
    ShowValue();
}

void Dropdown::OnDisable() {
    Base::OnDisable();
    CloseList();
}

void Dropdown::Click() {
    // Read before Show, so that a press while the list is open places the sheet again but does not
    // announce a second opening.
    const bool opening = !IsOpen();
    list->Show();
    KeepListOnScreen();
    if (opening)
        shown(true);
}

bool Dropdown::IsOpen() const {
    return list && list->IsActive();
}

void Dropdown::SetValue(int index) {
    index = std::clamp(index, 0, int(options.size()) - 1);
    if (std::exchange(value, index) == index)
        return;
    ShowValue();
    change(index);
}

void Dropdown::Choose(int index) {
    // Listeners hear the list close before they hear the new value.
    CloseList();
    SetValue(index);
}

void Dropdown::CloseList() {
    if (!IsOpen())
        return;
    list->Hide();
    shown(false);
}

void Dropdown::ShowValue() {
    label->SetText(options[value]->GetText());
    for (int i = 0; i < std::ssize(marks); ++i)
        marks[i]->SetActive(i == value);
}

void Dropdown::KeepListOnScreen() {
    constexpr float kScreenMargin = 16;
    // Arranged first, since a fitting layout sets the size that AreaOf reads below.
    if (const Ref<Layout> layout = sheet->Get<Layout>())
        layout->Arrange();
    // Only its origin is taken from the screen, since the sheet may be scaled while it pops in.
    const Vec2 origin = Vec2(WidgetTree::ToScreen(*sheet)[3]);
    const Area area = Rect::AreaOf(*sheet);
    const Area room = kScreenArea.Grown(Vec2(-kScreenMargin));
    // The outer max wins when the sheet is larger than the room, which keeps its left and bottom
    // edges inside. If the room starts at 16 and the sheet at -100, the origin is at least 116.
    const Vec2 inside = glm::max(glm::min(origin, room.max - area.max), room.min - area.min);
    sheet->SetLocalPosition(sheet->LocalPosition() + Vec3(inside - origin, 0));
}

} // namespace kv
