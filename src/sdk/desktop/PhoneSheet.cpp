#include "sdk/desktop/PhoneSheet.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(PhoneSheet, FIELD(title), FIELD(body), FIELD(choiceButtons), FIELD(leaveLabel), FIELD(progress),
          METHOD(ON_CLICK_CHOICE), METHOD(ON_CLICK_LEAVE))

void PhoneSheet::Show(const Content& content, Done done) {
    const Ref<PhoneSheet> sheet = Instantiate(Templates::Get("Phone/PhoneSheet"))->Get<PhoneSheet>();
    sheet->node->KeepAcrossScenes();
    sheet->title->SetText(content.title);
    sheet->body->SetText(content.body);
    sheet->leaveLabel->SetText(content.leave);
    for (size_t i = 0; i < sheet->choiceButtons.size(); ++i) {
        sheet->choiceButtons[i]->SetActive(i < content.choices.size());
        if (i < content.choices.size())
            sheet->choiceButtons[i]->GetInChildren<Text>()->SetText(content.choices[i]);
    }
    sheet->progress->node->Parent()->SetActive(content.seconds > 0);
    sheet->seconds = content.seconds;
    sheet->done = std::move(done);
    Engine::HoldBehind(*sheet->node);
}

void PhoneSheet::Ask(sdk::Simulation::Service service, const Content& content, Done done) {
    if (OutcomeOf(service) == sdk::Simulation::Outcome::Ask)
        Show(content, std::move(done));
    else
        Decide(service, [done](bool succeeded) { done(succeeded ? std::optional(0) : std::nullopt); });
}

void PhoneSheet::OnFrame() {
    if (Input::KeyReleased(Key::Back))
        Close(std::nullopt);
    if (seconds <= 0)
        return;
    elapsed += Time::UnscaledDelta();
    progress->fillAmount = Clamp01(elapsed / seconds);
    if (elapsed >= seconds)
        Close(0);
}

void PhoneSheet::ON_CLICK_CHOICE(int index) {
    Close(index);
}

void PhoneSheet::ON_CLICK_LEAVE() {
    Close(std::nullopt);
}

void PhoneSheet::Close(std::optional<int> choice) {
    if (done)
        Engine::Post([answer = std::exchange(done, nullptr), choice] { answer(choice); });
    node->Destroy();
}

} // namespace kv
