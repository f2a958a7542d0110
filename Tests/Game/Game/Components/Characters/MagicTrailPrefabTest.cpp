/*
 * Instantiates the trail prefab, checks its components against the settings documents they should
 * have loaded, then flies it to a target. The component list is copied before the flight, and the
 * same four are checked before each frame and after arrival.
 */
#include "../../../Engine/Components/ParticleFixture.h"

#include "Game/Game/Components/Characters/CameraInterestPoint.h"
#include "Game/Game/Components/Characters/MagicTrail.h"
#include "Game/Game/Components/Characters/MagicTrailPrefab.h"

#include <string>
#include <vector>

namespace
{
	using MagicTrailPrefabTest = ParticleTest;

	template <typename T>
	T* As(const Ptr<Component>& aComponent)
	{
		// Null when the component is of another type, which the callers assert on before using it.
		return dynamic_cast<T*>(aComponent.Raw());
	}

	void ExpectLoaded(ParticleSystem* aSystem, const std::string& aDocument)
	{
		// A failed assertion leaves only this helper; the test itself goes on.
		ASSERT_NE(aSystem, nullptr) << aDocument;
		const ParticleSettings expected = ParticleSettings::Read(aDocument);
		EXPECT_EQ(aSystem->GetSettings().myRateOverTime, expected.myRateOverTime) << aDocument;
		EXPECT_EQ(aSystem->GetSettings().myRateOverDistance, expected.myRateOverDistance) << aDocument;
		EXPECT_EQ(aSystem->GetSettings().myLifetime.myStart, expected.myLifetime.myStart) << aDocument;
	}
}

// The flight, the trail's particles, the head's particles and a pull of 10 on the camera, in that
// order; when the trail arrives every one of them stops.
TEST_F(MagicTrailPrefabTest, BuildsTheTrailThatStopsWhollyOnArrival)
{
	Ptr<MagicTrailPrefab> trail = GameObjectManager::Instantiate<MagicTrailPrefab>({}, {});
	EXPECT_EQ(trail->GetName(), "Magic Trail");
	const std::vector<Ptr<Component>> components = trail->GetAllComponents();
	// Guards the fixed indices below.
	ASSERT_EQ(components.size(), 4u);
	ASSERT_NE(As<MagicTrail>(components[0]), nullptr);
	ExpectLoaded(As<ParticleSystem>(components[1]), "Magic Trail");
	ExpectLoaded(As<ParticleSystem>(components[2]), "Magic Trail Source");
	ASSERT_NE(As<CameraInterestPoint>(components[3]), nullptr);
	EXPECT_FLOAT_EQ(As<CameraInterestPoint>(components[3])->GetWeight(), 10.0f);

	// At 1000 units per second, 500 units take 0.5 s, which is four frames of 0.125 s.
	As<MagicTrail>(components[0])->SetTarget({ 0.0f, 0.0f, 500.0f });
	for (int frame = 0; frame < 4; ++frame)
	{
		for (const Ptr<Component>& component : components)
		{
			// Checked before each frame runs, so the last check comes after 0.375 s, with the
			// trail still in flight.
			EXPECT_TRUE(component.Raw()->IsEnabled()) << "frame " << frame;
		}
		ParticleFrame(0.125f);
	}
	// The object outlives its arrival by about a second, so its components can still be read here.
	for (const Ptr<Component>& component : components)
	{
		EXPECT_FALSE(component.Raw()->IsEnabled());
	}
}
