/*
 * Describes the graphics level and the components that respond to it. The service holds the
 * per-level settings and reports the level as an int, an enum or a name. On the other side, a
 * component receives the level in OnQuality, the range class narrows that to one decision, and its
 * subclasses say in Strip what goes.
 */
#pragma once

#include <string>
#include <vector>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// Chooses, applies and remembers the graphics quality.
class GameEngineQuality : public GameEngineSingleton<GameEngineQuality> {
public:
    // The overloads cast between this and int, so the order is the numeric level: Low is 0, Medium
    // 1 and High 2.
    enum class QualityLevel { Low, Medium, High };

    // Hides the base's empty optional. With the name left empty, Instance() looks for a stored
    // template under the class's own name before it adds a bare node.
    static constexpr TemplateAttribute kTemplate{};
    static inline StaticEvent<> OnQualityChanged;

    QualityLevel defaultQualityAndroid = QualityLevel::Medium;
    QualityLevel defaultQualityAndroidTV = QualityLevel::High;
    int shaderGlobalMaximumgLOD = 200;
    int shaderLightingMaximumgLOD_Low = 0;
    int shaderLightingMaximumgLOD_Medium = 200;
    int shaderLightingMaximumgLOD_High = 200;
    bool lightsOnLow = false;
    bool lightsOnMedium = true;
    bool lightsOnHigh = true;

    void SetQualityLevel(int level);
    void SetQualityLevel(QualityLevel level) { SetQualityLevel(int(level)); }
    /// Low, Medium, High, and round again.
    void NextQualityLevel();
    void AutoChooseQualityLevel();

    int GetQualityLevel() const;
    // The cast checks nothing, so the result is a named level only for 0 to 2.
    QualityLevel GetQualityLevelEnum() const { return QualityLevel(GetQualityLevel()); }
    std::string GetQualityLevelName() const;
    bool lightsEnabled() const;

private:
    void OnCreate() override;
};

/// Hears the quality level once, when it is created.
class GameEngineOnQuality : public Component {
protected:
    using QualityLevel = GameEngineQuality::QualityLevel;

    void OnCreate() override;
    virtual void OnQuality(QualityLevel /*qualityLevel*/) {}
};

/// Takes something away when the level lies outside a range, whose ends belong to it.
class GameEngineQualityRange : public GameEngineOnQuality {
public:
    QualityLevel minimumQualityLevel = QualityLevel::Low;
    QualityLevel maximumQualityLevel = QualityLevel::High;

private:
    // Final, so that a subclass can change what is stripped but not when.
    void OnQuality(QualityLevel qualityLevel) final;
    virtual void Strip() = 0;
};

class GameEngineDestroyComponentsOnQuality : public GameEngineQualityRange {
public:
    std::vector<Handle<Component>> components;

private:
    void Strip() override;
};

class GameEngineDestroyObjectOnQuality : public GameEngineQualityRange {
public:
    bool justDisable = false;

private:
    void Strip() override;
};

class GameEngineDestroyOnAwake : public Component {
    void OnCreate() override;
};

}  // namespace fw
