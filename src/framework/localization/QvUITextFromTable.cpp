/*
 * Writes strings from the table or from code into the node's Text. The overloads all end in Show,
 * and m_bStringSettedFromScript keeps the parameterless SetString from putting the text of tableId
 * back.
 */
#include "framework/localization/QvUITextFromTable.h"

#include "data/QvData.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(QvUITextFromTable, FIELD(tableId), FIELD(m_bStringSettedFromScript))

void QvUITextFromTable::FollowLanguage(SystemLanguage language) {
    Font::PreferFallback(language == SystemLanguage::Chinese ? "chinese" : "");
    BreakLinesBy(language == SystemLanguage::Japanese ? LineBreaking::ByPhrase : LineBreaking::ByWord);
}

void QvUITextFromTable::OnCreate() {
    if (QvData::Static)
        FollowLanguage(QvData::Static->languageSelected);
    if (IsEnabled())
        SetString();
}

// A label that is kept across scenes outlives a change of language.
void QvUITextFromTable::OnEnable() {
    // Unknown means that the table has not been read yet, so there is nothing to refresh.
    if (language != SystemLanguage::Unknown && QvData::Static && language != QvData::Static->languageSelected)
        SetString();
}

void QvUITextFromTable::SetString() {
    if (!m_bStringSettedFromScript && CanShow(tableId))
        ShowFromTable(tableId);
}

void QvUITextFromTable::SetString(std::string_view strMessage) {
    m_bStringSettedFromScript = true;
    Show(strMessage);
}

void QvUITextFromTable::SetString(std::string_view strMessage, const Values& params) {
    // Parameters are filled in before Show replaces "/n", so one inside a parameter breaks the
    // line too.
    SetString(FormatList(strMessage, params));
}

void QvUITextFromTable::SetString(int32_t iStringIndex) {
    if (!CanShow(iStringIndex))
        return;
    m_bStringSettedFromScript = true;
    ShowFromTable(iStringIndex);
}

void QvUITextFromTable::SetStringFormat(int32_t id, const Values& args) {
    // An empty pattern stops here, before the script flag is set.
    if (const std::string pattern = CanShow(id) ? QvData::Static->GetString(id) : ""; !pattern.empty())
        SetString(pattern, args);
}

bool QvUITextFromTable::FindText() {
    // Looked up once and kept; while none is found, each call tries again.
    if (!m_text)
        m_text = node->Get<Text>();
    return bool(m_text);
}

bool QvUITextFromTable::CanShow(int32_t id) {
    return id > 0 && QvData::Static && FindText();
}

void QvUITextFromTable::Show(std::string_view message) {
    if (FindText())
        m_text->SetText(ReplaceAll(message, "/n", "\n"));
}

void QvUITextFromTable::ShowFromTable(int32_t id) {
    // Noted even if the string proves empty, so OnEnable tries again only after another change of
    // language.
    language = QvData::Static->languageSelected;
    if (const std::string message = QvData::Static->GetString(id); !message.empty())
        Show(message);
}

} // namespace kv
