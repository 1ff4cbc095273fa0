/*
 * Sets the button anew at each enabling, as the play dialog decides.
 */
#include "director/lobby/HeadStartOffer.h"

#include "platform/dialogs/QvUIDialogPlay.h"

namespace kv {

COMPONENT(HeadStartOffer, FIELD(headStartButton))

void HeadStartOffer::OnEnable() {
    headStartButton->SetActive(QvUIDialogPlay::CanSkipAhead());
}

} // namespace kv
