#include "Player States/PlayerInputFixture.h"

#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/InputSourceResolver.h"
#include "Game/Game/Components/Characters/PlayerReticleBehavior.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourAnyYaw = std::numeric_limits<float>::quiet_NaN();
	constexpr Sint16 ourFullStick = 32767;
	// Just past the pad's dead zone: a push of about 0.044.
	constexpr Sint16 ourFaintStick = 17039;
	constexpr float ourDiagonal = 0.70710678f;

	const std::string ourPlayerDocument = "Json/Data/PlayerBase.json";

	std::string PlayerDocument(const std::string& aReticle)
	{
		return R"({ "stats": { "health": 4, "maxHealth": 6, "ammo": 2, "maxAmmo": 7, "currency": 30, "damage": 100,
			"movementSpeed": 600.0 }, "reticle": )" + aReticle + " }";
	}

	enum class Device
	{
		Mouse,
		Pad,
	};

	// Stick axes as the pad reports them: x right, y down.
	struct Sticks
	{
		Sint16 leftX = 0;
		Sint16 leftY = 0;
		Sint16 rightX = 0;
		Sint16 rightY = 0;
	};

	struct Expected
	{
		Vector3f offset;
		float yaw;
		float scale;
		bool shown;
		float weight;
	};

	struct Row
	{
		std::string name;
		Device device;
		// Client pixels from the window's bottom-left corner.
		Vector2f mouse;
		Sticks sticks;
		bool aimHeld;
		bool unlocked;
		Expected expected;
	};
}

class PlayerReticleBehaviorTest : public PlayerInputTest
{
protected:
	PlayerReticleBehaviorTest()
	{
		myWindowManager.SetFullscreen(false);
		WindowManager::SetWindowedSize(1280, 720);
		// Before the reticle, as "Essentials" is made before the scene's reticle.
		Ptr<GameObject> essentials = GameObjectManager::CreateGameObject("Essentials", {}, {});
		essentials->SetDestroyOnSceneChange(false);
		essentials->AddComponent<InputSourceResolver>();
	}

	// Built as the reticle prefab builds it, less the model, which the behaviour never reads.
	static Ptr<GameObject> CreateReticle()
	{
		Ptr<GameObject> reticle = GameObjectManager::CreateGameObject("Reticle", { 5000.0f, 0.0f, 5000.0f }, {});
		reticle->AddComponent<MeshRenderer>()->SetScale({ 2.0f, 2.0f, 2.0f });
		reticle->AddComponent<CameraInterestPoint>()->SetWeight(0.5f);
		reticle->AddComponent<PlayerReticleBehavior>();
		return reticle;
	}

	// The test's input has no window and so a client area of no height: a pointer y above the
	// top reads as y from the bottom.
	void PointAt(const Vector2f& aPosition)
	{
		const int x = static_cast<int>(aPosition.x);
		const int upward = -static_cast<int>(aPosition.y);
		myInput.HandleMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(upward)));
	}

	void SetSticks(const Sticks& someSticks)
	{
		Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTX, someSticks.leftX);
		Pad().SetAxis(SDL_CONTROLLER_AXIS_LEFTY, someSticks.leftY);
		Pad().SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, someSticks.rightX);
		Pad().SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, someSticks.rightY);
	}

	// One frame with the row's input. A change of device is a press of an unbound key or button
	// (Q, Y) in that frame, so that nothing but the input source changes.
	void Play(const Row& aRow, const std::optional<Device>& aPreviousDevice)
	{
		const bool switching = aPreviousDevice != aRow.device;
		const bool onPad = aRow.device == Device::Pad;
		myPlayer->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = aRow.unlocked;
		PointAt(aRow.mouse);
		SetSticks(aRow.sticks);
		Pad().SetButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, onPad && aRow.aimHeld);
		Pad().SetButton(SDL_CONTROLLER_BUTTON_Y, switching && onPad);
		if (onPad || !aRow.aimHeld)
		{
			Release(VK_RBUTTON);
		}
		else
		{
			Hold(VK_RBUTTON);
		}
		if (switching && !onPad)
		{
			Hold('Q');
		}
		Frame();
		Release('Q');
		Pad().SetButton(SDL_CONTROLLER_BUTTON_Y, false);
	}

	// Measured from the player after the frame, which the left stick walks.
	void Expect(Ptr<GameObject> aReticle, const Expected& anExpected)
	{
		const Vector3f offset = aReticle->GetTransform()->GetWorldPosition() - Position();
		EXPECT_NEAR(offset.x, anExpected.offset.x, 0.05f);
		EXPECT_NEAR(offset.y, anExpected.offset.y, 0.05f);
		EXPECT_NEAR(offset.z, anExpected.offset.z, 0.05f);
		if (!std::isnan(anExpected.yaw))
		{
			EXPECT_NEAR(AngleBetween(aReticle->GetTransform()->GetWorldRotation().y, anExpected.yaw), 0.0f, 0.01f);
		}
		Ptr<MeshRenderer> renderer = aReticle->GetComponent<MeshRenderer>();
		EXPECT_NEAR(renderer->GetScale().x, anExpected.scale, 1e-3f);
		EXPECT_EQ(renderer->GetScale().y, renderer->GetScale().x);
		EXPECT_EQ(renderer->GetScale().z, renderer->GetScale().x);
		EXPECT_EQ(renderer->IsEnabled(), anExpected.shown);
		EXPECT_FLOAT_EQ(aReticle->GetComponent<CameraInterestPoint>()->GetWeight(), anExpected.weight);
	}
};

