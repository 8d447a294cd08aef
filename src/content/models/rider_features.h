#pragma once

#include "content/models/rider_figure.h"

/// Faces, hair and clothes that several riders share.
namespace fw::content::rider {

/// `side` is -1 for the left eye and 1 for the right one.
void AddEye(Figure& figure, float side);
void AddEyes(Figure& figure);
/// A positive slant, in degrees, frowns.
void AddBrows(Figure& figure, Color color, float slant);
void AddSmile(Figure& figure);
void AddSmirk(Figure& figure);
/// A wide-open mouth with teeth.
void AddGrin(Figure& figure);
/// Eyes with lashes, rosy cheeks and a smile.
void AddGirlsFace(Figure& figure, Color cheeks);
void AddMoustache(Figure& figure, Color color);
void AddBeard(Figure& figure, Color color, float length);

/// Covers the top and the back of the head.
void AddHair(Figure& figure, Color color);
/// A lock that swells and runs out to a tip, along a curve through points around the middle of the head.
void AddLock(MeshBuilder& head, const std::vector<Vec3>& through, float thickness);
/// A band round the forehead, knotted at the back with flying ends.
void AddHeadband(Figure& figure, Color color);
void AddBow(MeshBuilder& mesh, Vec3 center, float size);

void AddSkirt(Figure& figure, Color color);
void AddNeckerchief(Figure& figure, Color color);
void AddBelt(Figure& figure, Color strap, Color buckle);

}  // namespace fw::content::rider
