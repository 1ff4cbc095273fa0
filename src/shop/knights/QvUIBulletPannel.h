#pragma once

#include "engine/Engine.h"
#include "engine/tween/Ease.h"

namespace kv {

class Image;
class Text;

// The strip that shows how many knights of each kind wait in stock, in the order of the knight table.
class QvUIBulletPannel : public Component {
    DECLARE_COMPONENT(QvUIBulletPannel, Component);

public:
    struct QvUIBulletStatus {
        void Members(auto visit) {
            visit("root", root);
            visit("icon", icon);
            visit("power", power);
            visit("qty", qty);
        }

        Ref<Node> root;
        Ref<Image> icon;
        Ref<Text> power, qty;
    };

    // One slot's two looks: without knights in stock, and with some.
    struct QvUIBullet {
        QvUIBulletStatus normal, surplus;
    };

    void INIT_UI_BULLET_PANNEL() { Fill(false); }
    void UPDATE_UI_BULLET_PANNEL() { Fill(true); }
    static void PlayEffectTextScaleByTween(Vec3 originScale, Ref<Node> target, float targetScale, float inDelay);

private:
    void OnCreate() override;
    void Fill(bool popChanges);

    std::vector<QvUIBullet> m_bullets;
    Ease tween_method = Ease::InOut;
    float tweeen_scale = 1.35f;
};

// Names the widgets of one slot of the strip. The strip gathers its slots in the order of the tree.
class KnightStripSlot : public Component, public QvUIBulletPannel::QvUIBullet {
    DECLARE_COMPONENT(KnightStripSlot, Component);
};

} // namespace kv
