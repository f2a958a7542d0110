#include "Engine/Components/EngineObjectsFixture.h"

#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Animation.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Platform/Image/DdsReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

// The keystones' shipped models, scatter clips and atlas, loaded the way the intro and the
// next-level sequence load them: each model on an object named "Crystal" whose Animator holds the
// three scatter clips.
namespace
{
	constexpr float ourStep = 1.0f / 60.0f;
	constexpr int ourMaxJoints = 64;
	constexpr float ourLongestClip = 4.0f;
	constexpr int ourClipCount = 3;
	const char* const ourModels[] = { "Animations/Keys/sk_key1.fbx", "Animations/Keys/sk_key2.fbx", "Animations/Keys/sk_key3.fbx" };
	const char* const ourAtlas = "Models/Props/keystone n pedestal/E_Keystone_n_Pedestal.dds";

	// The largest difference of any skinning matrix from the identity: 0 when the model shows its
	// bind pose.
	float DistanceFromBindPose(const Vesk::JointMatrices& someMatrices, std::size_t aJointCount)
	{
		float largest = 0.0f;
		for (std::size_t joint = 0; joint < aJointCount; ++joint)
		{
			for (int row = 1; row <= 4; ++row)
			{
				for (int column = 1; column <= 4; ++column)
				{
					const float identity = row == column ? 1.0f : 0.0f;
					const float value = someMatrices[joint](row, column);
					largest = std::isfinite(value) ? std::max(largest, std::abs(value - identity)) : INFINITY;
				}
			}
		}
		return largest;
	}
}

class KeystoneContentTest : public EngineObjectsTest
{
protected:
	Ptr<Animator> CreateKeystone(const char* aModel)
	{
		myKeystone = Create("Crystal");
		myRenderer = myKeystone->AddComponent<MeshRenderer>();
		myRenderer->SetModel(aModel, true, "Animated_Textured", Vesk::NarrowToWide(ourAtlas), L"Textures/T_Default_N.dds",
			L"Textures/T_Default_M.dds");
		return myKeystone->AddComponent<Animator>();
	}

	void Step()
	{
		Vesk::Time::Update(ourStep);
		Frame();
	}

	float DistanceFromBindPose()
	{
		const Vesk::AnimatedModelInstance& instance = myRenderer->GetAnimatedModelInstance();
		return ::DistanceFromBindPose(instance.GetBoneMatrices(), instance.GetModel()->GetSkeleton().Joints.size());
	}

	Ptr<GameObject> myKeystone;
	Ptr<MeshRenderer> myRenderer;
};

// Every keystone takes all three scatter clips: each keys every joint of it in every frame, runs
// at 30 frames per second for at most four seconds without looping, starts on the pose the keystone
// rests in on its pedestal, bursts away from it, and, played backwards from its end as a keystone
// comes home, ends on that resting pose again.
TEST_F(KeystoneContentTest, EveryScatterClipStartsAndEndsOnThePedestalPose)
{
	for (const char* path : ourModels)
	{
		for (int clip = 0; clip < ourClipCount; ++clip)
		{
			SCOPED_TRACE(std::string(path) + ", clip " + std::to_string(clip));
			Ptr<Animator> animator = CreateKeystone(path);
			const std::shared_ptr<Vesk::Model> model = myRenderer->GetAnimatedModelInstance().GetModel();
			ASSERT_NE(model, nullptr);
			const Vesk::Skeleton& skeleton = model->GetSkeleton();
			ASSERT_FALSE(skeleton.Joints.empty());
			EXPECT_LE(skeleton.Joints.size(), static_cast<std::size_t>(ourMaxJoints));

			animator->PlayCrystalClip(clip, 0.0f, false, false);
			const std::shared_ptr<Vesk::Animation> animation = animator->GetCurrentPlayer().GetAnimation();
			ASSERT_NE(animation, nullptr);
			EXPECT_FLOAT_EQ(animation->myFramesPerSecond, 30.0f);
			EXPECT_GE(animation->myFrameCount, 30u);
			EXPECT_LE(animation->myDuration, ourLongestClip);
			for (const Vesk::AnimationFrame& frame : animation->myFrames)
			{
				for (const Vesk::Joint& joint : skeleton.Joints)
				{
					ASSERT_TRUE(frame.contains(joint.myName)) << joint.myName;
				}
			}

			Vesk::Time::Update(0.0f);
			Frame();
			EXPECT_LT(DistanceFromBindPose(), 1e-3f) << "frame 0 is not the resting pose";
			float farthest = 0.0f;
			while (!animator->IsFinished())
			{
				Step();
				farthest = std::max(farthest, DistanceFromBindPose());
			}
			EXPECT_TRUE(std::isfinite(farthest));
			EXPECT_GT(farthest, 10.0f) << "the clip never bursts";

			animator->PlayCrystalClip(clip, 0.0f, false, true);
			for (float played = 0.0f; played < animation->myDuration + 0.1f; played += ourStep)
			{
				Step();
			}
			EXPECT_EQ(animator->GetCurrentFrame(), 0);
			EXPECT_LT(DistanceFromBindPose(), 1e-3f) << "played backwards, the clip does not end at rest";
			myKeystone->Destroy();
			Frame();
		}
	}
}

