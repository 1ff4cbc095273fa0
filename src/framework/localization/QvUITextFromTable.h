#pragma once

#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "sdk/SystemLanguage.h"

namespace kv {

class Text;

// Fills the text of its node from the string table, or from code. "/n" shows as a line break. Once code has set the
// text, the table's never replaces it.
class QvUITextFromTable : public Component {
    DECLARE_COMPONENT(QvUITextFromTable, Component);

public:
    using Values = std::vector<FormatArg>;

    // Makes every text look as the readers of that language expect: the characters that Chinese and Japanese share in
    // its shapes, and its lines broken where it breaks them.
    static void FollowLanguage(SystemLanguage language);

    void OnCreate() override;
    void OnEnable() override;

    void SetString(); // the string of `tableId`
    void SetString(std::string_view strMessage);
    void SetString(std::string_view strMessage, const Values& params);
    void SetString(int32_t iStringIndex);

    // An id without a string changes nothing. The forms without an id use `tableId`.
    void SetStringFormat(int32_t id, const Values& args);
    void SetStringFormat(int32_t id, const FormatArg& arg) { SetStringFormat(id, Values{arg}); }
    void SetStringFormat(const Values& args) { SetStringFormat(tableId, args); }
    void SetStringFormat(const FormatArg& arg) { SetStringFormat(tableId, arg); }

    int32_t tableId = 0;

private:
    bool FindText();
    bool CanShow(int32_t id);
    void Show(std::string_view message);
    void ShowFromTable(int32_t id);

    bool m_bStringSettedFromScript = false;
    Ref<Text> m_text;
    SystemLanguage language = SystemLanguage::Unknown; // in which the table was last read
};

} // namespace kv
