#pragma once

#include "engine/Engine.h"

namespace kv {

class QvUITextFromTable;

// The gem store's panel: dresses it for a sale, and passes its buttons on to the director.
class CanvasShopGemCtrl : public Component {
    DECLARE_COMPONENT(CanvasShopGemCtrl, Component);

public:
    void OnClick_Store_Gold();
    void OnClick_Free_Gem();
    void OnClick_Purchase_Gem1();
    void OnClick_Purchase_Gem2();
    void OnClick_Purchase_Gem3();
    void OnClick_Purchase_Gem4();
    void OnClick_Close();

private:
    void OnEnable() override;

    std::vector<Ref<Node>> m_arrObjEventUIs, m_arrObjNormalUIs;
    Ref<QvUITextFromTable> m_textEventTerm;
    Ref<Node> m_objGuestWarningMsg;
};

} // namespace kv
