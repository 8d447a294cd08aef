#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fw {

class Checkpoint;
class SpriteRenderer;

/// A billboard that shows the parts of its texture in turn. All who share its material change with it.
class AdvertBanner : public Component {
public:
    int rows = 1, columns = 1;
    float timeBetweenScroll = 3;  // s
    int currentPart = 0;

    void Scroll();
    void ShowPart(int part);
    void ShowColumnAndRow(int column, int row);

private:
    void OnStart() override;

    MaterialPtr material;
};

/// A perimeter board that rolls between the two halves of its texture.
class Bande : public Component {
public:
    float scrollTime = 1;         // s for a whole texture's height
    float timeBetweenScroll = 3;  // unscaled s

private:
    void OnStart() override;
    void OnUpdate() override;

    MaterialPtr material;
    bool scroll = false, scrollDown = true;
    float timeUntilScroll = 1;
    float offsetY = 0;
};

/// A light that runs along a row of arrows, from when the local player passes one gate until another.
class ArrowAnimation : public Component {
public:
    std::vector<Handle<SpriteRenderer>> arrows;
    float speedCorrection = 0;  // arrows a second
    Handle<Checkpoint> activate, deactivate;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowArrows(bool show);

    float timer = 0;
    bool activateWasChecked = false, deactivateWasChecked = false;
};

}  // namespace fw
