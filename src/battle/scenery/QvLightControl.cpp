/*
 * Settles once at creation whether real-time shadows are on, then passes that to the main light,
 * the tiles and a set of decorations. QvLightControl owns the flag and publishes itself through
 * Static, where GraphicQualityMgr reads it on enable, on start and on the option event.
 */
#include "battle/scenery/QvLightControl.h"

#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/storage/Preferences.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"

#include <thread>

namespace kv {

COMPONENT(QvLightControl, FIELD(lightMain), FIELD(arrayTiles), PROBE(enableRTShadow, self.enableRTShadow))
COMPONENT(GraphicQualityMgr, FIELD(m_arrObject_OffWhenLow), METHOD(EVENT_GRAPHIC_OPTION_CHANGED))

namespace {

constexpr std::string_view kShadowPreference = "ENABLE_RT_SHADOW";
constexpr unsigned kFewestProcessorsForShadows = 4;

} // namespace

void QvLightControl::OnCreate() {
    const unsigned processors = std::thread::hardware_concurrency(); // 0 when it is not known
    Log::Debug("Processor Count - {}", processors);
    // An unknown count passes as fast enough, so 0 and 4 give true while 2 gives false.
    const bool isFastEnough = processors == 0 || processors >= kFewestProcessorsForShadows;
    // A stored choice wins over the processor count.
    enableRTShadow =
        Preferences::Has(kShadowPreference) ? Preferences::GetInt(kShadowPreference, 1) == 1 : isFastEnough;
    lightMain->shadows = enableRTShadow;
    Static = this;
}

void QvLightControl::OnStart() {
    ApplyToTiles();
}

void QvLightControl::EnableRTShadow(bool inEnable) {
    if (inEnable == enableRTShadow)
        return;
    Preferences::SetInt(kShadowPreference, inEnable ? 1 : 0);
    // The flag changes before the broadcast, so a listener that asks IsEnableRTShadow gets the new
    // value.
    enableRTShadow = inEnable;
    lightMain->shadows = inEnable;
    JxEventListener::Broadcast("EVENT_ENABLE_RT_SHADOW", inEnable);
    ApplyToTiles();
}

void QvLightControl::ApplyToTiles() {
    for (const Ref<Model>& tile : arrayTiles)
        tile->receiveShadows = enableRTShadow;
}

void GraphicQualityMgr::OnCreate() {
    JxEventListener::AddListener("EVENT_GRAPHIC_OPTION_CHANGED", this);
}

void GraphicQualityMgr::ApplyOption() {
    // Until a control is published the decorations stay as they are; the call from OnStart tries
    // again after the one from OnEnable.
    if (!QvLightControl::Static)
        return;
    iCurGraphicQualitySetting = QvLightControl::Static->IsEnableRTShadow() ? 1 : 0;
    JxUtil::ActivateGameObject(m_arrObject_OffWhenLow, iCurGraphicQualitySetting == 1);
}

} // namespace kv
