#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kv {

// A button that counts up to `MaxOption` and starts over. All instances share the count.
class TestOptionCtrl : public Component {
    DECLARE_COMPONENT(TestOptionCtrl, Component);

public:
    void OnClick_TestOption() {
        Option = Option < MaxOption ? Option + 1 : 0;
        ShowOption();
    }

    static inline int32_t Option = 0;

private:
    void OnEnable() override { ShowOption(); }
    void ShowOption() { m_text->SetText(std::to_string(Option)); }

    Ref<Text> m_text;
    int32_t MaxOption = 1;
};

COMPONENT(TestOptionCtrl, FIELD(m_text), FIELD(MaxOption), METHOD(OnClick_TestOption))

// The layout of a cheat menu. Nothing draws one.
class DebugCheatkey : public Component {
    DECLARE_COMPONENT(DebugCheatkey, Component);

public:
    float BASE_HEIGHT = 1280.0f;
    float BASE_FONT_SIZE = 30.0f;
    int32_t FONT_SIZE = 30;
    float BASE_BUTTON_HEIGHT = 200.0f;
    float BUTTON_HEIGHT = 200.0f;
    float BUTTON_WIDTH = int32_t{kScreenWidth / 2};
    int32_t pageNumber = 1;
    Ref<Image> imagePreventClick;
    std::string myButtonStyle;
};

COMPONENT(DebugCheatkey, FIELD(pageNumber), FIELD(imagePreventClick), FIELD(myButtonStyle))

} // namespace kv
