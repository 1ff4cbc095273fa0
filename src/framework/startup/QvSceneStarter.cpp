/*
 * Lets any scene be the first to run: it creates the global objects and the object pool if they
 * are missing, adjusts the main camera, and then destroys its own node.
 */
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"
#include "engine/storage/Preferences.h"
#include "framework/JxObjectPool.h"
#include "framework/QvApplication.h"

namespace kv {

// Makes the objects that last for the whole process, unless an earlier scene has, and removes itself.
class QvSceneStarter : public Component {
    DECLARE_COMPONENT(QvSceneStarter, Component);

    void OnCreate() override;
    void ClearPreferences();

    Ref<Node> prefabGlobal;
    Ref<Node> prefabPool;
    bool clearPlayerPref = false; // a developer's switch
    Ref<Node> textWarning;
};

COMPONENT(QvSceneStarter, FIELD(prefabGlobal), FIELD(prefabPool), FIELD(clearPlayerPref), FIELD(textWarning))

void QvSceneStarter::OnCreate() {
    // Testing the two published instances separately means that a scene which already has one of
    // them still gets the other, and neither is made twice.
    if (!QvApplication::Static)
        Instantiate(prefabGlobal)->Rename("01.Global");
    if (!JxObjectPool::Static)
        Instantiate(prefabPool)->Rename("20.ObjectPool");
    if (clearPlayerPref)
        ClearPreferences();
    // A scene without a main camera, or a camera without the effect, is accepted and skipped.
    if (const Ref<Camera> camera = Camera::Main()) {
        if (const Ref<PostEffect> effect = camera->node->Get<PostEffect>())
            effect->SetEnabled(false);
    }
    node->Destroy();
}

// Wipes all stored preferences, not just those of one feature. The warning text is optional, but
// the log entry is written each time.
void QvSceneStarter::ClearPreferences() {
    if (textWarning)
        textWarning->Show();
    Preferences::DeleteAll();
    Log::Error("clearPlayerPref is on.. will delete player pref Data..");
}

} // namespace kv
