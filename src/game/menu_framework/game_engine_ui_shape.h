#pragma once

#include "engine/ui/graphic.h"

namespace fw {

/// The base of graphics that draw geometry of their own in their box. It draws nothing itself, and takes no hits.
class GameEngineUIShape : public ui::Graphic {
public:
    GameEngineUIShape() { takesHits = false; }

    SpritePtr Sprite;  // its texture is drawn, if there is one
    Vec2 BottomLeft;   // these two are relative to the pivot, and set by InitCorners
    Vec2 UpRight;

    void InitCorners();
    /// Reference units per screen pixel, along each axis.
    Vec2 ScreenScale() const;

    void BuildGeometry(ui::Geometry&) override { InitCorners(); }
    TexturePtr MainTexture() const override { return Sprite ? Sprite->texture : nullptr; }
};

/// A straight line that follows two elements, and ends on their rims if both are images.
/// Its own box must begin at the screen's bottom left corner.
class GameEngineUILineConnection : public GameEngineUIShape {
public:
    Handle<ui::Box> from;
    Handle<ui::Box> to;
    float Width = 3;

    void BuildGeometry(ui::Geometry& geometry) override;

protected:
    virtual bool IsTargetShown() const { return to->GetNode().IsActiveInScene(); }
};

/// The same, but it also leads to an element whose parents are inactive.
class GameEngineUILineConnectionForCircle : public GameEngineUILineConnection {
protected:
    bool IsTargetShown() const override { return to->GetNode().IsActive(); }
};

}  // namespace fw
