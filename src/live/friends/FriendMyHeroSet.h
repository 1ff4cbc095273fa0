/*
 * Declares the hero chooser and its rows: the chooser holds the selection and the list, while a
 * row knows just its hero's id and passes taps on.
 */
#pragma once

#include "data/inventory/Holdings.h"
#include "engine/Engine.h"

namespace kv {

class Image;
class Text;

// One hero of the chooser.
class FriendMyHeroSlot : public Component {
    DECLARE_COMPONENT(FriendMyHeroSlot, Component);

public:
    void SetInfo(int32_t heroId);
    void On_Click_Select();
    void On_Click_Show_Ability();
    // Does nothing, since the chooser answers the same event by building its rows again.
    void EVENT_NET_RECEIVE_SET_PORTRAIT(bool /*success*/) {}

private:
    void OnCreate() override;

    Ref<Image> knightIcon;
    Ref<Text> textPower, textName;
    int32_t knightId = 0;
};

// Lets the player choose the hero that others borrow.
class FriendMyHeroSet : public Component {
    DECLARE_COMPONENT(FriendMyHeroSet, Component);

public:
    void On_Click_Popup_MyHero_Set_Close();
    void EVENT_NET_RECEIVE_SET_PORTRAIT(bool success);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
    void ShowSelection();
    Routine CoroutineMyHeroDisplay();

    Ref<Image> knightMyHeroIcon;
    Ref<Text> textMyHeroPower, textMyHeroName;
    Ref<Node> heroContents, heroTemplate;
    Ref<FriendMyHeroSlot> heroTemplateUse; // the row of the selected hero

    // A value of 0 or less means that no hero is selected.
    int32_t m_selectHeroId = -1;
    std::vector<Ref<Node>> m_listMyHeroObj;
    // Copies taken at the last refresh, since the routine walks them across several waits.
    std::vector<InvenUnit> listKnightHaveID;
};

} // namespace kv
