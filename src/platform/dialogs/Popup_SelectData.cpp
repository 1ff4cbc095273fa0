/*
 * Lets the player settle a conflict between the cloud's progress and the device's. On opening it
 * fills both columns, marks the larger figure of each pair and shows the choice panel. A choice is
 * only remembered until it is confirmed; then the cloud's data replaces the local data if it was
 * chosen, and the net manager is told to go on with the sync. The cloud comes before the device in
 * the values, the text rows and the result of CompareBigValue, and these orders must stay alike.
 */
#include "platform/dialogs/Popup_SelectData.h"

#include "data/QvCloudData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "platform/QvNetManager.h"
#include "sdk/Sharing.h"

namespace kv {

COMPONENT(Popup_SelectData, FIELD(m_obj), FIELD(m_btnCloudSelect), FIELD(m_textLevel), FIELD(m_textStage),
          FIELD(m_textGold), FIELD(m_textGem), FIELD(m_textKnightsCount), FIELD(m_textKnightsPower),
          FIELD(m_textHeroCount), FIELD(m_textHeroPower), FIELD(m_textCannonPower), FIELD(largerColor),
          METHOD(ON_CLICK_SELECT_DATA), METHOD(ON_CLICK_SELECT_DATA_CANCEL), METHOD(ON_CLICK_SELECT_DATA_SAVE),
          METHOD(ON_CLICK_NOTI), METHOD(ON_CLICK_CAFE_NAVER))

void Popup_SelectData::OnEnable() {
    // Done at each enabling, so the figures are read anew and the popup starts at the choice even
    // if it was last hidden on the confirmation.
    SetData();
    SetActiveObj(kChoice, true);
}

void Popup_SelectData::SetData() {
    struct Comparison {
        const Row& row;
        std::array<int64_t, 2> values;
        // Set for gold and gems, whose amounts are written in scaled form; the rest are written in
        // full.
        bool shortened = false;
    };
    const QvCloudData& cloud = *QvCloudData::Static;
    const QvInven& device = *QvInven::Static;
    const Comparison comparisons[] = {
        {m_textLevel, {cloud.princessLevel, device.princessLevel}},
        {m_textStage, {cloud.maxWave, device.maxWave}},
        {m_textGold, {cloud.haveGold, device.haveGold}, true},
        {m_textGem, {cloud.haveGem, device.haveGem}, true},
        {m_textKnightsCount, {cloud.GetHaveKnight(), PlayerRecord::KnightCount()}},
        {m_textKnightsPower, {cloud.GetGeneralKnightAttackPower(), PlayerRecord::KnightPower()}},
        {m_textHeroCount, {cloud.GetSpHaveKnight(), device.GetSpecialCount()}},
        {m_textHeroPower, {cloud.GetSpKnightAttackPower(), device.GetSpecialPower()}},
        {m_textCannonPower, {cloud.GetCannonAttackPower(), device.GetCannonAttackPower()}},
    };

    for (const auto& [row, values, shortened] : comparisons) {
        // at() throws if a row was wired with fewer than two texts.
        for (size_t side = 0; side < values.size(); ++side)
            row.at(side)->SetText(shortened ? QvGameMaster::SetDigitWithScaling(values[side])
                                            : std::to_string(values[side]));
        // The result doubles as an index into the row: cloud 12 against device 9 gives 0 and
        // colours the cloud's text, 9 against 12 gives 1, and equal values give -1 and colour
        // neither.
        if (const int larger = CompareBigValue(values[0], values[1]); larger >= 0)
            row[size_t(larger)]->color = largerColor;
    }
    // A cloud level below 1 cannot be chosen, so it cannot replace the device's data.
    m_btnCloudSelect->interactable = cloud.princessLevel >= 1;
}

int Popup_SelectData::CompareBigValue(int64_t first, int64_t second) {
    if (first == second)
        return -1;
    return first > second ? 0 : 1;
}

void Popup_SelectData::SetActiveObj(int index, bool show) {
    for (size_t i = 0; i < m_obj.size(); ++i)
        m_obj[i]->SetActive((int(i) == index) == show);
}

void Popup_SelectData::ON_CLICK_SELECT_DATA(bool cloud) {
    m_bSelectDataCloud = cloud;
    SetActiveObj(kConfirmation, true);
}

void Popup_SelectData::ON_CLICK_SELECT_DATA_SAVE() {
    // The copy has to precede the broadcast, since the sync that follows works with the local
    // data. When the device was chosen, that data is already the right one.
    if (m_bSelectDataCloud)
        QvCloudData::Static->UpdateCloudToLocal();
    JxEventListener::Broadcast("EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT", NetManagerState::USER_DATA_SYNC_TRY);
    node->Hide();
}

void Popup_SelectData::ON_CLICK_CAFE_NAVER() {
    sdk::Sharing::OpenAddress(Settings::Get("links.forum"));
}

} // namespace kv
