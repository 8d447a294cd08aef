/*
 * Fills and serves the taunt panel. A click on the taunt button closes an open panel, or shows it
 * and builds its rows afresh from the profile's phrases, sorted and divided by headings. Choosing
 * an owned phrase hands it to the race, closes the panel and saves the phrase; a locked one does
 * nothing. The rows' click handlers refer to the profile's phrases, not to copies, so the phrases
 * must outlive the rows.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/chat_message.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/game_engine_focusable.h"
#include "game/menu_framework/game_engine_scroll_view.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"

namespace fw {
namespace {

bool IsOwned(const Chat& chat) {
    return chat.itemPackDefinition->unlocked();
}
bool WasUsed(const Chat& chat) {
    // A default DateTime stands for a phrase that has never been used.
    return chat.lastUsed != DateTime{};
}

/// Owned phrases first, the latest used leading, and otherwise by their text.
std::vector<Chat*> SortedChats() {
    // This is a copy of the list of pointers, so sorting leaves the profile's own order alone.
    std::vector<Chat*> chats = GameProfile::Instance()->chatDefinitions;
    std::ranges::stable_sort(chats, [](const Chat* a, const Chat* b) {
        if (IsOwned(*a) != IsOwned(*b)) return IsOwned(*a);
        if (a->lastUsed != b->lastUsed) return a->lastUsed > b->lastUsed;
        return LessIgnoreCase(a->text, b->text);
    });
    return chats;
}

/// Walks the sorted phrases and says where a section begins.
class SectionFinder {
public:
    /// Null when no heading stands before this phrase.
    const char* HeadingBefore(const Chat& chat) {
        // The first call clears isFirst whatever the phrase, so this heading can only open the
        // list. An owned used phrase, an owned unused one and a locked one get the three headings
        // in turn.
        if (std::exchange(isFirst, false) && WasUsed(chat)) return "Recently Used";
        // The exchange stands last, so the flag is spent only on a phrase that belongs to the
        // section.
        if (IsOwned(chat) && !WasUsed(chat) && !std::exchange(availableShown, true)) return "Available chats";
        if (!IsOwned(chat) && !std::exchange(lockedShown, true)) return "Locked chats";
        return nullptr;
    }

private:
    bool isFirst = true;
    bool availableShown = false;
    bool lockedShown = false;
};

}  // namespace

void HUD::OnTauntClicked() {
    if (panelChat->IsActive()) return panelChat->SetActive(false);

    GameEngineAudio::Instance()->Click();
    panelChat->SetActive(true);
    ui::UpdateLayoutNow();
    FillChatPanel();
    scrollViewChat->Scroll(GameEngineScrollView::ScrollTo::Top, true);
    scrollRectChat->SetNormalizedPosition(ui::kVertical, 1);

    // Headings cannot hold the focus, so the list's ends are its first and last phrases.
    const auto rows = scrollRectChat->content->GetNode().GetAllInChildren<GameEngineFocusable>();
    // front() and back() need at least one row.
    if (rows.empty()) return;
    rows.front()->upAuto = rows.back()->downAuto = false;
    GameEngineInput::SetSelectedObject(&rows.front()->GetNode());
}

void HUD::FillChatPanel() {
    Node& content = scrollRectChat->content->GetNode();
    GameEngineMisc::DestroyChildObjects(content);
    SectionFinder sections;
    for (Chat* chat : SortedChats()) {
        if (const char* heading = sections.HeadingBefore(*chat))
            templateChatMessageHeader.Instantiate(&content).labelHeader->SetText(heading);
        AddChatRow(*chat);
    }
    ui::UpdateLayoutNow();
}

void HUD::AddChatRow(Chat& chat) {
    ChatMessage& row = templateChatMessage.Instantiate(&scrollRectChat->content->GetNode());
    row.SetChat(chat);
    row.GetNode().Require<ui::Button>().onClick.Add(this, [this, &chat] { OnChatChosen(chat); });
}

void HUD::OnChatChosen(Chat& chat) {
    if (!IsOwned(chat)) return;
    GameEngineAudio::Instance()->Click();
    global->game->PerformChatMessage(chat, false);
    panelChat->SetActive(false);
    chat.Save();
}

}  // namespace fw
