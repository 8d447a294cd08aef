/*
 * Copies the texts, sprite and color of the earned item into the bubble, then lets the animation's
 * events play the sound and remove the node. rewardItem has to be set before Show, which reads
 * everything from it.
 */
#include "game/race/reward_bubble.h"

#include "engine/audio/audio_source.h"
#include "game/items/items.h"

namespace fw {
namespace {

constexpr float kLingerSeconds = 0.1f;

}  // namespace

void RewardBubble::Show() {
    rewardText->SetText(rewardItem->itemName);
    rewardCondition->SetText(Items::Instance()->GetUnlockTextForItem(*rewardItem));
    rewardImage->sprite = rewardItem->itemSprite;
    labelImageText->GetNode().SetActive(!rewardItem->itemSpriteText.empty());
    labelImageText->SetText(rewardItem->itemSpriteText);
    labelImageText->color = rewardItem->itemSpriteTextColor;
}

void RewardBubble::OnFullyVisible() {
    GetNode().Require<AudioSource>().Play();
}

void RewardBubble::OnAnimationDone() {
    GetNode().Destroy(kLingerSeconds);
}

}  // namespace fw
