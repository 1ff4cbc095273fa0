#pragma once

#include "engine/Engine.h"

namespace kv {

class GameSaveData;

inline constexpr const char* kLanguageKey = "LANGUAGE";

// The application shell: it lives as long as the process and owns the local save.
class QvApplication : public Component, public Published<QvApplication> {
    DECLARE_COMPONENT(QvApplication, Component);

public:
    static constexpr int APP_SCREEN_WIDTH = kScreenWidth;
    static constexpr int APP_SCREEN_HEIGHT = kScreenHeight;

    QvApplication();
    ~QvApplication() override;

    void Save();
    void Load(const std::function<void(GameSaveData&)>& callback = {});

    // Answered by "EVENT_BACKUP_SAVE" and "EVENT_BACKUP_LOAD".
    void BackupToCloud();
    void RestoreFromCloud();

    // Slow motion for `inDuration` seconds of real time. Ignored while one runs.
    void SlowTime(float inDuration, float inTimeScale);
    static Routine WaitforSecondUnscaled(float inTime);

    // Device pixels per design pixel.
    static Vec2 ScreenRatioInEditor() { return {1, 1}; }

    // The guide gates: what the player has been shown, or has outgrown.
    bool IsDoneTip() const;
    void DoneTip();
    bool CanUseMetho() const;
    bool CanUseSpear() const;
    bool CanUseManageKnight() const;
    bool CanManageKnight() const;

    void SaveGameRecent();
    void LoadGameRecent();
    void InitializeDailyMissionStatus();
    void SaveDailyMissionStatus();
    void LoadDailyMissionStatus();

    std::unique_ptr<GameSaveData> saveData;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    Routine CoOnResume();
    Task<> Resume();
    Routine PlaySlowMotion(float duration, float timeScale);
    void OnCloudWritten(bool isSuccess);
    void OnCloudRead(std::optional<std::string> bytes);
    static Routine SimulateCloudDelay();

    bool onSlowTime = false;
    bool resume_processing = false;
};

} // namespace kv