// One reticle through a run of frames, each row's input held for one frame; rows follow on from
// each other, as the pad's last aim does. At 1280 by 720 a pixel right of the centre is 700 / 640
// units, one up 700 / 360; the screen's right is the ground's (+X, -Z) diagonal and its up (+X, +Z).
TEST_F(PlayerReticleBehaviorTest, PlacesTurnsScalesShowsAndWeighsTheReticleFromTheMouseOrTheSticks)
{
	const float d105 = 105.0f * ourDiagonal;
	const float d175 = 175.0f * ourDiagonal;
	const float d490 = 490.0f * ourDiagonal;
	const float least = 52.5f * ourDiagonal;
	const float leastScale = (52.5f - 10.0f) / 190.0f + 0.5f;
	const Sticks rest;
	const Row rows[] = {
		{ "the mouse at the window's centre puts it on the player, small and hidden", Device::Mouse, { 640, 360 }, rest, false, false,
			{ { 0.0f, 0.0f, 0.0f }, ourAnyYaw, (0.0f - 10.0f) / 190.0f + 0.5f, false, 0.5f } },
		{ "105 units to the screen's right, at scale 1", Device::Mouse, { 736, 360 }, rest, false, false,
			{ { d105, 0.0f, -d105 }, 45.0f, 1.0f, true, 0.5f } },
		{ "Aim held before the ranged attack is unlocked keeps the idle weight", Device::Mouse, { 736, 360 }, rest, true, false,
			{ { d105, 0.0f, -d105 }, 45.0f, 1.0f, true, 0.5f } },
		{ "Aim held once it is unlocked weighs more", Device::Mouse, { 736, 360 }, rest, true, true,
			{ { d105, 0.0f, -d105 }, 45.0f, 1.0f, true, 1.5f } },
		{ "175 units up the screen", Device::Mouse, { 640, 450 }, rest, false, true,
			{ { d175, 0.0f, d175 }, 315.0f, (175.0f - 10.0f) / 190.0f + 0.5f, true, 0.5f } },
		{ "the top-right corner is the ground's +X, at the largest scale", Device::Mouse, { 1280, 720 }, rest, false, true,
			{ { 1400.0f * ourDiagonal, 0.0f, 0.0f }, 0.0f, 1.5f, true, 0.5f } },
		{ "a pad with both sticks at rest and no aim yet: on the player, at the aiming weight", Device::Pad, { 1280, 720 }, rest, false, false,
			{ { 0.0f, 0.0f, 0.0f }, ourAnyYaw, (0.0f - 10.0f) / 190.0f + 0.5f, false, 1.5f } },
		{ "the right stick points 0.7 of the range", Device::Pad, {}, { .rightX = ourFullStick }, false, false,
			{ { d490, 0.0f, -d490 }, 45.0f, 1.5f, true, 1.5f } },
		{ "sticks at rest: the last aim at its least reach, hidden", Device::Pad, {}, rest, false, false,
			{ { least, 0.0f, -least }, 45.0f, leastScale, false, 1.5f } },
		{ "a faint right stick is lengthened to the least reach, hidden", Device::Pad, {}, { .rightY = -ourFaintStick }, false, false,
			{ { least, 0.0f, least }, 315.0f, leastScale, false, 1.5f } },
		{ "with the right stick at rest the left one points", Device::Pad, {}, { .leftX = -ourFullStick }, false, false,
			{ { -least, 0.0f, least }, 225.0f, leastScale, false, 1.5f } },
		{ "Aim held: the left stick reaches 0.7 of the range", Device::Pad, {}, { .leftX = -ourFullStick }, true, false,
			{ { -d490, 0.0f, d490 }, 225.0f, 1.5f, true, 1.5f } },
		{ "Aim held with the sticks at rest: the last aim at its least reach", Device::Pad, {}, rest, true, false,
			{ { -least, 0.0f, least }, 225.0f, leastScale, false, 1.5f } },
		{ "back on the keyboard the mouse aims again, shown whatever the pad last aimed", Device::Mouse, { 736, 360 }, rest, false, false,
			{ { d105, 0.0f, -d105 }, 45.0f, 1.0f, true, 0.5f } },
	};
	Ptr<GameObject> reticle = CreateReticle();
	std::optional<Device> previous = Device::Mouse;
	for (const Row& row : rows)
	{
		SCOPED_TRACE(row.name);
		Play(row, previous);
		previous = row.device;
		EXPECT_EQ(InputSourceResolver::IsUsingController(), row.device == Device::Pad);
		Expect(reticle, row.expected);
	}
}

