#include "../../../Engine/Components/EngineObjectsFixture.h"

#include "AssertionCatcher.h"
#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/models/Animation.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "MirroredFolder.h"
#include "ScopedWorkingDirectory.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	constexpr float ourStep = 1.0f / 30.0f;
	const std::string ourGolem = "Animations/Golem/SK_golem.fbx";
	const std::string ourIdle = "Animations/Golem/A_golem_idle.fbx";
	const std::string ourRun = "Animations/Golem/A_golem_run.fbx";
	const std::string ourDeath = "Animations/Golem/A_golem_death.fbx";
	const std::string ourDashAttack = "Animations/Golem/A_golem_dashAttack.fbx";
	const std::string ourSecondSwing = "Animations/Golem/A_golem_meleeAttack_02.fbx";

	std::string ReadDataFile(const std::string& aPath)
	{
		std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/" + aPath, std::ios::binary);
		std::stringstream content;
		content << file.rdbuf();
		return content.str();
	}

	std::size_t CountLinesWith(const std::string& aText, const std::string& aWanted)
	{
		std::istringstream lines(aText);
		std::size_t count = 0;
		for (std::string line; std::getline(lines, line);)
		{
			count += line.find(aWanted) != std::string::npos ? 1 : 0;
		}
		return count;
	}

	void ExpectSameMatrices(const Vesk::JointMatrices& anActual, const Vesk::JointMatrices& anExpected)
	{
		for (std::size_t joint = 0; joint < anActual.size(); ++joint)
		{
			for (int index = 0; index < Vesk::Matrix4x4::myLength; ++index)
			{
				ASSERT_NEAR(anActual[joint][index], anExpected[joint][index], 1e-3f) << "joint " << joint << ", element " << index;
			}
		}
	}
}

// Golems with animators over a mirror of the data folder, in which a test may remove, spoil or add
// clip files before the animators load them.
class AnimatorTest : public EngineObjectsTest
{
protected:
	// An animated golem named aName, the child of a new object named aParent when one is given.
	Ptr<Animator> CreateAnimated(const std::string& aName, const std::string& aParent = "")
	{
		Ptr<GameObject> object = Create(aName);
		if (!aParent.empty())
		{
			object->GetTransform()->SetParent(Create(aParent)->GetTransform());
		}
		object->AddComponent<MeshRenderer>()->SetModel(ourGolem, true, "Animated_Textured", L"", L"", L"");
		return object->AddComponent<Animator>();
	}

	// One logic frame of aDelta seconds on the unscaled clock.
	void Step(float aDelta = ourStep)
	{
		Vesk::Time::Update(aDelta);
		Frame();
	}

	static Vesk::AnimatedModelInstance& Instance(Ptr<Animator>& anAnimator)
	{
		return anAnimator->GetGameObject()->GetComponent<MeshRenderer>()->GetAnimatedModelInstance();
	}

	// The file's clip for the golem as the factory holds it: the very animation an Animator that
	// loaded the file plays.
	static Vesk::AnimationPlayer Prototype(Ptr<Animator>& anAnimator, const std::string& aFile)
	{
		return Vesk::ModelFactory::GetInstance().GetAnimationPlayer(Vesk::NarrowToWide(aFile), Instance(anAnimator).GetModel());
	}

	// The golem's skinning matrices for the file's clip at the time.
	static Vesk::JointMatrices PoseAt(Ptr<Animator>& anAnimator, const std::string& aFile, float aTime)
	{
		Vesk::AnimationPlayer player = Prototype(anAnimator, aFile);
		player.SetTime(aTime);
		player.SetState(Vesk::AnimationState::Playing);
		player.Update(0.0f);
		Vesk::AnimatedModelInstance instance = Instance(anAnimator);
		instance.UpdateAnimation(player);
		return instance.GetBoneMatrices();
	}

	// Gives the file the content of one of the golem's clips.
	void ProvideClip(const std::string& aFile) const
	{
		myData.Replace(aFile, ReadDataFile(ourRun));
	}

	MirroredFolder myData{ TARNWICK_DATA_DIR };
	ScopedWorkingDirectory myWorkingDirectory{ myData.GetPath() };
};

