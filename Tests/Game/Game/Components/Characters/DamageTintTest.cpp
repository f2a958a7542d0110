/*
 * Drives a damage flash on a drawn cube and reads its colour back from the render buffer. The
 * constructor builds camera, model and tint and runs one frame, so each test starts from an
 * untinted model that has been drawn. Trigger starts the flash, then Flash steps time and collects
 * one brightness per frame. The expected values lie on one quadratic curve over the time left.
 */
#include "../../../Engine/Components/EngineObjectsFixture.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Characters/DamageTint.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace
{
	testing::Matcher<const std::vector<float>&> Brightnesses(const std::vector<float>& someExpected)
	{
		// Pointwise also fails when the two lists differ in length.
		return testing::Pointwise(testing::FloatNear(1e-3f), someExpected);
	}

	// 1 + 99 × (left / 0.2)²
	constexpr float ourAt150 = 56.6875f;
	// 0.1 s left is half of 0.2, so 1 + 99 × 0.25 = 25.75.
	constexpr float ourAt100 = 25.75f;
	constexpr float ourAt50 = 7.1875f;
}

class DamageTintTest : public EngineObjectsTest
{
protected:
	DamageTintTest()
	{
		Create("Camera")->AddComponent<Camera>();
		Ptr<GameObject> model = Create("Model");
		model->AddComponent<MeshRenderer>()->SetModel("Cube", true, "Textured", L"", L"", L"");
		myTint = model->AddComponent<DamageTint>();
		Frame(0.05f);
	}

	~DamageTintTest() override
	{
		// Undoes the pause of a test that ends before it resumes time.
		Vesk::Time::SetGlobalTimeScale(1.0f);
	}

	void Frame(const float& aDelta)
	{
		Vesk::Time::Update(aDelta);
		EngineObjectsTest::Frame();
	}

	// The red channel of the drawn model; green and blue follow it, alpha stays 1.
	static float Brightness()
	{
		const CommonUtilities::Color color = RenderBuffer::GetModels().at(0).myInstance.GetColor();
		EXPECT_EQ(color.g, color.r);
		EXPECT_EQ(color.b, color.r);
		EXPECT_EQ(color.a, 1.0f);
		return color.r;
	}

	// The brightness after each of the given frames.
	std::vector<float> Flash(const std::vector<float>& someDeltas)
	{
		std::vector<float> brightness;
		for (const float delta : someDeltas)
		{
			Frame(delta);
			brightness.push_back(Brightness());
		}
		return brightness;
	}

	Ptr<DamageTint> myTint;
};

// The flash falls off quadratically, ends exactly white and leaves the colour alone afterwards.
TEST_F(DamageTintTest, FadesQuadraticallyToWhite)
{
	EXPECT_EQ(Brightness(), 1.0f);
	myTint->Trigger();
	EXPECT_THAT(Flash({ 0.05f, 0.05f, 0.05f, 0.05f, 0.05f }), Brightnesses({ ourAt150, ourAt100, ourAt50, 1.0f, 1.0f }));
}

TEST_F(DamageTintTest, ASecondTriggerRestartsTheFlash)
{
	myTint->Trigger();
	Flash({ 0.05f, 0.05f });
	myTint->Trigger();
	// 0.1 s was left at the second trigger. A flash that simply ran on would show 7.1875 first;
	// the restarted one has 0.15 s left and shows 56.6875.
	EXPECT_THAT(Flash({ 0.05f, 0.05f, 0.05f, 0.05f }), Brightnesses({ ourAt150, ourAt100, ourAt50, 1.0f }));
}

TEST_F(DamageTintTest, HoldsItsColourWhilePaused)
{
	myTint->Trigger();
	Frame(0.05f);
	Vesk::Time::SetGlobalTimeScale(0.0f);
	EXPECT_THAT(Flash({ 0.05f, 0.05f, 0.05f }), Brightnesses({ ourAt150, ourAt150, ourAt150 }));

	// Hit while paused: the full tint shows and holds.
	myTint->Trigger();
	// No scaled time passes, so the whole 0.2 s is left: 1 + 99 × 1 = 100.
	EXPECT_THAT(Flash({ 0.05f, 0.05f }), Brightnesses({ 100.0f, 100.0f }));

	Vesk::Time::SetGlobalTimeScale(1.0f);
	EXPECT_THAT(Flash({ 0.05f, 0.05f }), Brightnesses({ ourAt150, ourAt100 }));
}
