#include "Engine/brin/loaders/ImportConversion.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"

#include "EngineFixture.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

using Vesk::ModelFactory;

namespace
{
	const std::wstring ourGolem = L"Animations/Golem/SK_golem.fbx";
	const std::wstring ourRun = L"Animations/Golem/A_golem_run.fbx";
}

class ModelFactoryTest : public EngineTest
{
};

// The built-in primitives come without the importer, with the layout their faces and normals give.
TEST_F(ModelFactoryTest, BuiltInPrimitives)
{
	struct Case
	{
		const wchar_t* myName;
		uint32_t myVertices;
		uint32_t myIndices;
		std::array<float, 3> myHalfExtents;
		float myRadius;
	};
	for (const Case& test : { Case{ L"Cube", 24, 36, { 50, 50, 50 }, 50 }, Case{ L"Plane", 4, 6, { 50, 0, 50 }, 50 } })
	{
		const Vesk::ModelInstance instance = ModelFactory::GetInstance().GetModelInstance(test.myName, "", L"", L"", L"");
		ASSERT_NE(instance.GetModel(), nullptr);
		EXPECT_EQ(instance.GetModel(), ModelFactory::GetInstance().GetModel(test.myName));
		EXPECT_EQ(instance.GetModel()->GetName(), test.myName);
		ASSERT_EQ(instance.GetModel()->GetMeshes().size(), 1u);
		const Vesk::MeshData& mesh = instance.GetModel()->GetMeshes().front();
		EXPECT_EQ(mesh.myVertexCount, test.myVertices);
		EXPECT_EQ(mesh.myIndexCount, test.myIndices);
		EXPECT_EQ(mesh.myStride, 180u);
		EXPECT_EQ(mesh.myBounds.myHalfExtents, test.myHalfExtents);
		EXPECT_EQ(mesh.myBounds.myRadius, test.myRadius);
		EXPECT_FALSE(instance.GetModel()->IsSkinned());
	}
}

// A model's buffers belong to the device of the engine it was made with: the next engine in the
// process gets models of its own, even while an old one is still held.
TEST_F(ModelFactoryTest, ModelsGoWithTheirEngine)
{
	const std::shared_ptr<Vesk::Model> first = ModelFactory::GetInstance().GetModel(L"Cube");
	TearDown();
	SetUp();
	const std::shared_ptr<Vesk::Model> second = ModelFactory::GetInstance().GetModel(L"Cube");
	ASSERT_NE(second, nullptr);
	EXPECT_NE(second.get(), first.get());
}

// The box always holds the origin, and the radius is the largest half extent.
TEST(ModelBoundsTest, BoxHoldsTheOrigin)
{
	Vesk::ModelVertex high;
	high.position = { 10, 20, 30, 1 };
	Vesk::ModelVertex low;
	low.position = { 4, -60, 8, 1 };
	const Vesk::MeshBounds bounds = ModelFactory::ComputeBounds({ high, low });
	EXPECT_EQ(bounds.myHalfExtents, (std::array<float, 3>{ 5, 40, 15 }));
	EXPECT_EQ(bounds.myCenter, (std::array<float, 3>{ 5, -20, 15 }));
	EXPECT_EQ(bounds.myRadius, 40.0f);
}

// FNV-1a over UTF-16 code units, low byte first; the animation key mixes in the model's address.
TEST(ModelFactoryHashTest, PathsHashAsUtf16)
{
	EXPECT_EQ(ModelFactory::HashPath(L"a"), 0x089be207b544f1e4ull);
	EXPECT_EQ(ModelFactory::HashPath(L"Cube"), 0x514da8682e604624ull);
	const auto model = std::make_shared<Vesk::Model>();
	const uint64_t withModel = ModelFactory::HashAnimationKey({ L"Cube", model });
	EXPECT_EQ(withModel, ModelFactory::HashAnimationKey({ L"Cube", model }));
	EXPECT_NE(withModel, ModelFactory::HashAnimationKey({ L"Cube", std::make_shared<Vesk::Model>() }));
}

// Colour sets that add up to exactly 0 become white; others, even nearly 0, are kept.
TEST(ModelConversionTest, ZeroSumColourSetsBecomeWhite)
{
	FBXImporter::FBXVertex vertex;
	vertex.colors[0] = { 0.5f, -0.5f, 0.0f, 0.0f };
	vertex.colors[1] = { 0.0f, 0.0f, 0.0f, 0.001f };
	vertex.boneIndices = { 3, 1, 0, 63 };
	const Vesk::ModelVertex converted = Vesk::ConvertVertex(vertex);
	EXPECT_EQ(converted.colors[0], (std::array<float, 4>{ 1, 1, 1, 1 }));
	EXPECT_EQ(converted.colors[1], (std::array<float, 4>{ 0, 0, 0, 0.001f }));
	EXPECT_EQ(converted.colors[2], (std::array<float, 4>{ 1, 1, 1, 1 }));
	EXPECT_EQ(converted.boneIndices, (std::array<float, 4>{ 3, 1, 0, 63 }));
}

// Each joint takes its own bone's inverse bind matrix, turned into the row-vector convention.
TEST(ModelConversionTest, JointsKeepTheirOwnBindMatrices)
{
	FBXImporter::FBXSkeleton skeleton;
	for (int bone = 0; bone < 3; ++bone)
	{
		FBXImporter::FBXBone entry;
		entry.bindPoseInverse(2, 4) = -10.0f * static_cast<float>(bone);
		entry.shortName = "bone" + std::to_string(bone);
		entry.parent = bone - 1;
		if (bone < 2)
		{
			entry.children.push_back(static_cast<uint32_t>(bone + 1));
		}
		skeleton.bones.push_back(entry);
	}
	const Vesk::Skeleton converted = Vesk::ConvertSkeleton(skeleton);
	ASSERT_EQ(converted.Joints.size(), 3u);
	for (std::size_t joint = 0; joint < 3; ++joint)
	{
		EXPECT_EQ(converted.Joints[joint].myInverseBindMatrix(4, 2), -10.0f * static_cast<float>(joint));
		EXPECT_EQ(converted.myJointIndexByName.at("bone" + std::to_string(joint)), joint);
	}
}

