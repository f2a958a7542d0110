#include "../Characters/PlayerFixture.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/InGameUiPrefab.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

namespace
{
	const Color ourLit(1.0f, 1.0f, 1.0f, 1.0f);
	const Color ourHalfway(0.75f, 0.75f, 0.75f, 0.9f);
	const Color ourDimmed(0.5f, 0.5f, 0.5f, 0.8f);
}

// The display of a game scene over the fixture's player, on a window of the given size.
class InGameUiTest : public PlayerTest
{
protected:
	explicit InGameUiTest(const Vesk::PixelSize& aWindow = { 1920, 1080 })
	{
		SetWindow(aWindow);
		GameObjectManager::Instantiate<InGameUiPrefab>({ 0.0f, 0.0f, 10.0f }, {});
	}

	void SetWindow(const Vesk::PixelSize& aWindow)
	{
		myWindowManager.SetFullscreen(false);
		WindowManager::SetWindowedSize(aWindow.width, aWindow.height);
	}

	void SetStatistics(const int& aMaxHealth, const int& aHealth, const int& aMaxAmmo, const int& anAmmo, const bool& anUnlocked)
	{
		Statistic(PlayerStatsKey::MaxHealth) = aMaxHealth;
		Statistic(PlayerStatsKey::Health) = aHealth;
		Statistic(PlayerStatsKey::MaxAmmo) = aMaxAmmo;
		Statistic(PlayerStatsKey::Ammo) = anAmmo;
		myPlayer->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = anUnlocked;
	}

	static Ptr<GameObject> Display()
	{
		return GameObjectManager::Find("In-Game UI");
	}

	static int CountNamed(const std::string& aName)
	{
		int count = 0;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			count += object->GetName() == aName ? 1 : 0;
		}
		return count;
	}

	// The display's icons of one row, left to right.
	static std::vector<Ptr<GameObject>> Row(const std::string& anIconName)
	{
		std::vector<Ptr<GameObject>> icons;
		Ptr<Transform> root = Display()->GetTransform();
		for (int child = 0; child < root->GetChildCount(); ++child)
		{
			Ptr<GameObject> icon = root->GetChild(child)->GetGameObject();
			if (icon->GetName() == anIconName)
			{
				icons.push_back(icon);
			}
		}
		return icons;
	}

	// "F" for a full icon and "E" for an empty one, left to right.
	static std::string Shown(const std::string& anIconName, const std::string& aFullSprite, const std::string& anEmptySprite)
	{
		Vesk::TextureManager& textures = *Vesk::Engine::GetInstance()->GetTextureManager();
		std::string shown;
		for (Ptr<GameObject>& icon : Row(anIconName))
		{
			const Vesk::TextureResource* texture = icon->GetComponent<Image>()->GetTexture();
			shown += texture == textures.GetTexture(aFullSprite, true, false) ? "F"
				: texture == textures.GetTexture(anEmptySprite, true, false) ? "E" : "?";
		}
		return shown;
	}

	static std::string Hearts()
	{
		return Shown("Heart Image", "Sprites/UI_heartFull.dds", "Sprites/UI_heartEmpty.dds");
	}

	static std::string Energy()
	{
		return Shown("Ammo Image", "Sprites/UI_energyFull.dds", "Sprites/UI_energyEmpty.dds");
	}

	static Ptr<Text> Amount()
	{
		return Display()->GetTransform()->FindChild("Currency UI")->FindChild("Currency Text")->GetGameObject()->GetComponent<Text>();
	}

	static Ptr<Image> Coin()
	{
		return Display()->GetTransform()->FindChild("Currency UI")->FindChild("Currency Image")->GetGameObject()->GetComponent<Image>();
	}

	// The amount's colour as the last frame drew it.
	static Color DrawnAmountColor()
	{
		for (const Vesk::Text& text : RenderBuffer::GetTexts())
		{
			if (text.GetText() == Amount()->GetText())
			{
				return text.GetColor();
			}
		}
		ADD_FAILURE() << "the amount was not drawn";
		return {};
	}

	static void ExpectCurrencyColor(const Color& anExpected)
	{
		for (const Color& actual : { Coin()->GetColor(), DrawnAmountColor() })
		{
			EXPECT_NEAR(actual.r, anExpected.r, 1e-5f);
			EXPECT_NEAR(actual.g, anExpected.g, 1e-5f);
			EXPECT_NEAR(actual.b, anExpected.b, 1e-5f);
			EXPECT_NEAR(actual.a, anExpected.a, 1e-5f);
		}
	}
};