// The object's own name, else its parent's, picks the one table the Animator fills: the other two
// Plays find nothing. The crystal and enemy files do not exist yet; here they are copies of a golem clip.
TEST_F(AnimatorTest, TheNameChoosesTheClipTable)
{
	for (const char* file : { "Animations/Keys/a_key1_scatter.fbx", "Animations/Keys/a_key2_scatter.fbx",
			 "Animations/Keys/a_key3_scatter.fbx", "Animations/Flying enemy/a_flying_enemy_move.fbx",
			 "Animations/Flying enemy/a_flying_enemy_attack.fbx", "Animations/Flying enemy/a_flying_enemy_hit.fbx",
			 "Animations/Flying enemy/a_flying_enemy_death.fbx", "Animations/Land enemy/a_land_enemy_idle.fbx",
			 "Animations/Land enemy/a_land_enemy_run.fbx", "Animations/Land enemy/a_land_enemy_attack.fbx",
			 "Animations/Land enemy/a_land_enemy_hit.fbx", "Animations/Land enemy/a_land_enemy_death.fbx" })
	{
		ProvideClip(file);
	}
	enum class Table { Player, Enemy, Crystal };
	struct Case
	{
		std::string myName;
		std::string myParent;
		Table myTable;
		int myClip;
		std::string myFile;
	};
	const std::vector<Case> cases = {
		{ "Player", "", Table::Player, PlayerClipId::Run, ourRun },
		{ "Player", "Enemy Grounded", Table::Player, PlayerClipId::MeleeAttack, ourSecondSwing },
		{ "Crystal", "", Table::Crystal, 1, "Animations/Keys/a_key2_scatter.fbx" },
		{ "Crystal", "Enemy Flying", Table::Crystal, 2, "Animations/Keys/a_key3_scatter.fbx" },
		{ "Model", "Enemy Flying", Table::Enemy, EnemyClipId::Idle, "Animations/Flying enemy/a_flying_enemy_move.fbx" },
		{ "Model", "Enemy Flying", Table::Enemy, EnemyClipId::Move, "Animations/Flying enemy/a_flying_enemy_move.fbx" },
		{ "Model", "Enemy Grounded", Table::Enemy, EnemyClipId::Idle, "Animations/Land enemy/a_land_enemy_idle.fbx" },
		{ "Model", "Enemy Grounded", Table::Enemy, EnemyClipId::Attack, "Animations/Land enemy/a_land_enemy_attack.fbx" },
	};
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.myName + " under \"" + test.myParent + "\", clip " + std::to_string(test.myClip));
		Ptr<Animator> animator = CreateAnimated(test.myName, test.myParent);
		const std::vector<std::pair<Table, std::function<void(int)>>> plays = {
			{ Table::Player, [&](int aClip) { animator->PlayPlayerClip(aClip, 0.0f, true, false); } },
			{ Table::Enemy, [&](int aClip) { animator->PlayEnemyClip(aClip, 0.0f, true); } },
			{ Table::Crystal, [&](int aClip) { animator->PlayCrystalClip(aClip, 0.0f, true, false); } },
		};
		for (const auto& [table, play] : plays)
		{
			if (table == test.myTable)
			{
				play(test.myClip);
				EXPECT_EQ(animator->GetCurrentPlayer().GetAnimation(), Prototype(animator, test.myFile).GetAnimation());
				EXPECT_NE(animator->GetCurrentPlayer().GetAnimation(), nullptr);
				continue;
			}
			for (const int clip : { 0, 1, 2 })
			{
				play(clip);
				EXPECT_EQ(animator->GetCurrentPlayer().GetAnimation(), nullptr) << "table " << static_cast<int>(table) << ", clip " << clip;
			}
		}
	}
}

TEST_F(AnimatorTest, AnObjectOfNoKnownNameFailsTheAssertion)
{
	for (const std::string parent : { "", "Stranger" })
	{
		SCOPED_TRACE(parent);
		EXPECT_ASSERTION(CreateAnimated("Golem", parent), "An Animator sits on");
	}
}

// Where a clip starts, and where one update later it is: forwards from an offset, or backwards
// from that long before its end. The renderer's model takes the pose of that moment.
TEST_F(AnimatorTest, ClipsStartWhereTheyAreToldAndPoseTheModel)
{
	struct Case
	{
		std::string myName;
		int myClip;
		std::string myFile;
		float myStart;
		bool myLoop;
		bool myReverse;
		// From the start time, or from the end when reversed.
		float myExpectedStart;
	};
	const std::vector<Case> cases = {
		{ "idle from its first frame", PlayerClipId::Idle, ourIdle, 0.0f, true, false, 0.0f },
		{ "dash attack 0.2 s in", PlayerClipId::DashAttack, ourDashAttack, 0.2f, false, false, 0.2f },
		{ "death backwards from its last frame", PlayerClipId::Death, ourDeath, 0.0f, false, true, 0.0f },
		{ "death backwards from 0.1 s before its end", PlayerClipId::Death, ourDeath, 0.1f, false, true, 0.1f },
	};
	Ptr<Animator> animator = CreateAnimated("Player");
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.myName);
		animator->PlayPlayerClip(test.myClip, test.myStart, test.myLoop, test.myReverse);
		Vesk::AnimationPlayer& current = animator->GetCurrentPlayer();
		ASSERT_NE(current.GetAnimation(), nullptr);
		const float duration = current.GetAnimation()->myDuration;
		const float start = test.myReverse ? duration - test.myExpectedStart : test.myExpectedStart;
		EXPECT_EQ(animator->GetCurrentClip(), test.myClip);
		EXPECT_EQ(current.GetAnimation(), Prototype(animator, test.myFile).GetAnimation());
		EXPECT_NEAR(current.GetTime(), start, 1e-5f);
		EXPECT_EQ(current.IsLooping(), test.myLoop);
		EXPECT_EQ(current.GetState(), Vesk::AnimationState::Playing);

		Step();
		const float now = start + (test.myReverse ? -ourStep : ourStep);
		EXPECT_NEAR(current.GetTime(), now, 1e-5f);
		ExpectSameMatrices(Instance(animator).GetBoneMatrices(), PoseAt(animator, test.myFile, now));
	}

	animator->PlayPlayerClip(PlayerClipId::Run, 0.25f, true, false);
	EXPECT_EQ(animator->GetCurrentFrame(), 7);
	EXPECT_FALSE(animator->IsFinished());
	animator->PlayPlayerClip(PlayerClipId::Death, 100.0f, false, false);
	EXPECT_TRUE(animator->IsFinished());
}