// Under a dialogue or the pause menu the reticle stays as it was, however the mouse moves; one made
// then waits on the player, hidden. It follows again once the player has the input back.
TEST_F(PlayerReticleBehaviorTest, FreezesWhileAnotherInputLayerIsOnTop)
{
	Ptr<GameObject> reticle = CreateReticle();
	PointAt({ 736, 360 });
	Frame();
	const Expected aimed = { { 105.0f * ourDiagonal, 0.0f, -105.0f * ourDiagonal }, 45.0f, 1.0f, true, 0.5f };
	Expect(reticle, aimed);

	CommonUtilities::InputFocusStack::Push("Pause Menu", false, 1);
	Ptr<GameObject> waiting = CreateReticle();
	PointAt({ 1280, 720 });
	myPlayer->GetStats()->GetBlackboard().Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
	Hold(VK_RBUTTON);
	Step(3);
	Expect(reticle, aimed);
	EXPECT_LT((waiting->GetTransform()->GetWorldPosition() - Position()).Length(), 1e-3f);
	EXPECT_FALSE(waiting->GetComponent<MeshRenderer>()->IsEnabled());

	CommonUtilities::InputFocusStack::Remove("Pause Menu", 0);
	Frame();
	Expect(reticle, { { 1400.0f * ourDiagonal, 0.0f, 0.0f }, 0.0f, 1.5f, true, 1.5f });
	Release(VK_RBUTTON);
}

// Each new reticle reads its settings again, so tuning shows at the next level. A file damaged
// during the run is told once, naming the file and the key, and the settings read before stay, for
// the reticle and for the document's other readers.
TEST_F(PlayerReticleBehaviorTest, ReadsItsSettingsAgainAndKeepsThePreviousOnesOverADamagedFile)
{
	PointAt({ 1280, 720 });
	CreateReticle()->Destroy();
	myData.Replace(ourPlayerDocument,
		PlayerDocument(R"({ "interestPointWeightIdle": 0.25, "interestPointWeightAiming": 2.0, "range": [350, 700] })"));
	Ptr<GameObject> tuned = CreateReticle();
	Frame();
	const Expected halfAcross = { { 700.0f * ourDiagonal + 350.0f * ourDiagonal, 0.0f, 700.0f * ourDiagonal - 350.0f * ourDiagonal },
		ourAnyYaw, 1.5f, true, 0.25f };
	Expect(tuned, halfAcross);

	struct Damage
	{
		std::string text;
		std::string told;
	};
	const Damage damages[] = {
		{ PlayerDocument(R"({ "interestPointWeightIdle": 0.5, "interestPointWeightAiming": 1.5, "range": [700] })"),
			"Json/Data/PlayerBase.json: \"/reticle/range\" must be an array of exactly 2 items" },
		{ PlayerDocument(R"({ "interestPointWeightIdle": "0.5", "interestPointWeightAiming": 1.5, "range": [700, 700] })"),
			"Json/Data/PlayerBase.json: \"/reticle/interestPointWeightIdle\" must be" },
		{ PlayerDocument(R"({ "interestPointWeightIdle": 0.5, )"), "Json/Data/PlayerBase.json\") is not valid JSON" },
	};
	for (const Damage& damage : damages)
	{
		SCOPED_TRACE(damage.told);
		myData.Replace(ourPlayerDocument, damage.text);
		testing::internal::CaptureStderr();
		Ptr<GameObject> first = CreateReticle();
		Frame();
		Ptr<GameObject> second = CreateReticle();
		Frame();
		const std::string told = testing::internal::GetCapturedStderr();

		const std::size_t at = told.find(damage.told);
		ASSERT_NE(at, std::string::npos) << told;
		EXPECT_EQ(told.find(damage.told, at + 1), std::string::npos) << "told twice: " << told;
		Expect(first, halfAcross);
		Expect(second, halfAcross);
		EXPECT_EQ(JsonParser::Get("Json/Data/PlayerBase", "reticle/range")[0].GetFloat(), 350.0f);
		first->Destroy();
		second->Destroy();
		Frame();
	}
	tuned->Destroy();

	myData.Replace(ourPlayerDocument, PlayerDocument(R"({ "interestPointWeightIdle": 0.5, "interestPointWeightAiming": 1.5, "range": [700, 700] })"));
	Ptr<GameObject> mended = CreateReticle();
	Frame();
	Expect(mended, { { 1400.0f * ourDiagonal, 0.0f, 0.0f }, 0.0f, 1.5f, true, 0.5f });
}