// The rows follow the statistics frame by frame: a heart per point of maximum health, energy only
// once the ranged attack is unlocked and then all of it in that frame, full icons up to the current
// values. A lowered maximum keeps its icons, shown empty.
TEST_F(InGameUiTest, IconsFollowThePlayersStatistics)
{
	struct Step
	{
		int maxHealth;
		int health;
		int maxAmmo;
		int ammo;
		bool unlocked;
		std::string hearts;
		std::string energy;
	};
	const Step steps[] = {
		{ 5, 3, 3, 3, false, "FFFEE", "" },
		{ 5, 0, 3, 3, false, "EEEEE", "" },
		{ 6, 6, 3, 3, false, "FFFFFF", "" },
		{ 6, 2, 3, 1, true, "FFEEEE", "FEE" },
		{ 4, 4, 2, 2, true, "FFFFEE", "FFE" },
		{ 4, 4, 5, 5, true, "FFFFEE", "FFFFF" },
		{ 4, -1, 5, 9, true, "EEEEEE", "FFFFF" },
	};
	for (const Step& step : steps)
	{
		SCOPED_TRACE(step.hearts + " " + step.energy);
		SetStatistics(step.maxHealth, step.health, step.maxAmmo, step.ammo, step.unlocked);
		Frame();
		EXPECT_EQ(Hearts(), step.hearts);
		EXPECT_EQ(Energy(), step.energy);
	}
}

// Everything is laid out from the window's width: the scale s = W / 1920 and the margin 0.05 W,
// hearts along the top, energy 75 s below them, the coin and the amount at the bottom left.
TEST_F(InGameUiTest, LaidOutForTheWindowSize)
{
	struct Case
	{
		Vesk::PixelSize window;
		float heartsY;
		float energyY;
		float margin;
		float scale;
		std::uint32_t fontSize;
	};
	const Case cases[] = {
		{ { 1920, 1080 }, 984.0f, 909.0f, 96.0f, 1.0f, 30u },
		{ { 1280, 720 }, 656.0f, 606.0f, 64.0f, 2.0f / 3.0f, 20u },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.window.width);
		Display()->Destroy();
		Frame();
		SetWindow(testCase.window);
		GameObjectManager::Instantiate<InGameUiPrefab>({ 0.0f, 0.0f, 10.0f }, {});
		SetStatistics(5, 5, 3, 3, true);
		Frame();
		SetStatistics(6, 6, 3, 3, true);
		Frame();

		const float spacing = 65.0f * testCase.scale;
		std::vector<Ptr<GameObject>> hearts = Row("Heart Image");
		ASSERT_EQ(hearts.size(), 6u);
		for (std::size_t index = 0; index < hearts.size(); ++index)
		{
			const Vector3f position = hearts[index]->GetTransform()->GetWorldPosition();
			EXPECT_NEAR(position.x, testCase.margin + static_cast<float>(index) * spacing, 1e-3f) << index;
			EXPECT_NEAR(position.y, testCase.heartsY, 1e-3f) << index;
			EXPECT_EQ(position.z, 10.0f);
			EXPECT_FLOAT_EQ(hearts[index]->GetComponent<Image>()->GetScale(), testCase.scale);
		}
		for (Ptr<GameObject>& energy : Row("Ammo Image"))
		{
			EXPECT_NEAR(energy->GetTransform()->GetWorldPosition().y, testCase.energyY, 1e-3f);
		}
		const Vector3f currency = Display()->GetTransform()->FindChild("Currency UI")->GetWorldPosition();
		EXPECT_EQ(currency, Vector3f(testCase.margin, testCase.margin, 10.0f));
		EXPECT_NEAR(Amount()->GetTransform()->GetWorldPosition().x, testCase.margin + 50.0f * testCase.scale, 1e-3f);
		EXPECT_EQ(Amount()->GetFontSize(), testCase.fontSize);
		EXPECT_EQ(Amount()->GetFontPath(), "Fonts/Bremen Regular.ttf");
		EXPECT_EQ(Amount()->GetPivot(), CommonUtilities::Vector2f(0.0f, 0.5f));
		EXPECT_FLOAT_EQ(Coin()->GetScale(), testCase.scale);
		EXPECT_EQ(Coin()->GetPivot(), CommonUtilities::Vector2f(0.5f, 0.5f));
	}
}

