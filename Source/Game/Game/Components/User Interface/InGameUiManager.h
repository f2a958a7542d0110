#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/ResizeSubscription.h"

#include <cstdint>
#include <vector>

class Image;
class Text;

namespace Vesk
{
	class TextureResource;
}

// The heads-up display over the game: a heart per point of maximum health and, once the ranged
// attack is unlocked, an energy icon per point of maximum ammunition, each full or empty, and the
// currency, lit for a moment after every change of the amount. The rows only grow: a lowered maximum
// leaves its icons, shown empty. A new window size builds a fresh display in place of this one.
class InGameUiManager : public Component
{
public:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

	// Each adds one icon at the end of its row, laid out for the size of the last Update.
	void CreateHeartIcons();
	void CreateEnergyIcons();
	void OnResize();

	// For the prefab: the coin and the amount that light up together.
	void SetCurrencyDisplay(const Ptr<Text>& aText, const Ptr<Image>& anImage);

private:
	struct IconSprites
	{
		Vesk::TextureResource* full = nullptr;
		Vesk::TextureResource* empty = nullptr;
	};

	Ptr<Image> CreateIcon(const char* aName, const IconSprites& someSprites, const float& aColumn, const float& aDrop);
	static void ShowIcons(std::vector<Ptr<Image>>& someIcons, const IconSprites& someSprites, const int& aFullCount);
	void FadeCurrency();

	CommonUtilities::Vector2f myScreenSize;
	std::vector<Ptr<Image>> myHeartImages;
	std::vector<Ptr<Image>> myEnergyImages;
	IconSprites myHeartSprites;
	IconSprites myEnergySprites;
	ResizeSubscription myResizeListenerId;
	std::uint32_t myCurrencyListenerId = 0;
	Ptr<Text> myCurrencyText;
	Ptr<Image> myCurrencyImage;
	float myCurrencyShowDuration = 2.0f;
	// Above zero at first, so that the first Update dims the currency.
	float myCurrencyShowTimer = 0.00001f;
};
