#pragma once

#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace fw {
class Dialog;
class DialogTutor;
}  // namespace fw

namespace fw::content {

Template<Dialog> DialogTemplate();

/// The teacher speaks from the left, drawn from `teacherView`: the target of a camera that looks at him, about 3 wide
/// to 4 high, on a clear background.
Template<DialogTutor> DialogTutorTemplate(TexturePtr teacherView);
/// The same with a large picture in place of the lines.
Template<DialogTutor> DialogNextBikeTemplate(TexturePtr teacherView);
/// For a scene in which the teacher stands on the left in person: it leaves that side clear.
Template<DialogTutor> DialogLessonTemplate();

void RegisterDialogs();

}  // namespace fw::content
