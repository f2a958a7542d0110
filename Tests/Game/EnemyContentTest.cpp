#include "Engine/Components/EngineObjectsFixture.h"

#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Animation.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Platform/Image/DdsReader.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The enemies' shipped models, clips and skins, loaded the way the game loads them: each kind's
// model on a "Model" child of an object named for the kind, whose Animator finds the clips, and the
// skins through the engine's DDS reader.
namespace
{
	constexpr float ourStep = 1.0f / 60.0f;
	constexpr int ourMaxJoints = 64;

	struct ClipRules
	{
		const char* myKind;
		const char* myModel;
		int myClipId;
		const char* myFile;
		bool myLoops;
		uint32_t myMinimumFrames;
		// The clip must last longer than this (the strike lands this far into an attack).
		float myLongerThan;
		// The frame indices on which the enemy states play a sound: a looping clip must show each.
		std::vector<int> mySoundFrames;
	};

	const char* const ourFlyingModel = "Animations/Flying enemy/sk_flying_enemy.fbx";
	const char* const ourGroundedModel = "Animations/Land enemy/sk_land_enemy_rig.fbx";

	const std::vector<ClipRules> ourClips = {
		{ "Enemy Flying", ourFlyingModel, EnemyClipId::Idle, "Animations/Flying enemy/a_flying_enemy_move.fbx", true, 57, 0.0f, { 7, 23, 39, 55 } },
		{ "Enemy Flying", ourFlyingModel, EnemyClipId::Move, "Animations/Flying enemy/a_flying_enemy_move.fbx", true, 57, 0.0f, { 7, 23, 39, 55 } },
		{ "Enemy Flying", ourFlyingModel, EnemyClipId::Attack, "Animations/Flying enemy/a_flying_enemy_attack.fbx", true, 25, 0.6f, { 23 } },
		{ "Enemy Flying", ourFlyingModel, EnemyClipId::Hit, "Animations/Flying enemy/a_flying_enemy_hit.fbx", false, 2, 0.0f, {} },
		{ "Enemy Flying", ourFlyingModel, EnemyClipId::Death, "Animations/Flying enemy/a_flying_enemy_death.fbx", false, 2, 0.0f, {} },
		{ "Enemy Grounded", ourGroundedModel, EnemyClipId::Idle, "Animations/Land enemy/a_land_enemy_idle.fbx", true, 2, 0.0f, {} },
		{ "Enemy Grounded", ourGroundedModel, EnemyClipId::Move, "Animations/Land enemy/a_land_enemy_run.fbx", true, 25, 0.0f, { 0, 12, 23 } },
		// The lunge runs until 1.0 s into the attack, which ends at the clip's length.
		{ "Enemy Grounded", ourGroundedModel, EnemyClipId::Attack, "Animations/Land enemy/a_land_enemy_attack.fbx", true, 31, 0.999f, { 20 } },
		{ "Enemy Grounded", ourGroundedModel, EnemyClipId::Hit, "Animations/Land enemy/a_land_enemy_hit.fbx", false, 2, 0.0f, {} },
		{ "Enemy Grounded", ourGroundedModel, EnemyClipId::Death, "Animations/Land enemy/a_land_enemy_death.fbx", false, 2, 0.0f, {} },
	};

	// Each kind's three skins, the ordinary one (the prefab's) first.
	const std::vector<std::vector<std::string>> ourSkins = {
		{ "Textures/T_enemyfly.dds", "Textures/T_EnemyFly_Blue.dds", "Textures/T_EnemyFly_Red.dds" },
		{ "Textures/T_enemywaddle.dds", "Textures/T_EnemyWaddle_Blue.dds", "Textures/T_EnemyWaddle_Red.dds" },
	};

	bool IsFinite(const Vesk::JointMatrices& someMatrices)
	{
		for (const Vesk::Matrix4x4& matrix : someMatrices)
		{
			for (int index = 0; index < Vesk::Matrix4x4::myLength; ++index)
			{
				if (!std::isfinite(matrix[index]))
				{
					return false;
				}
			}
		}
		return true;
	}
}

class EnemyContentTest : public EngineObjectsTest
{
protected:
	// The kind's model on a "Model" child of an object with the kind's name, and its Animator.
	Ptr<Animator> CreateEnemyModel(const std::string& aKind, const std::string& aModel)
	{
		myEnemy = Create(aKind);
		Ptr<GameObject> model = Create("Model");
		model->GetTransform()->SetParent(myEnemy->GetTransform());
		myRenderer = model->AddComponent<MeshRenderer>();
		myRenderer->SetModel(aModel, true, "Animated_Textured", L"", L"", L"");
		return model->AddComponent<Animator>();
	}