// The three keystones share one skeleton, joint for joint and bind pose for bind pose, so that the
// clip of one keeps the others whole; each stands 50 to 100 units tall on its origin.
TEST_F(KeystoneContentTest, TheKeystonesShareOneSkeletonAndStandOnTheirOrigin)
{
	std::vector<std::shared_ptr<Vesk::Model>> models;
	for (const char* path : ourModels)
	{
		CreateKeystone(path);
		models.push_back(myRenderer->GetAnimatedModelInstance().GetModel());
		ASSERT_NE(models.back(), nullptr) << path;
	}
	const Vesk::Skeleton& first = models.front()->GetSkeleton();
	for (std::size_t index = 0; index < models.size(); ++index)
	{
		SCOPED_TRACE(ourModels[index]);
		const Vesk::Skeleton& skeleton = models[index]->GetSkeleton();
		ASSERT_EQ(skeleton.Joints.size(), first.Joints.size());
		for (std::size_t joint = 0; joint < skeleton.Joints.size(); ++joint)
		{
			EXPECT_EQ(skeleton.Joints[joint].myName, first.Joints[joint].myName);
			EXPECT_EQ(skeleton.Joints[joint].myParent, first.Joints[joint].myParent);
			for (int element = 0; element < Vesk::Matrix4x4::myLength; ++element)
			{
				EXPECT_NEAR(skeleton.Joints[joint].myInverseBindMatrix[element], first.Joints[joint].myInverseBindMatrix[element], 1e-3f);
			}
		}
		ASSERT_EQ(models[index]->GetMeshes().size(), 1u);
		const Vesk::MeshBounds& bounds = models[index]->GetMeshes().front().myBounds;
		const float bottom = bounds.myCenter[1] - bounds.myHalfExtents[1];
		const float top = bounds.myCenter[1] + bounds.myHalfExtents[1];
		EXPECT_GE(bottom, 0.0f);
		EXPECT_LE(bottom, 10.0f);
		EXPECT_GE(top - bottom, 50.0f);
		EXPECT_LE(top - bottom, 100.0f);
		EXPECT_NEAR(bounds.myCenter[0], 0.0f, 5.0f);
		EXPECT_NEAR(bounds.myCenter[2], 0.0f, 5.0f);
	}
}

// The atlas holds one band per keystone, top to bottom, and each model samples only its own band:
// blue for the first, pink-violet for the second, orange for the third.
TEST_F(KeystoneContentTest, EachKeystoneSamplesItsOwnColouredBandOfTheAtlas)
{
	const Platform::ImageResult atlas = Platform::ReadDds(std::string(TARNWICK_DATA_DIR) + "/" + ourAtlas, true);
	ASSERT_TRUE(atlas.image.has_value()) << atlas.error;
	EXPECT_TRUE(atlas.image->IsSrgb());
	ASSERT_FALSE(atlas.image->mips.empty());
	EXPECT_EQ(atlas.image->mips.back().width, 1u);
	EXPECT_EQ(atlas.image->mips.back().height, 1u);
	const Platform::MipLevel& level = atlas.image->mips.front();
	// The model factory sets the importer up, which reads the UVs here.
	Vesk::ModelFactory::GetInstance();

	for (int band = 0; band < ourClipCount; ++band)
	{
		SCOPED_TRACE(ourModels[band]);
		FBXImporter::FBXModel imported;
		ASSERT_TRUE(FBXImporter::LoadModel(*Vesk::FindAssetPath(ourModels[band]), imported, false, true));
		ASSERT_EQ(imported.meshes.size(), 1u);
		const FBXImporter::FBXMesh& mesh = imported.meshes.front();
		for (const FBXImporter::FBXVertex& vertex : mesh.vertices)
		{
			ASSERT_GE(vertex.uvs[0][1], static_cast<float>(band) / 3.0f);
			ASSERT_LE(vertex.uvs[0][1], static_cast<float>(band + 1) / 3.0f);
		}
		// Each triangle's colour where it is most its own: at the middle of its UVs.
		std::array<double, 3> sum{};
		for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3)
		{
			float u = 0.0f;
			float v = 0.0f;
			for (std::size_t offset = 0; offset < 3; ++offset)
			{
				u += mesh.vertices[mesh.indices[corner + offset]].uvs[0][0] / 3.0f;
				v += mesh.vertices[mesh.indices[corner + offset]].uvs[0][1] / 3.0f;
			}
			const auto x = std::min(static_cast<std::uint32_t>(u * static_cast<float>(level.width)), level.width - 1);
			const auto y = std::min(static_cast<std::uint32_t>(v * static_cast<float>(level.height)), level.height - 1);
			for (std::size_t channel = 0; channel < 3; ++channel)
			{
				sum[channel] += level.bytes[y * level.rowPitch + x * 4 + channel];
			}
		}
		const double red = sum[0], green = sum[1], blue = sum[2];
		switch (band)
		{
		case 0:
			EXPECT_GT(blue, 1.2 * red);
			EXPECT_GT(blue, green);
			break;
		case 1:
			EXPECT_GT(red, 1.2 * green);
			EXPECT_GT(blue, 1.2 * green);
			break;
		default:
			EXPECT_GT(red, 1.2 * green);
			EXPECT_GT(green, 1.2 * blue);
			break;
		}
	}
}
