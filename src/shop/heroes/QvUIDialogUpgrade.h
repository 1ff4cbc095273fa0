#pragma once

#include "engine/Engine.h"
#include "server/protocol/Items.h"

namespace kv {

class Button;
class Image;
class SkeletalEffect;
class Text;

// Shows a hero now and at the next level, and asks for that level: for gems, or for a coupon of exactly that level.
class QvUIDialogUpgrade : public Component {
    DECLARE_COMPONENT(QvUIDialogUpgrade, Component);

public:
    void Initialize(int heroId);
    void RefreshUI(); // closes the dialog once the hero is at the top level

    void OnClick_TryUpgrade_Gem();
    void OnClick_TryUpgrade_Coupon();
    void OnClose_HeroUpgradePopup();

    void Updrade(); // bypasses the server, so no button may be bound to it

private:
    void ShowLevel(int level, Ref<Text> power, Ref<Text> firstSkill, Ref<Text> secondSkill) const;
    void ShowButtons();
    bool HasCoupon() const;
    bool AffordNextLevel();
    void RequestUpgrade(const UserItem& payment) const;

    Ref<Text> textName, textCurLevel, textCostGem, textCostGem_Disabled;
    Ref<Image> imageIcon, imageStar;
    Ref<Text> textBefore0, textBefore1, textBefore2, textAfter0, textAfter1, textAfter2;
    Ref<Button> buttonUpgrade_Coupon, buttonUpgrade_GoldGem, buttonCancel;
    Ref<SkeletalEffect> scriptSkeletonAnim_NextLevel, scriptSkeletonAnim_Coupon, scriptSkeletonAnim_Gem;
    Ref<Node> m_objBtnEffect_Coupon, m_objBtnEffect_Gem;
    Ref<Node> m_objDisabledBtn_UpgradeCoupon, m_objDisabledBtn_UpgradeGem;
    Ref<Node> objectTip1, objectTip2;

    int knightId = 0;
    int upgradeId = 0;    // the hero's row of the upgrade table
    int levelCurrent = 0; // as last drawn
    int upgradeCost = 0;
};

} // namespace kv
