// Opens and closes the panels of friends.

#include "director/QvGameMaster.h"

namespace kv {

void QvGameMaster::ON_CLICK_FRIEND_LIST(bool /*bIngameState*/) {
    if (!PreventInput)
        canvasFriendList->Show();
}

} // namespace kv