// The amount is written every frame, a negative one with its sign. Any change lights the currency:
// fully for a second of game time, easing to dim over the next; a second change restarts it, and a
// paused game holds the colour where it is.
TEST_F(InGameUiTest, CurrencyLightsUpAfterEveryChange)
{
	constexpr float quarter = 0.25f;
	Frame(quarter);
	EXPECT_EQ(Amount()->GetText(), "30");
	ExpectCurrencyColor(ourDimmed);

	struct Step
	{
		int add;
		float pause;
		Color color;
		std::string amount;
	};
	// One frame of a quarter second of real time after each step's change, if any.
	const Step steps[] = {
		{ 5, 1.0f, ourLit, "35" },
		{ 0, 1.0f, ourLit, "35" }, // 0.5 s
		{ -40, 1.0f, ourLit, "-5" }, // a second change at 0.75 s
		{ 0, 1.0f, ourLit, "-5" },
		{ 0, 1.0f, ourLit, "-5" },
		{ 0, 1.0f, ourLit, "-5" }, // 1.0 s after the second change
		{ 0, 0.0f, ourLit, "-5" }, // paused
		{ 0, 1.0f, Color(0.84375f * 0.5f + 0.5f, 0.84375f * 0.5f + 0.5f, 0.84375f * 0.5f + 0.5f, 0.84375f * 0.2f + 0.8f), "-5" },
		{ 0, 1.0f, ourHalfway, "-5" }, // 1.5 s
		{ 0, 0.0f, ourHalfway, "-5" }, // paused
		{ 0, 1.0f, Color(0.15625f * 0.5f + 0.5f, 0.15625f * 0.5f + 0.5f, 0.15625f * 0.5f + 0.5f, 0.15625f * 0.2f + 0.8f), "-5" },
		{ 0, 1.0f, ourDimmed, "-5" }, // 2.0 s
		{ 0, 1.0f, ourDimmed, "-5" },
	};
	int index = 0;
	for (const Step& step : steps)
	{
		SCOPED_TRACE(index++);
		if (step.add != 0)
		{
			myPlayer->AddCurrency(step.add);
		}
		Vesk::Time::SetTimeScale("Test pause", step.pause);
		Frame(quarter);
		EXPECT_EQ(Amount()->GetText(), step.amount);
		ExpectCurrencyColor(step.color);
	}
}

// A new window size builds one fresh display for that size, with the same figures; the old one is
// gone at the frame's end and hears neither the next resize nor the currency event.
TEST_F(InGameUiTest, ResizeRebuildsOneDisplayForTheNewSize)
{
	SetStatistics(5, 2, 3, 1, true);
	Frame();
	SetWindow({ 1280, 720 });
	WindowManager::GetResizeListeners().Raise();
	WindowManager::GetResizeListeners().Raise();
	EXPECT_EQ(CountNamed("In-Game UI Old"), 1);
	Frame();
	EXPECT_EQ(CountNamed("In-Game UI Old"), 0);
	EXPECT_EQ(CountNamed("In-Game UI"), 1);
	EXPECT_EQ(Hearts(), "FFEEE");
	EXPECT_EQ(Energy(), "FEE");
	EXPECT_NEAR(Row("Heart Image")[1]->GetTransform()->GetWorldPosition().x, 64.0f + 65.0f * 2.0f / 3.0f, 1e-3f);
	EXPECT_EQ(Amount()->GetFontSize(), 20u);

	SetWindow({ 1920, 1080 });
	WindowManager::GetResizeListeners().Raise();
	myPlayer->AddCurrency(1);
	Frame();
	EXPECT_EQ(CountNamed("In-Game UI"), 1);
	EXPECT_EQ(Amount()->GetFontSize(), 30u);
	EXPECT_EQ(Amount()->GetText(), "31");
}
