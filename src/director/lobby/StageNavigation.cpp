/*
 * The bar is built once at the start, and after that its slots are given new contents, not
 * replaced. A refresh, run at the end of building and on each event, works out the page from the
 * current wave and hands every slot and marker its wave number. Slots and markers decide their
 * looks by comparing that number with the current wave, so paging needs no state of its own.
 */
#include "director/lobby/StageNavigation.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "framework/JxUtil.h"

namespace kv {

COMPONENT(StageNavigation, FIELD(m_startPosition), FIELD(m_endPosition), FIELD(m_parentSlot), FIELD(m_prefabNaviSlot),
          FIELD(m_prefabRewardSlot), METHOD(EVENT_REFRESH_STAGE_NAVIGATION_INFO))
COMPONENT(StageNavigationSlot, FIELD(m_objLock), FIELD(m_objCurrent), FIELD(m_objClear), FIELD(m_textLockWave),
          FIELD(m_textCurrentWave), FIELD(m_textClearWave))
COMPONENT(StageNavigationRewardSlot, FIELD(m_objRecived), FIELD(m_objGet), FIELD(m_objRecivedIcon), FIELD(m_objGetIcon),
          FIELD(m_imageRecivedKnight), FIELD(m_imageGetKnight), METHOD(ON_CLICK_REWARD_EXPALIN))

StageNavigation::RewardType StageNavigation::GetRewardType(int wave) {
    // Indexed by the wave modulo 3, not by the count of rewards, so the order in play differs from
    // the order here: wave 5 gives index 2 and gold, wave 10 gives 1 and a gem, wave 15 gives 0
    // and a bullet.
    constexpr std::array kCycle{RewardType::BULLET, RewardType::GEM, RewardType::GOLD};
    const int turn = wave % int(kCycle.size());
    // The remainder of a negative wave is negative too, and the test on turn keeps it from
    // becoming a huge index.
    return wave % m_addRewardWavePer == 0 && turn >= 0 ? kCycle[size_t(turn)] : RewardType::NONE;
}

bool StageNavigation::IsAddReward() {
    return QvInven::Static->maxWave % m_addRewardWavePer == 0;
}

void StageNavigation::OnCreate() {
    Static = this;
    JxEventListener::AddListener("EVENT_REFRESH_STAGE_NAVIGATION_INFO", this);
}

void StageNavigation::CreateSlot() {
    const Vec3 first = m_startPosition->LocalPosition();
    // Ten slots have nine gaps between them, so dividing by one less than the count puts the last
    // slot exactly on the end position.
    const float spacing = (m_endPosition->LocalPosition().x - first.x) / (m_maxSlotCount - 1);
    const auto place = [this](Ref<Node> prefab, Vec3 position) {
        const Ref<Node> instance = Instantiate(prefab, m_parentSlot);
        instance->SetLocalPosition(position);
        return instance;
    };

    for (int slot = 0; slot < m_maxSlotCount; ++slot) {
        const Vec3 position = first + kRight * (spacing * float(slot));
        m_listObjSlot.push_back(place(m_prefabNaviSlot, position));
        // True for slots 4 and 9, the fifth and tenth waves of a page, whose markers share the
        // slot's x.
        if ((slot + 1) % m_addRewardWavePer == 0)
            m_listObjSlotReward.push_back(place(m_prefabRewardSlot, {position.x, m_rewardObjPosY, position.z}));
    }
    EVENT_REFRESH_STAGE_NAVIGATION_INFO();
}

void StageNavigation::EVENT_REFRESH_STAGE_NAVIGATION_INFO() {
    const int current = QvInven::Static->waveCurrent;
    // The integer division has to come first: wave 10 gives 9 / 10 * 10 = 0 and stays on the first
    // page, while wave 11 gives 10. The max keeps wave 0 on the first page as well.
    const int beforePage = std::max(current - 1, 0) / m_maxSlotCount * m_maxSlotCount;

    int wave = beforePage;
    for (const Ref<Node>& slot : m_listObjSlot)
        slot->Get<StageNavigationSlot>()->SetInfo(current, ++wave);

    wave = beforePage;
    for (const Ref<Node>& marker : m_listObjSlotReward) {
        wave += m_addRewardWavePer;
        marker->Get<StageNavigationRewardSlot>()->SetInfo(current, wave, GetRewardType(wave));
    }
}

void StageNavigationSlot::SetInfo(int iCurWave, int iSlotWave) {
    // The three tests exclude one another, so exactly one look is shown.
    m_objClear->SetActive(iSlotWave < iCurWave);
    m_objCurrent->SetActive(iSlotWave == iCurWave);
    m_objLock->SetActive(iSlotWave > iCurWave);

    const std::string number = std::to_string(iSlotWave);
    m_textClearWave->SetText(number);
    m_textLockWave->SetText(number);
    m_textCurrentWave->SetText(iSlotWave == QvData::Static->GetMaxWave() ? "MAX" : number);
}

void StageNavigationRewardSlot::SetInfo(int iCurWave, int iSlotWave, StageNavigation::RewardType rewardType) {
    m_iSlotWave = iSlotWave;
    m_objRecived->Hide();
    JxUtil::ActivateGameObject(m_objRecivedIcon, false);

    // The current wave still counts as on offer, since it is not yet won. Once the player stands
    // on the last wave, no marker offers anything.
    const bool isOnOffer = iSlotWave >= iCurWave && QvInven::Static->waveCurrent != QvData::Static->GetMaxWave();
    m_objGet->SetActive(isOnOffer);
    // The icon list must follow the order of RewardType: gold, gem, bullet. NONE is -1 and so
    // matches no icon.
    for (size_t type = 0; type < m_objGetIcon.size(); ++type)
        m_objGetIcon[type]->SetActive(isOnOffer && int(type) == int(rewardType));

    if (isOnOffer && rewardType == StageNavigation::RewardType::BULLET) {
        const QvCSVParserBullet& knights = QvData::Static->GetBullet();
        // Chosen at each refresh, so the picture follows the princess's level.
        const int strongest = knights.GetMaxPowrBulletID(QvInven::Static->princessLevel);
        m_imageGetKnight->sprite = JxObjectPool::Static->TakeSprite(knights.GetIcon(strongest));
    }
}

} // namespace kv