// Models are cached by the path as given; animations by path and model.
TEST_F(ModelFactoryTest, CachesModelsAndAnimations)
{
	ModelFactory& factory = ModelFactory::GetInstance();
	const std::shared_ptr<Vesk::Model> golem = factory.GetModel(ourGolem);
	ASSERT_NE(golem, nullptr);
	EXPECT_EQ(factory.GetModel(ourGolem), golem);
	EXPECT_TRUE(golem->IsSkinned());

	const Vesk::AnimationPlayer first = factory.GetAnimationPlayer(ourRun, golem);
	ASSERT_NE(first.GetAnimation(), nullptr);
	EXPECT_EQ(factory.GetAnimationPlayer(ourRun, golem).GetAnimation(), first.GetAnimation());
	const std::shared_ptr<Vesk::Model> cube = factory.GetModel(L"Cube");
	EXPECT_NE(factory.GetAnimationPlayer(ourRun, cube).GetAnimation(), first.GetAnimation());
	EXPECT_FLOAT_EQ(first.GetFramesPerSecond(), 30.0f);
}

// What cannot be loaded comes back empty and draws nothing.
TEST_F(ModelFactoryTest, FailuresGiveEmptyResults)
{
	ModelFactory& factory = ModelFactory::GetInstance();
	EXPECT_EQ(factory.GetModelInstance(L"Models/none.fbx", "", L"", L"", L"").GetModel(), nullptr);
	EXPECT_EQ(factory.GetAnimatedModelInstance(L"Cube", "", L"", L"", L"").GetModel(), nullptr) << "the cube has no joints";
	EXPECT_EQ(factory.GetAnimationPlayer(L"Animations/none.fbx", factory.GetModel(L"Cube")).GetAnimation(), nullptr);
}

// A model or animation that cannot be loaded is reported under its own file with the true cause;
// a missing one is never handed to the importer as the error texture.
TEST_F(ModelFactoryTest, LoadFailuresNameTheFileAndTheCause)
{
	const TemporaryFolder folder;
	std::ifstream golem(TARNWICK_DATA_DIR "/Animations/Golem/SK_golem.fbx", std::ios::binary);
	const std::string bytes(std::istreambuf_iterator<char>(golem), {});
	// Cut inside the first record's header, which starts after the 27-byte file header.
	const std::string truncated = folder.Write("truncated.fbx", bytes.substr(0, 30)).string();
	const std::string text = folder.Write("notes.fbx", "just some notes\n").string();
	const std::string directory = (folder.GetPath() / "folder.fbx").string();
	std::filesystem::create_directory(directory);

	struct Case
	{
		std::string path;
		std::string cause; // "{kind}" stands for "model" or "animation"
	};
	const Case cases[] = {
		{ "Models/none.fbx", "The file does not exist." },
		{ directory, "The path is a directory." },
		{ text, "The file is not an FBX file." },
		{ truncated, "Failed to import the {kind}. The file is corrupt: the file ends inside a record (at byte 27)" },
	};
	ModelFactory& factory = ModelFactory::GetInstance();
	const std::shared_ptr<Vesk::Model> cube = factory.GetModel(L"Cube");
	for (const Case& testCase : cases)
	{
		const std::wstring path = Vesk::NarrowToWide(testCase.path);
		testing::internal::CaptureStderr();
		EXPECT_EQ(factory.GetModelInstance(path, "", L"", L"", L"").GetModel(), nullptr);
		EXPECT_EQ(factory.GetAnimatedModelInstance(path, "", L"", L"", L"").GetModel(), nullptr);
		EXPECT_EQ(factory.GetAnimationPlayer(path, cube).GetAnimation(), nullptr);
		const std::string report = testing::internal::GetCapturedStderr();
		for (const std::string kind : { "model", "animation" })
		{
			std::string cause = testCase.cause;
			if (const std::size_t placeholder = cause.find("{kind}"); placeholder != std::string::npos)
			{
				cause.replace(placeholder, 6, kind);
			}
			EXPECT_NE(report.find("Cannot load the " + kind + " \"" + testCase.path + "\": " + cause), std::string::npos) << report;
		}
		EXPECT_EQ(report.find("error.dds"), std::string::npos) << report;
	}
}

// Every object that asks for a missing model draws nothing, and the log names the file once, not
// once per object or per kind of instance.
TEST_F(ModelFactoryTest, AMissingModelIsReportedOnce)
{
	ModelFactory& factory = ModelFactory::GetInstance();
	testing::internal::CaptureStderr();
	for (int asked = 0; asked < 3; ++asked)
	{
		EXPECT_EQ(factory.GetAnimatedModelInstance(L"Models/gone.fbx", "", L"", L"", L"").GetModel(), nullptr);
		EXPECT_EQ(factory.GetModelInstance(L"Models/gone.fbx", "", L"", L"", L"").GetModel(), nullptr);
	}
	const std::string report = testing::internal::GetCapturedStderr();
	const std::size_t first = report.find("Models/gone.fbx");
	ASSERT_NE(first, std::string::npos) << report;
	EXPECT_EQ(report.find("Models/gone.fbx", first + 1), std::string::npos) << report;
}
