/*
 * Builds a sheet from a template, fills it, and turns a click or the back key into one optional
 * choice. Show puts the sheet up at once, while Ask does so only if the service's outcome is Ask.
 * Every way out ends in Close, which posts the answer and destroys the node. OnFrame advances the
 * bar, and whether it is full decides what leaving means.
 */
#include "sdk/desktop/PhoneSheet.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(PhoneSheet, FIELD(title), FIELD(picture), FIELD(body), FIELD(rows), FIELD(choiceButtons), FIELD(leaveLabel),
          FIELD(progress), METHOD(ON_CLICK_CHOICE), METHOD(ON_CLICK_LEAVE))

void PhoneSheet::Show(const Content& content, Done done) {
    const Ref<PhoneSheet> sheet = Instantiate(Templates::Get("Phone/PhoneSheet"))->Get<PhoneSheet>();
    sheet->node->KeepAcrossScenes();
    sheet->Fill(content);
    sheet->done = std::move(done);
    Engine::HoldBehind(*sheet->node);
}

void PhoneSheet::Fill(const Content& content) {
    title->SetText(content.title);
    // The parent is switched rather than the picture, so whatever surrounds the picture is hidden
    // with it.
    picture->node->Parent()->SetActive(!content.picture.empty());
    picture->sprite = Sprite::Find(content.picture);
    body->SetText(content.body);
    // Rows beyond the template's slots are dropped, and unused slots stay as the template has
    // them. The same holds for the choices below.
    for (size_t i = 0; i < std::min(rows.size(), content.rows.size()); ++i) {
        rows[i]->Show();
        rows[i]->Find("name")->Get<Text>()->SetText(content.rows[i].name);
        rows[i]->Find("value")->Get<Text>()->SetText(content.rows[i].value);
        rows[i]->Find("share")->Get<Image>()->fillAmount = content.rows[i].share;
    }
    for (size_t i = 0; i < std::min(choiceButtons.size(), content.choices.size()); ++i) {
        choiceButtons[i]->Show();
        choiceButtons[i]->GetInChildren<Text>()->SetText(content.choices[i]);
    }
    leaveLabel->SetText(content.leave);
    seconds = content.seconds;
    finished = content.finished;
    progress->node->Parent()->SetActive(seconds > 0);
}

void PhoneSheet::Ask(sdk::Simulation::Service service, const Content& content, Done done) {
    // With a settled outcome no sheet is made: success becomes choice 0, failure no choice, and a
    // silent service never calls done.
    if (OutcomeOf(service) == sdk::Simulation::Outcome::Ask)
        Show(content, std::move(done));
    else
        Decide(service, [done](bool succeeded) { done(succeeded ? std::optional(0) : std::nullopt); });
}

void PhoneSheet::OnFrame() {
    if (Input::KeyReleased(Key::Back))
        Leave();
    // Returning once the bar is full means that the label changes once, in the frame where elapsed
    // reaches seconds.
    if (seconds <= 0 || elapsed >= seconds)
        return;
    // Unscaled time keeps the bar moving while the game is paused.
    elapsed += Time::UnscaledDelta();
    progress->fillAmount = Clamp01(elapsed / seconds);
    if (elapsed >= seconds)
        leaveLabel->SetText(finished);
}

void PhoneSheet::ON_CLICK_CHOICE(int index) {
    Close(index);
}

void PhoneSheet::ON_CLICK_LEAVE() {
    Leave();
}

// Before the bar is full this skips; after, it closes what has played to its end.
void PhoneSheet::Leave() {
    // With seconds at 5, leaving at 3 gives no choice and leaving at 5 gives choice 0. A sheet
    // without a duration never counts as played.
    const bool played = seconds > 0 && elapsed >= seconds;
    Close(played ? std::optional(0) : std::nullopt);
}

void PhoneSheet::Close(std::optional<int> choice) {
    // Taking done out empties it, so a click and the back key in the same frame cannot answer
    // twice. The posted answer carries its own copy of the choice and needs nothing from the
    // sheet.
    if (done)
        Engine::Post([answer = std::exchange(done, nullptr), choice] { answer(choice); });
    node->Destroy();
}

} // namespace kv
