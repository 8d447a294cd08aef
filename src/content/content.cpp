/*
 * Runs the registration routines of the content areas one after another, from bikes and riders
 * through items, dialogs and widgets to levels and the menu scene; it takes no arguments, returns
 * nothing and leaves any error to reach the caller.
 */
#include "content/content.h"

#include "content/account/account.h"
#include "content/foundation/foundation.h"
#include "content/hosted/hosted_pictures.h"
#include "content/items/items.h"
#include "content/kit/screens.h"
#include "content/levels/levels.h"
#include "content/models/pair_builder.h"
#include "content/models/riders.h"
#include "content/screens/dialogs.h"
#include "content/screens/menu_scene.h"
#include "content/screens/player_widgets.h"
#include "content/services/services.h"

namespace fw::content {

void RegisterContent() {
    RegisterBikes();
    RegisterRiders();
    RegisterFoundation();
    RegisterItems();
    RegisterAccount();
    kit::RegisterKit();
    RegisterDialogs();
    RegisterServices();
    RegisterPlayerWidgets();
    RegisterHostedPictures();
    RegisterLevels();
    RegisterMenuScene();
}

}  // namespace fw::content