	void Step()
	{
		Vesk::Time::Update(ourStep);
		Frame();
	}

	Ptr<GameObject> myEnemy;
	Ptr<MeshRenderer> myRenderer;
};

// Every clip the animator names for a kind loads on that kind's model at 30 frames per second with
// the frames and length its states rely on, keys every joint of the model in every frame, shows
// every frame a state plays a sound on, and plays to its end (or, looping, past it) with finite
// skinning matrices.
TEST_F(EnemyContentTest, EveryClipPlaysOnItsModelAsTheStatesNeed)
{
	for (const ClipRules& clip : ourClips)
	{
		SCOPED_TRACE(std::string(clip.myKind) + ", clip " + std::to_string(clip.myClipId) + ": " + clip.myFile);
		Ptr<Animator> animator = CreateEnemyModel(clip.myKind, clip.myModel);
		const std::shared_ptr<Vesk::Model> model = myRenderer->GetAnimatedModelInstance().GetModel();
		ASSERT_NE(model, nullptr);
		const Vesk::Skeleton& skeleton = model->GetSkeleton();
		ASSERT_FALSE(skeleton.Joints.empty());
		EXPECT_LE(skeleton.Joints.size(), static_cast<std::size_t>(ourMaxJoints));

		animator->PlayEnemyClip(clip.myClipId, 0.0f, clip.myLoops);
		const std::shared_ptr<Vesk::Animation> animation = animator->GetCurrentPlayer().GetAnimation();
		ASSERT_NE(animation, nullptr);
		EXPECT_EQ(animation, Vesk::ModelFactory::GetInstance().GetAnimationPlayer(Vesk::NarrowToWide(clip.myFile), model).GetAnimation());
		EXPECT_FLOAT_EQ(animation->myFramesPerSecond, 30.0f);
		EXPECT_GE(animation->myFrameCount, clip.myMinimumFrames);
		EXPECT_NEAR(animation->myDuration, static_cast<float>(animation->myFrameCount - 1) / 30.0f, 1e-4f);
		EXPECT_GT(animation->myDuration, clip.myLongerThan);
		for (const Vesk::AnimationFrame& frame : animation->myFrames)
		{
			for (const Vesk::Joint& joint : skeleton.Joints)
			{
				ASSERT_TRUE(frame.contains(joint.myName)) << joint.myName;
			}
		}

		std::set<int> shown;
		for (float played = 0.0f; played < animation->myDuration + 0.25f; played += ourStep)
		{
			shown.insert(animator->GetCurrentFrame());
			Step();
			ASSERT_TRUE(IsFinite(myRenderer->GetAnimatedModelInstance().GetBoneMatrices()));
		}
		for (const int soundFrame : clip.mySoundFrames)
		{
			EXPECT_TRUE(shown.contains(soundFrame)) << "frame " << soundFrame << " is never shown";
		}
		EXPECT_EQ(animator->IsFinished(), !clip.myLoops);
		myEnemy->Destroy();
		Frame();
	}
}

namespace
{
	struct Facing
	{
		const char* myKind;
		const char* myModel;
		// The "Model" child's place on the enemy, as the prefab sets it.
		CommonUtilities::Vector3f myPosition;
		CommonUtilities::Vector3f myRotation;
		// A joint at the front of the body and one behind it, both on its middle line.
		const char* myFrontJoint;
		const char* myBackJoint;
	};

	const Facing ourFacings[] = {
		{ "Enemy Flying", ourFlyingModel, { 0.0f, 75.0f, 0.0f }, { 0.0f, -90.0f, 0.0f }, "Head", "Tail3" },
		{ "Enemy Grounded", ourGroundedModel, { 0.0f, 0.0f, 0.0f }, { 0.0f, -90.0f, 0.0f }, "Body", "Tail" },
	};

	// Where a joint sits in its model at rest: the translation of its bind matrix.
	CommonUtilities::Vector3f RestPosition(const Vesk::Skeleton& aSkeleton, const std::string& aName)
	{
		for (const Vesk::Joint& joint : aSkeleton.Joints)
		{
			if (joint.myName == aName)
			{
				const Vesk::Matrix4x4 bind = Vesk::Matrix4x4::GetInverse(joint.myInverseBindMatrix);
				return { bind(4, 1), bind(4, 2), bind(4, 3) };
			}
		}
		ADD_FAILURE() << "no joint " << aName;
		return {};
	}

