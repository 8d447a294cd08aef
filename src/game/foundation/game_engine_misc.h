#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/render/texture.h"

namespace fw {
class Node;
struct Material;
}  // namespace fw

namespace fw::GameEngineMisc {

enum class PixelFormat { RGB24, RGBA32 };

/// The picture as Base64 text, shrunk in steps of a tenth until it fits a positive `maxLength`.
std::optional<std::string> TextureToString(const TexturePtr& texture, PixelFormat format = PixelFormat::RGBA32,
                                           bool jpeg = false, int maxLength = 0);
/// Null unless the text is a PNG or JPEG picture in Base64.
TexturePtr StringToTexture(std::string_view base64Text);
SpritePtr StringToSprite(std::string_view base64Text);

/// PNG files in the persistent data folder. None of the three reports a failure; loading answers null.
void SaveTextureToFile(const TexturePtr& texture, std::string_view fileName);
TexturePtr LoadTextureFromFile(std::string_view fileName);
void RemoveTexture(std::string_view fileName);

void SpriteFromAtlasToMaterial(const Sprite& sprite, Material& material);

/// Appends to a comma-separated list.
std::string AddStringList(std::string_view list, std::string_view item);
/// Ignores letter case, and blanks in the list.
bool CommaSeparatedStringMatches(std::string_view text, std::string_view match);
/// "1.5,2". Throws FormatError.
Vec2 Vector2FromString(std::string_view text);

/// Answers the seconds that are left, or -1 for no time or a past one. The text is "47:59:59" or "2d, 00:00:01".
double GetTimeUntilString(std::optional<DateTime> utcTime, std::string& timeRemaining);
/// "2 min": a minute that has begun counts.
std::string GetMins(double seconds);

/// Whether the game's version is at least, or at most, the given one. Both throw FormatError.
bool IsVersionGreaterOrEqual(std::string_view version);
bool IsVersionLowerOrEqual(std::string_view version);

/// Deactivates the children at once, destroys them later, and answers their number. `unlink` detaches them at once.
int DestroyChildObjects(Node& node, bool unlink = true, bool delayedDestroyBugWorkaround = true,
                        bool removeFromInitialMenuSelection = true);

/// What the orthographic main camera sees, from its top-left corner. Throws when there is no main camera.
Rect GetMainCameraWorldRect();

}  // namespace fw::GameEngineMisc
