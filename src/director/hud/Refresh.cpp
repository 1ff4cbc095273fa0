// Every display of the player's record, redrawn at once; and the HUD as a run begins.

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/GradeSprite.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "framework/QvSceneManager.h"

namespace kv {

// Copies the player's record into the texts, badges and panels that show it, in the lobby, the
// battle and the store alike. EVENT_REFRESH_UI redraws goods, knights, level and grade together,
// so code that changes the record calls it afterwards. Spell powers and the health display are set
// apart, in ShowLevelPowers, which suits only moments of full health. InitUIControl uses that too
// when it resets the HUD and the run's position.
COMPONENT_SECTION(QvGameMaster, Refresh, METHOD(EVENT_REFRESH_UI))

namespace {

constexpr Color kKnightCountColor{1, 0.973f, 0.824f, 1};

using JxUtil::SetTexts;

void ShowGoods(QvGameMaster& director) {
    QvInven& inventory = *QvInven::Static;
    SetTexts({director.textGold, director.textHaveGold, director.textHaveGoldInGame, director.textStoreGemHaveGold,
              director.textStoreGoldHaveGold, director.textKnightManageGoldHave},
             QvGameMaster::SetDigitWithScaling(inventory.haveGold));
    SetTexts({director.textHaveGem, director.textHaveGemInGame, director.textStoreGemHaveGem,
              director.textStoreGoldHaveGem, director.textKnightManageGemHave},
             QvGameMaster::SetDigitWithScaling(inventory.haveGem));
    QvGameMaster::SetDigitWithScaling(inventory.GetUpgradeCoupon().GetTotalCouponCount(), director.textHaveCoupon);
}

void ShowKnights(QvGameMaster& director) {
    SetTexts({director.textHave, director.textLobbyKnightHave}, std::to_string(PlayerRecord::KnightCount()));
    SetTexts({director.textHaveMax, director.textLobbyKnightHaveMax}, std::to_string(PlayerRecord::KnightLimit()));
    // Takes in the slashes as well as the numbers, so that each count changes colour as a whole.
    QvGameMaster::TintKnightCount({director.textHave, director.textHaveSlash, director.textHaveMax,
                                   director.textLobbyKnightHave, director.textLobbyKnightHaveSlash,
                                   director.textLobbyKnightHaveMax});
    SetTexts({director.textKnightManagePower, director.textLobbyKnightPower},
             Format("PWR {0}", PlayerRecord::KnightPower()));
}

void ShowLevel(QvGameMaster& director) {
    SetTexts({director.textPrincessLevel, director.textPrincessLevelStart},
             std::to_string(QvInven::Static->princessLevel));
    // Rounded down, so 99.9 percent reads 99% and 100% appears only when the level's progress is
    // complete.
    director.textExpCurrent->SetText(Format("{0}%", FloorToInt(PlayerRecord::LevelProgress() * 100)));
    QvGameMaster::SetDigitWithScaling(QvInven::Static->GetSpellCostThunder(), director.textSkill1);
}

void ShowGrade(GradeReferences& panel) {
    const int grade = QvInven::Static->commanderGrade;
    for (const Ref<Image>& badge : panel.imageCommanderGrades)
        badge->sprite = GradeSprite(panel.lobbyCommanderGradeSprites, grade);
    panel.imageIngameCommander->sprite = GradeSprite(panel.ingameCommanderSprites, grade);
    panel.imageIngameGrade->sprite = GradeSprite(panel.ingameGradeSprites, grade);

    const int neededLevel = QvData::Static->GetGradeData(grade, "Level");
    const bool hasNext = neededLevel >= 1;
    const bool canUpgrade = hasNext && QvInven::Static->princessLevel >= neededLevel;
    // Exactly one of the three panels is active. At grade 0 with 5 as the needed level, level 3
    // gives the disabled one and level 5 the enabled one. A higher grade still short of its level
    // gets the normal one, and so does a last grade, whose needed level is below 1.
    const bool isLocked = hasNext && !canUpgrade && grade == 0;
    panel.gradeUpgradeEnable->SetActive(canUpgrade);
    panel.gradeUpgradeDisable->SetActive(isLocked);
    panel.gradeUpgradeNormal->SetActive(!canUpgrade && !isLocked);
    panel.m_textLockCommander->SetText(Format("LV. {0}", neededLevel));
}

} // namespace

void QvGameMaster::EVENT_REFRESH_UI() {
    ShowGoods(*this);
    ShowKnights(*this);
    ShowLevel(*this);
    ShowGrade(*this);
    ResetPlayer();
}

// Sets the colour in both cases, so the red goes away at the next refresh once the roster is back
// within its limit.
void QvGameMaster::TintKnightCount(std::initializer_list<Ref<Text>> texts) {
    const Color color = PlayerRecord::IsOverKnightLimit() ? Color::Red : kKnightCountColor;
    for (const Ref<Text>& text : texts)
        text->color = color;
}

// Sets no health itself: `princessHP` must already be full, because ShowLevelPowers below presents
// it as the maximum.
void QvGameMaster::InitUIControl() {
    for (const Ref<Button>& button : {buttonSkill1, buttonSkill2, buttonSkill3, buttonKnightManageIngame})
        EnableButton(button, false);
    watchAdCount = 0;
    haveAdWatch = haveAdWatchAddClearReward = false;
    ShowLevelPowers();
    textKnightNew->node->Hide();

    // The order matters: the stage is looked up from the wave, and ShowRunPosition comes after
    // wave, stage and line are all set.
    currentWave = QvSceneManager::Static->startWave;
    currentStage = QvData::Static->GetStartStageFromWave(currentWave);
    currentLine = 1;
    ShowRunPosition();
    textBest->SetText(std::to_string(QvInven::Static->maxWave));

    textAdWatchReward->SetText("?");
    textClearAdRewardGem->SetText(std::to_string(QvConfig::Static->storeGemNumberProductFree));
    // Only a run that starts past the first wave writes and pulses the gold here.
    if (currentWave > 1) {
        SetDigitWithScaling(QvInven::Static->haveGold, textGold);
        PlayEffectTextScale(originalLocalScaleGold, textGold, 1.35f);
    }
    imageMobMoveTimer->fillAmount = 0;
}

void QvGameMaster::ShowLevelPowers() {
    const QvCSVParserLevel& levels = QvData::Static->GetLevel();
    const int level = QvInven::Static->princessLevel;
    SetDigitWithScaling(QvInven::Static->GetSpellCostThunder(), textSkill1);
    SetDigitWithScaling(levels.GetMeteorPower(level), textSkillPower1);
    SetDigitWithScaling(QvConfig::Static->spellCostGemSpearTrap, textSkill2);
    SetDigitWithScaling(levels.GetSpearPower(level), textSkillPower2);

    // An ease still under way would go on writing its old target over the full bar and number set
    // below.
    StopRoutine(&QvGameMaster::CoroutineAddHp);
    SetTexts({textPricessHP, textPricessHPMax}, std::to_string(princessHP));
    imagePricessHP->fillAmount = 1;
    // Comes last to bring the heal button's missing health and price into line with the new
    // `princessHP`; at full health both are 0.
    ShowHealPrice();
}

} // namespace kv
