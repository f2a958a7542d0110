#include "EngineObjectsFixture.h"

#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"

#include <string>
#include <vector>

namespace
{
	using CommonUtilities::Vector3f;

	const std::string ourSkinnedModel = "Animations/Golem/SK_golem.fbx";
	const std::wstring ourTexture = L"Textures/PlayerTexture.dds";


	std::vector<float> Channels(const CommonUtilities::Color& aColor)
	{
		return { aColor.r, aColor.g, aColor.b, aColor.a };
	}

	struct RecordCase
	{
		std::string name;
		std::string model;
		bool withCamera;
		std::size_t staticRecords;
		std::size_t animatedRecords;
	};
}

class MeshRendererTest : public EngineObjectsTest
{
protected:
	static Ptr<MeshRenderer> CreateRenderer(const std::string& aModel)
	{
		Ptr<MeshRenderer> renderer = Create("Model")->AddComponent<MeshRenderer>();
		renderer->SetModel(aModel, true, "Textured", ourTexture, L"", L"");
		return renderer;
	}

	static void CreateMainCamera()
	{
		Create("Camera")->AddComponent<Camera>();
	}
};

// A model with joints draws skinned, one without draws static, and nothing draws without a model
// or without a main camera.
TEST_F(MeshRendererTest, WritesOneRecordOfItsModelsKind)
{
	const std::vector<RecordCase> cases = {
		{ "empty path", "", true, 0, 0 },
		{ "skinned model", ourSkinnedModel, true, 0, 1 },
		{ "static model", "Cube", true, 1, 0 },
		{ "no main camera", "Cube", false, 0, 0 },
	};
	for (const RecordCase& recordCase : cases)
	{
		SCOPED_TRACE(recordCase.name);
		if (recordCase.withCamera)
		{
			CreateMainCamera();
		}
		CreateRenderer(recordCase.model);

		Frame();

		EXPECT_EQ(RenderBuffer::GetModels().size(), recordCase.staticRecords);
		EXPECT_EQ(RenderBuffer::GetAnimatedModels().size(), recordCase.animatedRecords);
		for (const char* name : { "Model", "Camera" })
		{
			if (Ptr<GameObject> object = GameObjectManager::Find(name); !object.Expired())
			{
				object->Destroy();
			}
		}
		Frame();
	}
}

// The record stands at the object's world position with the Euler angles of the chain added up,
// and carries the renderer's scale.
TEST_F(MeshRendererTest, PlacesTheRecordWithTheSummedAnglesAndItsScale)
{
	CreateMainCamera();
	Ptr<GameObject> parent = Create("Parent", { 100.0f, 0.0f, 0.0f }, { 0.0f, 90.0f, 0.0f });
	Ptr<MeshRenderer> renderer = CreateRenderer("Cube");
	renderer->GetTransform()->SetParent(parent->GetTransform());
	renderer->GetTransform()->SetLocalRotation({ 10.0f, 20.0f, 30.0f });
	renderer->SetScale({ 2.0f, 3.0f, 4.0f });

	Frame();

	ASSERT_EQ(RenderBuffer::GetModels().size(), 1u);
	const Vesk::Transform& placement = RenderBuffer::GetModels()[0].myInstance.GetTransform();
	EXPECT_EQ(placement.GetRotation(), Vector3f(10.0f, 110.0f, 30.0f));
	EXPECT_EQ(placement.GetPosition(), renderer->GetTransform()->GetWorldPosition());
	EXPECT_EQ(placement.GetPosition().x, 100.0f);
	EXPECT_EQ(placement.GetScale(), Vector3f(2.0f, 3.0f, 4.0f));
}

// Each frame's record carries the box of where the model stands in that frame, so that a model
// moved since the last frame is culled and shadowed where it is now.
TEST_F(MeshRendererTest, MeasuresEachRecordWhereItStandsInItsFrame)
{
	CreateMainCamera();
	Ptr<MeshRenderer> renderer = CreateRenderer("Cube");
	const auto holds = [](const Vesk::WorldBox& aBox, const Vector3f& aSpot) {
		return aSpot.x >= aBox.myMin.x && aSpot.x <= aBox.myMax.x && aSpot.y >= aBox.myMin.y && aSpot.y <= aBox.myMax.y &&
			aSpot.z >= aBox.myMin.z && aSpot.z <= aBox.myMax.z;
	};
	const Vector3f spots[] = { { 0.0f, 0.0f, 0.0f }, { 1000.0f, 200.0f, -500.0f } };
	for (const Vector3f& spot : spots)
	{
		renderer->GetTransform()->SetWorldPosition(spot);
		Frame();
		ASSERT_EQ(RenderBuffer::GetModels().size(), 1u);
		const Vesk::WorldBox& box = RenderBuffer::GetModels()[0].myBox;
		for (const Vector3f& other : spots)
		{
			EXPECT_EQ(holds(box, other), &other == &spot) << "the cube at (" << spot.x << ", " << spot.y << ", " << spot.z << ")";
		}
	}
}

// A colour given before there is a model is not kept for the model loaded later; one given after
// is drawn.
TEST_F(MeshRendererTest, TakesAColourOnlyOnceItHasAModel)
{
	CreateMainCamera();
	Ptr<MeshRenderer> renderer = Create("Model")->AddComponent<MeshRenderer>();
	renderer->SetColor({ 1.0f, 0.0f, 0.0f, 1.0f });
	renderer->SetModel(ourSkinnedModel, true, "Textured", ourTexture, L"", L"");
	Frame();

	const Vesk::AnimatedModelInstance fresh = Vesk::ModelFactory::GetInstance().GetAnimatedModelInstance(
		Vesk::NarrowToWide(ourSkinnedModel), "Textured", ourTexture, L"", L"");
	ASSERT_EQ(RenderBuffer::GetAnimatedModels().size(), 1u);
	EXPECT_EQ(Channels(RenderBuffer::GetAnimatedModels()[0].myInstance.GetColor()), Channels(fresh.GetColor()));

	renderer->SetColor({ 0.0f, 1.0f, 0.0f, 0.5f });
	Frame();
	ASSERT_EQ(RenderBuffer::GetAnimatedModels().size(), 1u);
	EXPECT_EQ(Channels(RenderBuffer::GetAnimatedModels()[0].myInstance.GetColor()), std::vector<float>({ 0.0f, 1.0f, 0.0f, 0.5f }));
}
