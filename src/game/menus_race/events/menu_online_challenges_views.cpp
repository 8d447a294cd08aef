/*
 * Switches the event menu between its event selection and the views that replace it: collection
 * information, event information, history and leaderboard. OpenView activates one view and hides
 * the selection, and CloseViews brings the selection back. History and leaderboard put up a
 * spinner and a loading text, send a request for the selected event, and finish their rows in the
 * callback. Cards report new leaderboard data through LeaderboardUpdated, which refreshes
 * whichever view is showing it.
 */
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/game_mode_definition.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/focus_links.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_front/social/panel_leaderboard.h"
#include "game/menus_race/events/history_entry.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/events/panel_event_info.h"
#include "game/menus_race/events/panel_event_node.h"

namespace fw {
namespace {

constexpr const char* kNoHistoryText = "NO RECENT GAMES FOR THIS EVENT";

/// The index of the row on which a gamepad or the keyboard rests.
std::optional<int> FocusedRow(const Node& rows) {
    const Node* selected = GameEngineInput::selectedObject();
    // Only a direct child of `rows` counts, because the sibling index of anything deeper would not
    // be a row number.
    if (!selected || selected->Parent() != &rows || !GameEngineFocusable::MarksFocus()) return {};
    return selected->SiblingIndex();
}

}  // namespace

Node* MenuOnlineChallenges::ShownView() const {
    const auto shown = std::ranges::find_if(panelViews, [](const Node* view) { return view->IsActive(); });
    return shown == panelViews.end() ? nullptr : shown->Get();
}

void MenuOnlineChallenges::HideViews() {
    for (Node* view : panelViews) view->SetActive(false);
    panelEventSelect->SetActive(true);
}

void MenuOnlineChallenges::OpenView(Node& view, std::string_view header, std::string_view headerSmall,
                                    ui::Image* background) {
    autoPlayChallengeEntry = nullptr;
    panelEventSelect->SetActive(false);
    // One pass opens the wanted view and closes the others, so going straight from one view to
    // another needs no CloseViews in between.
    for (Node* other : panelViews) other->SetActive(other == &view);
    if (background && selectedEventConfiguration)
        background->sprite = selectedEventConfiguration->eventDefinition->spriteLogo;
    ShowHeader(header, headerSmall);
    VerifySelection();
}

bool MenuOnlineChallenges::CloseViews() {
    // Read before HideViews, after which no view would be found active. OnNextClicked relies on
    // the answer: true means that the press was used up by closing a view, false lets it start the
    // event.
    const bool wasOpen = ShownView() != nullptr;
    if (wasOpen) ShowHeader("EVENT", "SELECT");
    HideViews();
    VerifySelection();
    return wasOpen;
}

void MenuOnlineChallenges::OnEventCollectionInfoClicked(const EventCollectionPtr& eventCollection) {
    GameEngineAudio::Instance()->Click();
    Node& view = panelEventCollectionInfo->GetNode();
    // A second click on the collection already on show counts as the next button, which closes the
    // view once the welcome panel is gone. A click on another collection goes on below and
    // replaces the contents.
    if (view.IsActive() && panelEventCollectionInfo->eventCollection == eventCollection) return OnNextClicked();
    OpenView(view, "EVENT", "INFORMATION", nullptr);
    panelEventCollectionInfo->SetEventCollection(eventCollection);
}

void MenuOnlineChallenges::OnEventInfoClicked() {
    if (!selectedEventConfiguration) return;
    GameEngineAudio::Instance()->Click();
    OpenView(panelEventInfo->GetNode(), "EVENT", "INFORMATION", imageEventInfoBackground);
    // This has to come before UpdateLeaderboard, which writes the holders' names into the rows
    // made here and reads the leaderboard of the event stored here.
    panelEventInfo->SetEventConfiguration(selectedEventConfiguration);
    panelEventInfo->UpdateLeaderboard();
}

void MenuOnlineChallenges::OnHistoryClicked() {
    GameEngineAudio::Instance()->Click();
    OpenView(*panelHistory, "HISTORY", "", nullptr);
    RebuildHistory();
}

void MenuOnlineChallenges::RebuildHistory() {
    textHistory->GetNode().SetActive(true);
    textHistory->SetText("LOADING HISTORY...");
    GameEngineMisc::DestroyChildObjects(scrollViewHistory->content->GetNode());
    // The row this link led to has just been destroyed. OnHistory sets the link again when there
    // are new rows.
    focusableHeaderHistory->SetNavigationDown(nullptr);

    ShowSpinner();
    // An error is passed on as an empty history, so it also takes down the spinner and ends with
    // the text for an event without games.
    PlayerAccount::Instance()->GetEventHistory(selectedEventConfiguration->eventDefinition->eventID,
                                               Bind(&MenuOnlineChallenges::OnHistory),
                                               Bind([this](const auto& /*error*/) { OnHistory({}); }));
}

void MenuOnlineChallenges::OnHistory(const GameEnginePlayerAccountGetHistoryResult& history) {
    HideSpinner();
    if (history.Games.empty()) return textHistory->SetText(kNoHistoryText);
    if (!IsOpen()) return;

    for (const auto& game : history.Games) AddHistoryRow(game);
    // The empty history has already returned above, so there is a first row to link to.
    const auto& first = scrollViewHistory->content->GetNode().Child(0).Require<HistoryEntry>();
    LinkVertically(*focusableHeaderHistory->selectable, *first.buttonViewProfile);
    scrollViewHistory->Scroll(GameEngineScrollView::ScrollTo::Top, true);
    // Hidden only when rows have taken its place. For an empty history the same label stays
    // visible and carries the message.
    textHistory->GetNode().SetActive(false);
}

void MenuOnlineChallenges::AddHistoryRow(const GameEnginePlayerAccountGetHistoryGame& game) {
    HistoryEntry& row = templateHistoryRow.Instantiate(&scrollViewHistory->content->GetNode());
    row.avatarURL = game.Avatar;
    row.playerID = game.ID;
    row.labelName->SetText(game.Name);
    row.SetResult(game.Result, game.Score, game.ScoreOp);
    row.UpdateProfile();
    // The handler keeps a reference to the row and reads the player's ID at the click, so it must
    // not be raised once the row is destroyed.
    row.buttonViewProfile->onClick.Add(this, [this, &row] {
        GameEngineAudio::Instance()->Click();
        menuProfilePopup->PushFor(row.playerID);
    });
}

void MenuOnlineChallenges::OnLeaderboardClicked() {
    GameEngineAudio::Instance()->Click();
    OpenView(panelLeaderboard->GetNode(), "SCORES", "", imageLeaderboardBackground);
    RebuildLeaderboard(true);
}

void MenuOnlineChallenges::RebuildLeaderboard(bool scrollToTop) {
    ShowSpinner();
    labelLeaderboardName->SetText(EventTitle(*selectedEventConfiguration));
    textLeaderboard->GetNode().SetActive(true);
    textLeaderboard->SetText("LOADING LEADERBOARD...");

    // The focused index is read now, while the old rows still exist, and is clamped when it is
    // used. With index 7 and a new board of five rows, the focus goes to index 4, the last row.
    // Without a focused row the focus is left alone.
    const auto onDone = [this, focusedRow = FocusedRow(panelLeaderboard->Rows())] {
        HideSpinner();
        textLeaderboard->GetNode().SetActive(false);
        const auto rows = panelLeaderboard->Rows().GetAllInChildren<ui::Selectable>();
        if (rows.empty()) return;
        LinkVertically(*focusableHeaderLeaderboard->selectable, *rows.front());
        // The rows are made anew every few seconds, which must not throw a gamepad out of the list.
        if (focusedRow) GameEngineFocusable::FocusSelectable(*rows[std::min(size_t(*focusedRow), rows.size() - 1)]);
    };
    panelLeaderboard->UpdateLeaderboard(selectedEventConfiguration->Leaderboard, templateLeaderboardRow, true,
                                        scrollToTop, Bind(onDone));
}

void MenuOnlineChallenges::LeaderboardUpdated(const PanelEventNode& eventNode, bool scrollToTop) {
    // Each card fetches its own board, but the views show only the selected event, so results for
    // other cards are dropped here.
    if (eventNode.eventConfiguration() != selectedEventConfiguration) return;
    // This reads the cached board and sends no request, so unlike the leaderboard view it needs no
    // spinner and may run beneath a popup.
    if (panelEventInfo->GetNode().IsActive()) panelEventInfo->UpdateLeaderboard();
    // Not beneath a popup: the end of the spinner would hand this menu its input back.
    if (panelLeaderboard->GetNode().IsActive() && menuManager->CurrentMenu == this) RebuildLeaderboard(scrollToTop);
}

}  // namespace fw
