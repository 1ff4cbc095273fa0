#pragma once

#include "shop/ShopPopup.h"

namespace kv {

// A popup about one kind of knight, which is chosen by its slot: its place in the knight table.
class KnightPopup : public ShopPopup {
    DECLARE_COMPONENT(KnightPopup, ShopPopup);

public:
    void Initialize(int inSlot, bool bUpgradeSuccess);
    void OnClose_UpgradePopup();

    int m_bullet_Slot = 0;
    int m_bullet_Id = 0;
};

} // namespace kv
