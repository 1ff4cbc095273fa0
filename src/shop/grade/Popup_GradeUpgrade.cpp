/*
 * Shows the commander's grade beside the next one and requests a single grade for gold. Each
 * redraw reads the grade from the inventory and ends in either the next-grade view or the
 * top-grade view, and these two set the same widgets so that neither leaves remains of the other.
 * Popup_MGUpgrade reuses all of this, overwriting a few widgets after the base has drawn and
 * closing itself at the top grade.
 */
#include "shop/grade/Popup_GradeUpgrade.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"
#include "shop/ShopTexts.h"
#include "shop/requests/ItemRequests.h"

namespace kv {
namespace {

std::string PlacesLine(int grade) {
    return QvData::Static->GetString(ShopText::CannonPlaces, QvData::Static->GetGradeData(grade, "Cannon"));
}

// Throws if the list has no sprite for the grade, as at() checks the index.
Sprite Badge(int grade) {
    return QvGameMaster::Static->lobbyCommanderGradeSprites.at(size_t(grade));
}

} // namespace

COMPONENT(Popup_GradeUpgrade, FIELD(m_textSoldierName), FIELD(m_textNextLevel), FIELD(m_imgGradeIcon),
          FIELD(m_imgBeforeGradeIcon), FIELD(m_imgAfterGradeIcon), METHOD(OnClick_UpgradeWithGold),
          METHOD(OnClick_UpgradeWithCoupon), METHOD(OnClose_GradeUpgradePopup))
COMPONENT(Popup_MGUpgrade)

void Popup_GradeUpgrade::Initialize(bool upgradeSuccess) {
    PushClose(Action(this, &Popup_GradeUpgrade::OnClose_GradeUpgradePopup));
    // Seven names, for grades 0 to 6, come from consecutive text ids. They must be loaded before
    // RefreshUI, which picks one of them.
    for (int grade = 0; grade <= kTopGrade; ++grade)
        m_soldierTierName[size_t(grade)] = QvData::Static->GetString(ShopText::FirstGradeName + grade);
    RefreshUI(upgradeSuccess);
    RestartRoutine(&ShopPopup::CoRefreshUI);
    QvGameMaster::Static->tipGradeUpgrade_L->Hide();
}

// The clamp keeps the grade a valid index into the seven names, whatever the inventory holds.
int Popup_GradeUpgrade::ShownGrade() {
    return std::clamp(QvInven::Static->commanderGrade, 0, kTopGrade);
}

void Popup_GradeUpgrade::RefreshUI(bool upgraded) {
    const int grade = ShownGrade();
    m_textSoldierName->SetText(m_soldierTierName[size_t(grade)]);
    m_textCurLevel->SetText(Format("LV. {0}", QvInven::Static->princessLevel));
    m_textCurPower->SetText(PlacesLine(grade));
    m_imgCannonBallIcon->sprite = QvGameMaster::Static->lobbyCommanderSprites.at(size_t(grade));
    m_imgGradeIcon->sprite = m_imgBeforeGradeIcon->sprite = Badge(grade);

    // The level needed for the next grade is stored with the present one. A value of zero, or
    // grade 6, selects the top view.
    if (const int neededLevel = QvData::Static->GetGradeData(grade, "Level"); neededLevel > 0 && grade < kTopGrade)
        ShowNextGrade(grade, neededLevel);
    else
        ShowTopGrade();
    ShowSuccess(upgraded);
}

// The level and price come from the present grade, the places and badge from the next: at grade 2,
// places and badge are those of 3.
void Popup_GradeUpgrade::ShowNextGrade(int grade, int neededLevel) {
    m_textNextLevel->SetText(Format("NEXT UPGRADE : LV. {0}", neededLevel));
    m_textNextPower->SetText(PlacesLine(grade + 1));
    m_imgAfterGradeIcon->sprite = Badge(grade + 1);
    m_imgAfterGradeIcon->node->Show();
    WritePrice(QvData::Static->GetGradeData(grade, "Gold"));
    // With 20 needed, a princess at 19 gets a barred button and one at 20 can buy.
    ShowButtons(QvInven::Static->princessLevel < neededLevel ? Look::Barred : Look::Offered, Look::Absent);
}

void Popup_GradeUpgrade::ShowTopGrade() {
    m_textNextLevel->SetText("");
    m_textNextPower->SetText(QvData::Static->GetString(ShopText::GradeAtTop));
    m_textUpgradePrice_Gold->SetText("MAX");
    m_imgAfterGradeIcon->node->Hide();
    ShowButtons(Look::Absent, Look::Absent);
}

void Popup_GradeUpgrade::OnClick_UpgradeWithGold() {
    const QvInven::Price price{ItemType::GOLD, QvData::Static->GetGradeData(QvInven::Static->commanderGrade, "Gold")};
    // A price of zero or less sends nothing and does not open the store.
    if (price.amount > 0 && ItemRequests::AffordOrOpenStore(price))
        ItemRequests::Send(ItemActionType::GRADE, {UserItem::Amount(ItemType::GRADE, 1), ItemRequests::Cost(price)});
}

void Popup_GradeUpgrade::OnClose_GradeUpgradePopup() {
    node->Hide();
    // CloseEvent is virtual, so the derived popup announces its own event from this shared method.
    JxEventListener::Broadcast(CloseEvent());
}

void Popup_MGUpgrade::RefreshUI(bool upgraded) {
    // The base runs first because it writes the level text and the icon too; called later, it
    // would undo the lines below. Grade 3 gives the sprite name "Princess_L03".
    Popup_GradeUpgrade::RefreshUI(upgraded);
    const int grade = ShownGrade();
    m_textCurLevel->SetText(std::to_string(grade));
    m_imgCannonBallIcon->sprite = JxObjectPool::Static->TakeSprite(Format("{0}{1:D2}", "Princess_L", grade));
    if (grade < kTopGrade)
        return;
    // After a successful upgrade the closing is left to a routine; otherwise a popup at the top
    // grade is hidden at once.
    if (upgraded)
        RestartRoutine(&ShopPopup::CoCloseUI);
    else
        node->Hide();
}

} // namespace kv