	// A direction through a row-vector matrix's turn.
	CommonUtilities::Vector3f Turn(const CommonUtilities::Vector3f& aDirection, const Vesk::Matrix4x4& aMatrix)
	{
		return { aDirection.x * aMatrix(1, 1) + aDirection.y * aMatrix(2, 1) + aDirection.z * aMatrix(3, 1),
			aDirection.x * aMatrix(1, 2) + aDirection.y * aMatrix(2, 2) + aDirection.z * aMatrix(3, 2),
			aDirection.x * aMatrix(1, 3) + aDirection.y * aMatrix(2, 3) + aDirection.z * aMatrix(3, 3) };
	}
}

// Placed as its prefab places it, each model's body runs from back to front along its enemy's
// forward, the way the enemy moves and strikes, and not sideways or backwards.
TEST_F(EnemyContentTest, EachModelFacesItsEnemysForward)
{
	for (const Facing& facing : ourFacings)
	{
		SCOPED_TRACE(facing.myKind);
		Ptr<GameObject> enemy = Create(facing.myKind, { 300.0f, 0.0f, -200.0f }, { 0.0f, 40.0f, 0.0f });
		Ptr<GameObject> model = Create("Model", facing.myPosition, facing.myRotation);
		model->GetTransform()->SetParent(enemy->GetTransform());
		Ptr<MeshRenderer> renderer = model->AddComponent<MeshRenderer>();
		renderer->SetModel(facing.myModel, true, "Animated_Textured", L"", L"", L"");
		const std::shared_ptr<Vesk::Model> loaded = renderer->GetAnimatedModelInstance().GetModel();
		ASSERT_NE(loaded, nullptr);

		const CommonUtilities::Vector3f along = RestPosition(loaded->GetSkeleton(), facing.myFrontJoint) - RestPosition(loaded->GetSkeleton(), facing.myBackJoint);
		const CommonUtilities::Vector3f flat(along.x, 0.0f, along.z);
		ASSERT_GT(flat.Length(), 10.0f);
		const CommonUtilities::Vector3f inWorld = Turn(flat, model->GetTransform()->GetWorldMatrix());
		EXPECT_GT(inWorld.GetNormalized().Dot(enemy->GetTransform()->GetForward()), 0.95f);
	}
}

// Each kind's skins read as sRGB pictures with a full mip chain, all of one size (they share the
// model's UVs), each its own colour.
TEST(EnemySkins, ThreeSkinsOfOneSizeAndDistinctColours)
{
	for (const std::vector<std::string>& skins : ourSkins)
	{
		std::set<std::tuple<std::uint32_t, std::uint32_t>> sizes;
		std::set<std::vector<std::uint8_t>> averages;
		for (const std::string& skin : skins)
		{
			SCOPED_TRACE(skin);
			const Platform::ImageResult result = Platform::ReadDds(std::string(TARNWICK_DATA_DIR) + "/" + skin, true);
			ASSERT_TRUE(result.image.has_value()) << result.error;
			const Platform::DecodedImage& image = *result.image;
			EXPECT_EQ(image.format, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
			ASSERT_FALSE(image.mips.empty());
			EXPECT_EQ(image.mips.back().width, 1u);
			EXPECT_EQ(image.mips.back().height, 1u);
			sizes.insert({ image.mips.front().width, image.mips.front().height });
			const std::vector<std::uint8_t>& texel = image.mips.back().bytes;
			averages.insert(std::vector<std::uint8_t>(texel.begin(), texel.begin() + 3));
		}
		EXPECT_EQ(sizes.size(), 1u);
		EXPECT_EQ(averages.size(), skins.size());
	}
}

// The level-1 grounded skin is named "T_enemywaddle" by the prefab and "T_Enemywaddle" by the level
// change: both spellings open the one file on disk.
TEST_F(EnemyContentTest, TheOrdinaryGroundedSkinOpensUnderBothSpellings)
{
	const std::optional<std::string> prefabs = Vesk::FindAssetPath("Textures/T_enemywaddle.dds");
	const std::optional<std::string> levels = Vesk::FindAssetPath("Textures/T_Enemywaddle.dds");
	ASSERT_TRUE(prefabs.has_value());
	ASSERT_TRUE(levels.has_value());
	EXPECT_EQ(std::filesystem::canonical(*prefabs), std::filesystem::canonical(*levels));
}
