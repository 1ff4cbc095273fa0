/*
 * Runs the chooser of the hero that others borrow. Each refresh first settles the selected hero
 * and shows it in its own row, then copies the owned heroes and lets a coroutine add the others.
 * With a network manager, selecting a row only sends the choice; the answer comes back as an
 * event, and a successful one refreshes the whole chooser.
 */
#include "live/friends/FriendMyHeroSet.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "live/friends/Champion.h"
#include "platform/QvNetManager.h"

namespace kv {
namespace {

constexpr float kFirstRowDelay = 0.2f;
constexpr float kRowPace = 0.025f;
constexpr size_t kPacedRows = 8;

} // namespace

COMPONENT(FriendMyHeroSlot, FIELD(knightIcon), FIELD(textPower), FIELD(textName), METHOD(On_Click_Select),
          METHOD(On_Click_Show_Ability), METHOD(EVENT_NET_RECEIVE_SET_PORTRAIT))

COMPONENT(FriendMyHeroSet, FIELD(knightMyHeroIcon), FIELD(textMyHeroPower), FIELD(textMyHeroName), FIELD(heroContents),
          FIELD(heroTemplate), FIELD(heroTemplateUse), METHOD(On_Click_Popup_MyHero_Set_Close),
          METHOD(EVENT_NET_RECEIVE_SET_PORTRAIT), PROBE(m_selectHeroId, self.m_selectHeroId))

void FriendMyHeroSlot::OnCreate() {
    JxEventListener::AddListener("EVENT_NET_RECEIVE_SET_PORTRAIT", this);
}

void FriendMyHeroSlot::SetInfo(int32_t heroId) {
    knightId = heroId;
    Champion::OwnHero(heroId).ShowIn(knightIcon, textPower, textName);
}

void FriendMyHeroSlot::On_Click_Select() {
    if (QvNetManager::Static)
        QvNetManager::Static->SetPortrait(knightId);
    else
        QvInven::Static->portrait = knightId;
}

void FriendMyHeroSlot::On_Click_Show_Ability() {
    QvGameMaster::Static->ON_CLICK_FRIEND_MYHERO_ABILITY(knightId);
}

void FriendMyHeroSet::OnCreate() {
    JxEventListener::AddListener("EVENT_NET_RECEIVE_SET_PORTRAIT", this);
}

void FriendMyHeroSet::EVENT_NET_RECEIVE_SET_PORTRAIT(bool success) {
    // An answer that finds the panel not live is skipped, since OnEnable refreshes it at the next
    // opening.
    if (success && IsLive())
        Refresh();
}

void FriendMyHeroSet::Refresh() {
    ShowSelection();
    listKnightHaveID.clear();
    for (const auto& [id, unit] : QvInven::Static->GetWeaponList()) {
        if (unit->special)
            listKnightHaveID.push_back(*unit);
    }
    RestartRoutine(&FriendMyHeroSet::CoroutineMyHeroDisplay);
}

void FriendMyHeroSet::ShowSelection() {
    // Without a network manager, or with no portrait set, the strongest hero is taken; if there is
    // none either, the selected row is hidden.
    m_selectHeroId = QvNetManager::Static ? QvNetManager::Static->GetUserPortrait() : -1;
    if (m_selectHeroId <= 0)
        m_selectHeroId = QvInven::Static->GetSpecialIDHighestPower();
    heroTemplateUse->node->SetActive(m_selectHeroId > 0);
    if (m_selectHeroId <= 0)
        return;
    Champion::OwnHero(m_selectHeroId).ShowIn(knightMyHeroIcon, textMyHeroPower, textMyHeroName);
    heroTemplateUse->SetInfo(m_selectHeroId);
}

// In real time, since the friend list underneath has paused the game.
Routine FriendMyHeroSet::CoroutineMyHeroDisplay() {
    // Rows of the earlier run go first, so a refresh in the middle of building leaves no doubles.
    DiscardRows(m_listMyHeroObj);
    co_await RealSeconds(kFirstRowDelay);
    for (const InvenUnit& hero : listKnightHaveID) {
        // The selected hero already has its own row, heroTemplateUse.
        if (hero.tableID == m_selectHeroId)
            continue;
        const Ref<Node> row = m_listMyHeroObj.emplace_back(Instantiate(heroTemplate, heroContents));
        row->Get<FriendMyHeroSlot>()->SetInfo(hero.tableID);
        row->Show();
        // The first eight rows are paced and the rest follow in one go: with 20 rows the last wait
        // ends about 0.4 seconds after the start, which is 0.2 plus 8 times 0.025.
        if (m_listMyHeroObj.size() <= kPacedRows)
            co_await RealSeconds(kRowPace);
    }
}

void FriendMyHeroSet::On_Click_Popup_MyHero_Set_Close() {
    QvGameMaster::Static->ON_CLICK_FRIEND_MYHERO_SET_CLOSE();
}

} // namespace kv
