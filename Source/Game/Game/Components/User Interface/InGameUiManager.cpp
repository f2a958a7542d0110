/*
 * Carries the player's statistics to the screen on each Update: it adds icons until each row
 * reaches its maximum, marks each icon full or empty, fades the currency and writes its amount.
 * Start loads the sprites and Update reads the screen size before icons are made, because
 * CreateIcon needs both. SetCurrencyDisplay has to come before the first Update, which writes to
 * the text. The statistics are reached through the player instance, so a player must exist from
 * Start onwards.
 */
#include "Game/Game/Components/User Interface/InGameUiManager.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/InGameUiPrefab.h"
#include "Game/Game/Components/User Interface/RetireForRebuild.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <algorithm>
#include <string>

using CommonUtilities::Color;

namespace
{
	const Color ourLitColor(1.0f, 1.0f, 1.0f, 1.0f);
	const Color ourDimmedColor(0.5f, 0.5f, 0.5f, 0.8f);
	constexpr float ourIconSpacing = 65.0f;
	constexpr float ourEnergyDrop = 75.0f;

	Vesk::TextureResource* LoadSprite(const std::string& aPath)
	{
		const Vesk::Engine* engine = Vesk::Engine::GetInstance();
		return engine != nullptr ? engine->GetTextureManager()->GetTexture(aPath, true, false) : nullptr;
	}

	PlayerStats::Statistics& Statistics()
	{
		return Player::GetInstance()->GetStats()->GetBlackboard();
	}
}

void InGameUiManager::Start()
{
	myHeartSprites = { LoadSprite("Sprites/UI_heartFull.dds"), LoadSprite("Sprites/UI_heartEmpty.dds") };
	myEnergySprites = { LoadSprite("Sprites/UI_energyFull.dds"), LoadSprite("Sprites/UI_energyEmpty.dds") };
	myResizeListenerId.Subscribe([this] { OnResize(); });
	// The handler only restarts the timer; FadeCurrency does the colouring in Update. It captures
	// this, so OnDestroy has to unsubscribe it or a later change would call into a destroyed
	// display.
	myCurrencyListenerId = Player::GetInstance()->GetOnCurrencyChanged()->SubscribeLambda([this] { myCurrencyShowTimer = myCurrencyShowDuration; });
}

void InGameUiManager::Update()
{
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	myScreenSize = { static_cast<float>(resolution.width), static_cast<float>(resolution.height) };
	PlayerStats::Statistics& statistics = Statistics();
	// One icon is added per pass, so a maximum raised from 3 to 5 is caught up within a single
	// Update.
	while (statistics.Get<int>(PlayerStatsKey::MaxHealth) > static_cast<int>(myHeartImages.size()))
	{
		CreateHeartIcons();
	}
	while (statistics.Get<bool>(PlayerStatsKey::RangedAttackUnlocked)
		&& statistics.Get<int>(PlayerStatsKey::MaxAmmo) > static_cast<int>(myEnergyImages.size()))
	{
		CreateEnergyIcons();
	}
	ShowIcons(myHeartImages, myHeartSprites, statistics.Get<int>(PlayerStatsKey::Health));
	ShowIcons(myEnergyImages, myEnergySprites, statistics.Get<int>(PlayerStatsKey::Ammo));
	FadeCurrency();
	myCurrencyText->SetText(std::to_string(statistics.Get<int>(PlayerStatsKey::Currency)));
}

// A display destroyed before it started holds no currency subscription; without the player there
// is no currency event left to leave.
void InGameUiManager::OnDestroy()
{
	if (!HasStarted())
	{
		return;
	}
	if (Ptr<Player> player = Player::GetInstance(); !player.Expired())
	{
		player->GetOnCurrencyChanged()->Unsubscribe(myCurrencyListenerId);
	}
}

void InGameUiManager::CreateHeartIcons()
{
	const float column = static_cast<float>(myHeartImages.size());
	myHeartImages.push_back(CreateIcon("Heart Image", myHeartSprites, column, 0.0f));
}

void InGameUiManager::CreateEnergyIcons()
{
	const float column = static_cast<float>(myEnergyImages.size());
	myEnergyImages.push_back(CreateIcon("Ammo Image", myEnergySprites, column, ourEnergyDrop));
}

void InGameUiManager::OnResize()
{
	// The replacement is created only when RetireForRebuild returns true. It takes its layout from
	// the new resolution, so nothing here is moved or rescaled.
	if (RetireForRebuild(*GetGameObject().Raw()))
	{
		GameObjectManager::Instantiate<InGameUiPrefab>({ 0.0f, 0.0f, 10.0f }, {});
	}
}

void InGameUiManager::SetCurrencyDisplay(const Ptr<Text>& aText, const Ptr<Image>& anImage)
{
	myCurrencyText = aText;
	myCurrencyImage = anImage;
}

Ptr<Image> InGameUiManager::CreateIcon(const char* aName, const IconSprites& someSprites, const float& aColumn, const float& aDrop)
{
	const float scale = myScreenSize.x / 1920.0f;
	const float margin = 0.05f * myScreenSize.x;
	Ptr<GameObject> icon = GameObjectManager::CreateGameObject(aName, {}, {});
	Ptr<Image> image = icon->AddComponent<Image>();
	// UpdateSize reads the texture's pixel size, so the texture comes first. ShowIcons later swaps
	// textures without it, and the icon keeps the size of the full sprite.
	image->SetTexture(someSprites.full);
	image->UpdateSize();
	image->SetScale(scale);
	icon->GetTransform()->SetParent(GetTransform());
	// At 1920 by 1080 the scale is 1 and the margin 96, so the third heart (column 2) lands at x
	// 226, y 984, and the energy icon below it at y 909. The margin comes from the width on both
	// axes.
	icon->GetTransform()->SetLocalPosition({ aColumn * ourIconSpacing * scale + margin, myScreenSize.y - margin - aDrop * scale, 0.0f });
	return image;
}

void InGameUiManager::ShowIcons(std::vector<Ptr<Image>>& someIcons, const IconSprites& someSprites, const int& aFullCount)
{
	for (std::size_t index = 0; index < someIcons.size(); ++index)
	{
		// With a count of 3 and five icons, indices 0 to 2 are full and 3 and 4 empty. The index
		// is cast to int so that a negative count compares as negative and shows the whole row
		// empty.
		someIcons[index]->SetTexture(static_cast<int>(index) < aFullCount ? someSprites.full : someSprites.empty);
	}
}

// Fully lit for the first half of the duration, then eased to dim over the second half, in scaled
// time so that a paused game holds the colour.
void InGameUiManager::FadeCurrency()
{
	if (myCurrencyShowTimer <= 0.0f)
	{
		return;
	}
	// Stopping at exactly zero lets the last step still set the fully dimmed colour; after that
	// the early return leaves the colour alone.
	myCurrencyShowTimer = std::max(myCurrencyShowTimer - Vesk::Time::GetDeltaTime(), 0.0f);
	// With a duration of 2, a timer of 1 or more gives lit 1. At 0.5 both lit and eased are 0.5,
	// and at 0.25 eased is about 0.16.
	const float lit = std::clamp(myCurrencyShowTimer / (myCurrencyShowDuration * 0.5f), 0.0f, 1.0f);
	const float eased = lit * lit * (3.0f - 2.0f * lit);
	const Color color = ourDimmedColor + (ourLitColor - ourDimmedColor) * eased;
	myCurrencyText->SetColor(color);
	myCurrencyImage->SetColor(color);
}
