#include "director/lobby/ChallengeBtnCtrl.h"

#include "data/QvInven.h"

namespace kv {

COMPONENT(ChallengeBtnCtrl, FIELD(m_btnChallenge))

namespace {

// Ahead of the first tier, so that the player sees what is coming.
constexpr int kFirstLevelShown = 15;

} // namespace

void ChallengeBtnCtrl::OnEnable() {
    if (m_btnChallenge)
        m_btnChallenge->SetActive(QvInven::Static->princessLevel >= kFirstLevelShown);
}

} // namespace kv
