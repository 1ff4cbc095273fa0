/*
 * Asks the game's singletons, one after another, whether something is still under way, and answers
 * with the first thing found. IsSettled builds on that answer and adds the login state and the
 * changes not yet reported.
 */
#include "playtest/lines/Quiet.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/net/Http.h"
#include "framework/QvSceneManager.h"
#include "platform/QvNetManager.h"
#include "server/QvServer.h"
#include "server/ServerConfirmMgr.h"

namespace kv::playtest {

std::string OnItsWay() {
    const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static;
    if (Http::InFlight() > 0)
        return "a request in flight";
    if (confirmer && confirmer->ChangesUnderWay() > 0)
        return "a change that the confirmation manager has under way";
    if (confirmer && confirmer->m_server && confirmer->m_server->ItemPostsUnderWay() > 0)
        return "an item change between its attempts";
    if (QvSceneManager::Static && QvSceneManager::Static->PopupHoldsGoods())
        return "a popup that holds goods";
    if (QvGameMaster::Static && QvGameMaster::Static->GoldInFlight() != 0)
        return "coins in the air";
    return "";
}

bool IsSettled() {
    const Ref<ServerConfirmMgr> confirmer = ServerConfirmMgr::Static;
    // OnItsWay skips the question to a singleton that is null, so its answer can be empty before
    // the game has started. Requiring the game master and the confirmer first keeps that from
    // passing for calm.
    return QvNetManager::Static && QvNetManager::Static->GetState() == QvNetManager::State::FINISH &&
           QvGameMaster::Static && QvInven::Static && confirmer && OnItsWay().empty() && !confirmer->HoldsUnreported();
}

} // namespace kv::playtest