// Only the last Play before an update is seen, and an enemy Play never changes the player clip.
TEST_F(AnimatorTest, TheLastPlayWinsAndEnemyPlaysKeepThePlayerClip)
{
	Ptr<Animator> player = CreateAnimated("Player");
	player->PlayPlayerClip(PlayerClipId::Idle, 0.0f, true, false);
	player->PlayPlayerClip(PlayerClipId::Run, 0.0f, true, false);
	Step();
	EXPECT_EQ(player->GetCurrentClip(), PlayerClipId::Run);
	EXPECT_EQ(player->GetCurrentPlayer().GetAnimation(), Prototype(player, ourRun).GetAnimation());
	ExpectSameMatrices(Instance(player).GetBoneMatrices(), PoseAt(player, ourRun, ourStep));

	player->PlayEnemyClip(EnemyClipId::Idle, 0.0f, true);
	EXPECT_EQ(player->GetCurrentClip(), PlayerClipId::Run);

	const std::string enemyAttack = "Animations/Land enemy/a_land_enemy_attack.fbx";
	ProvideClip(enemyAttack);
	Ptr<Animator> enemy = CreateAnimated("Model", "Enemy Grounded");
	enemy->PlayEnemyClip(EnemyClipId::Attack, 0.0f, false);
	EXPECT_EQ(enemy->GetCurrentClip(), 0);
	EXPECT_EQ(enemy->GetCurrentPlayer().GetAnimation(), Prototype(enemy, enemyAttack).GetAnimation());
}

// Paused (time scale 0) the clip neither moves nor changes the pose, and goes on when time runs again.
TEST_F(AnimatorTest, TimeScaleZeroHoldsThePose)
{
	Ptr<Animator> animator = CreateAnimated("Player");
	animator->PlayPlayerClip(PlayerClipId::Run, 0.0f, true, false);
	Step();
	const Vesk::JointMatrices held = Instance(animator).GetBoneMatrices();
	Vesk::Time::SetTimeScale("Pause", 0.0f);
	for (int frame = 0; frame < 3; ++frame)
	{
		Step();
	}
	EXPECT_FLOAT_EQ(animator->GetCurrentPlayer().GetTime(), ourStep);
	ExpectSameMatrices(Instance(animator).GetBoneMatrices(), held);

	Vesk::Time::RemoveTimeScale("Pause");
	Step();
	EXPECT_NEAR(animator->GetCurrentPlayer().GetTime(), 2.0f * ourStep, 1e-5f);
}

// A clip file that is missing or cannot be read is named once, though two clips share it; those
// clips play nothing, leave the pose as it was and count as finished at once, so that a state
// waiting for one is not held for ever; the other clips play.
TEST_F(AnimatorTest, AnUnreadableClipFileIsReportedOnceAndPlaysNothing)
{
	struct Case
	{
		std::string myName;
		std::optional<std::string> myContent;
	};
	const std::vector<Case> cases = {
		{ "missing", std::nullopt },
		{ "not a model file", "Kaydara FBX? no: a text file" },
	};
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.myName);
		if (test.myContent)
		{
			myData.Replace(ourSecondSwing, *test.myContent);
		}
		else
		{
			myData.Remove(ourSecondSwing);
		}
		testing::internal::CaptureStderr();
		Ptr<Animator> animator = CreateAnimated("Player");
		const std::string messages = testing::internal::GetCapturedStderr();
		EXPECT_EQ(CountLinesWith(messages, "A_golem_meleeAttack_02.fbx"), 1u) << messages;

		animator->PlayPlayerClip(PlayerClipId::Idle, 0.0f, true, false);
		Step();
		const Vesk::JointMatrices idle = Instance(animator).GetBoneMatrices();
		for (const int clip : { PlayerClipId::MeleeAttack, PlayerClipId::MeleeAttack02 })
		{
			animator->PlayPlayerClip(clip, 0.0f, false, false);
			Step();
			EXPECT_EQ(animator->GetCurrentPlayer().GetAnimation(), nullptr);
			EXPECT_EQ(animator->GetCurrentClip(), clip);
			EXPECT_TRUE(animator->IsFinished());
			ExpectSameMatrices(Instance(animator).GetBoneMatrices(), idle);
		}
		animator->PlayPlayerClip(PlayerClipId::Run, 0.0f, true, false);
		Step();
		EXPECT_EQ(animator->GetCurrentPlayer().GetAnimation(), Prototype(animator, ourRun).GetAnimation());
		EXPECT_FALSE(animator->IsFinished());
		animator->GetGameObject()->Destroy();
		Frame();
	}
}
