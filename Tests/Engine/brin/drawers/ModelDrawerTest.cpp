#include "Engine/brin/drawers/ModelDrawer.h"
#include "Engine/brin/graphics/DX11.h"
#include "Engine/brin/graphics/GraphicsStateStack.h"
#include "Engine/brin/graphics/ModelShader.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"

#include "../models/ModelSceneFixture.h"
#include "ReferencePicture.h"

#include <gtest/gtest.h>

#include <algorithm>

using Vesk::ModelDrawer;
using Vesk::ModelFactory;

class ModelDrawerTest : public ModelSceneTest
{
protected:
	uint32_t CountDraws(const std::function<void()>& aDraw)
	{
		const uint32_t before = Vesk::DX11::ourDrawCallCount;
		aDraw();
		return Vesk::DX11::ourDrawCallCount - before;
	}
};

TEST_F(ModelDrawerTest, RegistryNamesShaders)
{
	EXPECT_EQ(ModelDrawer::GetShader("Nobody"), nullptr);
	ModelDrawer::CreateShader("Twice", L"shaders/Static_VS.cso", L"shaders/model_shader_PS.cso");
	const std::shared_ptr<Vesk::ModelShader> first = ModelDrawer::GetShader("Twice");
	ASSERT_NE(first, nullptr);
	EXPECT_TRUE(first->IsLoaded());
	ModelDrawer::CreateShader("Twice", L"shaders/Static_VS.cso", L"shaders/model_shader_PS.cso");
	EXPECT_NE(ModelDrawer::GetShader("Twice"), first);
	ASSERT_NE(ModelDrawer::GetShader("DefaultAnimationShader"), nullptr);
	EXPECT_TRUE(ModelDrawer::GetShader("DefaultAnimationShader")->IsLoaded());
	for (const char* name : { "Textured", "Animated_Textured", "Enemy", "Fog", "Light", "Animated_Light", "Textured_No_Lighting",
			 "Animated_Textured_No_Lighting", "DefaultShader" })
	{
		ASSERT_NE(ModelDrawer::GetShader(name), nullptr) << name;
		EXPECT_TRUE(ModelDrawer::GetShader(name)->IsLoaded()) << name;
	}
}

// A shader whose files do not load stays registered and draws nothing; a loaded one draws each mesh
// once, and a model without meshes nothing at all.
TEST_F(ModelDrawerTest, DrawCallsPerMesh)
{
	ModelDrawer::CreateShader("Missing", L"shaders/none_VS.cso", L"shaders/none_PS.cso");
	ASSERT_NE(ModelDrawer::GetShader("Missing"), nullptr);
	EXPECT_FALSE(ModelDrawer::GetShader("Missing")->IsLoaded());
	const Vesk::ModelInstance cube = ModelFactory::GetInstance().GetModelInstance(L"Cube", "", L"", L"", L"");
	Vesk::ModelInstance empty;
	empty.Init(std::make_shared<Vesk::Model>());
	BeginFrame();
	GetStateStack().SetCamera(myCamera);
	EXPECT_EQ(CountDraws([&] { GetModelDrawer().DrawWithShader(cube, ModelDrawer::GetShader("Missing"), true); }), 0u);
	EXPECT_EQ(CountDraws([&] { GetModelDrawer().Draw(cube); }), 1u);
	EXPECT_EQ(CountDraws([&] { GetModelDrawer().Draw(empty); }), 0u);
}

// Two instances of one model in different colours each draw in their own, since each writes its
// colour into the shared model right before it draws.
TEST_F(ModelDrawerTest, InstancesOfOneModelKeepTheirColours)
{
	Vesk::ModelInstance left = ModelFactory::GetInstance().GetModelInstance(L"Plane", "Textured_No_Lighting", L"", L"", L"");
	Vesk::ModelInstance right = left;
	EXPECT_EQ(left.GetModel(), right.GetModel());
	left.SetTransform(Vesk::Transform({ -60, 0, -120 }, {}, { 1, 1, 1 }));
	left.SetColor({ 1, 0, 0, 1 });
	right.SetTransform(Vesk::Transform({ 60, 0, -120 }, {}, { 1, 1, 1 }));
	right.SetColor({ 0, 0, 1, 1 });
	myCamera.SetPosition({ 0, 300, -120 });
	myCamera.SetRotation({ 90, 0, 0 });
	const Platform::Pixels picture = RenderFrame(
		[&](bool aLightPass)
		{
			if (!aLightPass)
			{
				GetModelDrawer().DrawWithShader(left, ModelDrawer::GetShader("Textured_No_Lighting"), true);
				GetModelDrawer().DrawWithShader(right, ModelDrawer::GetShader("Textured_No_Lighting"), true);
			}
		});
	// The error texture (magenta and black) tinted by each colour: only red is left on the left and
	// only blue on the right.
	const auto strongest = [&](std::uint32_t aLeft, int aChannel)
	{
		int strongestValue = 0;
		for (std::uint32_t y = 58; y < 70; ++y)
		{
			for (std::uint32_t x = aLeft; x < aLeft + 12; ++x)
			{
				strongestValue = std::max<int>(strongestValue, PixelAt(picture, x, y)[static_cast<std::size_t>(aChannel)]);
			}
		}
		return strongestValue;
	};
	EXPECT_GT(strongest(40, 0), 100);
	EXPECT_EQ(strongest(40, 1), 0);
	EXPECT_EQ(strongest(40, 2), 0);
	EXPECT_EQ(strongest(76, 0), 0);
	EXPECT_EQ(strongest(76, 1), 0);
	EXPECT_GT(strongest(76, 2), 100);
}
