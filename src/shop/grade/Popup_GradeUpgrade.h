#pragma once

#include "shop/upgrade/UpgradePopup.h"

namespace kv {

// Shows the commander's grade and what the next one opens, and sells it once the princess has reached its level.
class Popup_GradeUpgrade : public UpgradePopup {
    DECLARE_COMPONENT(Popup_GradeUpgrade, UpgradePopup);

public:
    static constexpr int kTopGrade = 6;

    void Initialize(bool upgradeSuccess);
    void RefreshUI(bool upgraded) override;

    void OnClick_UpgradeWithGold();
    void OnClick_UpgradeWithCoupon() {} // grades have no coupons
    void OnClose_GradeUpgradePopup();

protected:
    static int ShownGrade();

private:
    virtual const char* CloseEvent() const { return "EVENT_UPGRADE_CANNON_CLOSE"; }
    void ShowNextGrade(int grade, int neededLevel);
    void ShowTopGrade();

    Ref<Text> m_textSoldierName, m_textNextLevel;
    Ref<Image> m_imgGradeIcon, m_imgBeforeGradeIcon, m_imgAfterGradeIcon;
    std::array<std::string, kTopGrade + 1> m_soldierTierName;
};

// An older look of the same purchase, which no button opens.
class Popup_MGUpgrade : public Popup_GradeUpgrade {
    DECLARE_COMPONENT(Popup_MGUpgrade, Popup_GradeUpgrade);

public:
    void RefreshUI(bool upgraded) override;

private:
    const char* CloseEvent() const override { return "EVENT_UPGRADE_MG_CLOSE"; }
};

} // namespace kv
