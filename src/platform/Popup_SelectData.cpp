#include "platform/Popup_SelectData.h"

namespace kv {

COMPONENT(Popup_SelectData)

} // namespace kv
