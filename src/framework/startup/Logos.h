#pragma once

#include "engine/ui/Image.h"
#include "sdk/SystemLanguage.h"

namespace kv {

// The title's logo in the three scripts that it is drawn in.
struct Logos {
    void ShowLogo(SystemLanguage language) const {
        const bool korean = language == SystemLanguage::Korean;
        const bool japanese = language == SystemLanguage::Japanese;
        imageLogo->node->SetActive(!korean && !japanese);
        imageLogoKor->node->SetActive(korean);
        imageLogoJpn->node->SetActive(japanese);
    }

    Ref<Image> imageLogo;
    Ref<Image> imageLogoKor;
    Ref<Image> imageLogoJpn;
};

} // namespace kv
