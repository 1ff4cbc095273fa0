#include "shop/popups/Popup_GradeUpgrade.h"

namespace kv {

COMPONENT(Popup_GradeUpgrade)

} // namespace kv
