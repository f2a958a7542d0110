/*
 * Fills one clip table on waking, chosen by name, then each frame advances the current player and
 * poses the renderer's model with it. The public Play methods share Play, which copies a stored
 * player out of a table into the current one. The stored players are never advanced, so a clip
 * played again starts afresh. Awake has to come first: before it the tables are empty and Update
 * has no renderer.
 */
#include "Game/Game/Components/Characters/Animator.h"

#include "Engine/brin/Time.h"
#include "Engine/brin/loaders/ModelFactory.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace
{
	// Ties a clip id to its file. The path is only a view, so it has to point at text that
	// outlives the table, as string literals do.
	struct ClipFile
	{
		int myId;
		std::string_view myPath;
	};

	// In the order they load: the run and the idle come first.
	constexpr ClipFile ourPlayerClips[] = {
		{ PlayerClipId::Run, "Animations/Golem/A_golem_run.fbx" },
		{ PlayerClipId::Idle, "Animations/Golem/A_golem_idle.fbx" },
		{ PlayerClipId::Dash, "Animations/Golem/A_golem_dash.fbx" },
		{ PlayerClipId::WindupCharge, "Animations/Golem/A_golem_windupCharge.fbx" },
		{ PlayerClipId::MeleeAttack, "Animations/Golem/A_golem_meleeAttack_02.fbx" },
		{ PlayerClipId::ChargeAttack, "Animations/Golem/A_golem_chargeAttack.fbx" },
		{ PlayerClipId::MeleeAttack01, "Animations/Golem/A_golem_meleeAttack_01.fbx" },
		{ PlayerClipId::MeleeAttack02, "Animations/Golem/A_golem_meleeAttack_02.fbx" },
		{ PlayerClipId::DashAttack, "Animations/Golem/A_golem_dashAttack.fbx" },
		{ PlayerClipId::IdleToRanged, "Animations/Golem/A_golem_idleToRanged.fbx" },
		{ PlayerClipId::RangedAttack, "Animations/Golem/A_golem_rangedAttack.fbx" },
		{ PlayerClipId::Damage, "Animations/Golem/A_golem_damage.fbx" },
		{ PlayerClipId::Death, "Animations/Golem/A_golem_death.fbx" },
		{ PlayerClipId::Intro, "Animations/Golem/A_golem_introStandingupp.fbx" },
		{ PlayerClipId::GetItem, "Animations/Golem/A_golem_getItem.fbx" },
	};

	// Crystals have no id enum: these plain numbers are what PlayCrystalClip takes.
	constexpr ClipFile ourCrystalClips[] = {
		{ 0, "Animations/Keys/a_key1_scatter.fbx" },
		{ 1, "Animations/Keys/a_key2_scatter.fbx" },
		{ 2, "Animations/Keys/a_key3_scatter.fbx" },
	};

	constexpr ClipFile ourFlyingEnemyClips[] = {
		{ EnemyClipId::Idle, "Animations/Flying enemy/a_flying_enemy_move.fbx" },
		{ EnemyClipId::Move, "Animations/Flying enemy/a_flying_enemy_move.fbx" },
		{ EnemyClipId::Attack, "Animations/Flying enemy/a_flying_enemy_attack.fbx" },
		{ EnemyClipId::Hit, "Animations/Flying enemy/a_flying_enemy_hit.fbx" },
		{ EnemyClipId::Death, "Animations/Flying enemy/a_flying_enemy_death.fbx" },
	};

	constexpr ClipFile ourGroundedEnemyClips[] = {
		{ EnemyClipId::Idle, "Animations/Land enemy/a_land_enemy_idle.fbx" },
		{ EnemyClipId::Move, "Animations/Land enemy/a_land_enemy_run.fbx" },
		{ EnemyClipId::Attack, "Animations/Land enemy/a_land_enemy_attack.fbx" },
		{ EnemyClipId::Hit, "Animations/Land enemy/a_land_enemy_hit.fbx" },
		{ EnemyClipId::Death, "Animations/Land enemy/a_land_enemy_death.fbx" },
	};

	// A file named twice is loaded once, so a file that cannot be read is reported once; the
	// factory reports it, and its clips hold no animation and play nothing.
	void LoadClips(std::unordered_map<int, Vesk::AnimationPlayer>& aClips, std::span<const ClipFile> someFiles,
		const std::shared_ptr<Vesk::Model>& aModel)
	{
		// Works down the table in order, because a repeated file takes its player from a row that
		// is already loaded.
		Vesk::ModelFactory& factory = Vesk::ModelFactory::GetInstance();
		for (auto file = someFiles.begin(); file != someFiles.end(); ++file)
		{
			// The search ends just before the current row, so getting that row back means the path
			// is new. For MeleeAttack02 it stops at MeleeAttack, which names the same file, and
			// that player is copied.
			const auto earlier =
				std::find_if(someFiles.begin(), file, [&](const ClipFile& anEarlier) { return anEarlier.myPath == file->myPath; });
			if (earlier != file)
			{
				// The earlier row is already in the map, so at finds it, and its reference
				// survives a rehash because unordered_map does not move its elements.
				aClips.try_emplace(file->myId, aClips.at(earlier->myId));
			}
			else
			{
				aClips.try_emplace(file->myId, factory.GetAnimationPlayer(Vesk::NarrowToWide(std::string(file->myPath)), aModel));
			}
		}
	}
}

void Animator::Awake()
{
	myRenderer = GetGameObject()->GetComponent<MeshRenderer>();
	// The factory gets this model with each clip file, so the renderer must already have its model
	// when the Animator wakes.
	const std::shared_ptr<Vesk::Model> model = myRenderer->GetAnimatedModelInstance().GetModel();
	const std::string& name = GetGameObject()->GetName();
	if (name == "Player")
	{
		LoadClips(myPlayerClips, ourPlayerClips, model);
		return;
	}
	if (name == "Crystal")
	{
		LoadClips(myCrystalClips, ourCrystalClips, model);
		return;
	}
	// The parent is looked up only when the object's own name has not settled the choice.
	const std::string parentName = GetParentName();
	if (parentName == "Enemy Flying")
	{
		LoadClips(myEnemyClips, ourFlyingEnemyClips, model);
	}
	else if (parentName == "Enemy Grounded")
	{
		LoadClips(myEnemyClips, ourGroundedEnemyClips, model);
	}
	else
	{
		// Any other name leaves all three tables empty, so no id would find a clip.
		CU_ASSERT(false && "An Animator sits on \"Player\", on \"Crystal\" or under \"Enemy Flying\" or \"Enemy Grounded\"");
	}
}

void Animator::Update()
{
	const float delta = Vesk::Time::GetDeltaTime();
	// Reverse playback is the same update with negative time: a delta of 0.02 takes 0.02 seconds
	// off the clip's time.
	myCurrentPlayer.Update(myReverse ? -delta : delta);
	myRenderer->GetAnimatedModelInstance().UpdateAnimation(myCurrentPlayer);
}

void Animator::PlayPlayerClip(int aClipId, const float& aStartTime, bool aLoop, bool aReverse)
{
	// Must be set before Play, which reads it to decide from which end the start time counts.
	myReverse = aReverse;
	Play(myPlayerClips, aClipId, aStartTime, aLoop);
	// Stored even when the table lacks the id, so GetCurrentClip tells what was asked for, not
	// what was found.
	myCurrentPlayerClip = aClipId;
}

void Animator::PlayEnemyClip(int aClipId, const float& aStartTime, bool aLoop)
{
	Play(myEnemyClips, aClipId, aStartTime, aLoop);
}

void Animator::PlayCrystalClip(int aClipId, const float& aStartTime, bool aLoop, bool aReverse)
{
	myReverse = aReverse;
	Play(myCrystalClips, aClipId, aStartTime, aLoop);
}

int Animator::GetCurrentClip() const
{
	return myCurrentPlayerClip;
}

Vesk::AnimationPlayer& Animator::GetCurrentPlayer()
{
	return myCurrentPlayer;
}

int Animator::GetCurrentFrame() const
{
	// At 30 frames per second, 0.99 seconds gives 29.7 and so frame 29.
	return static_cast<int>(myCurrentPlayer.GetTime() * myCurrentPlayer.GetFramesPerSecond());
}

// A clip whose file could not be read has nothing to run, so a state waiting for its end goes on
// at once instead of waiting for ever.
bool Animator::IsFinished() const
{
	// An empty player set to loop is left out here, since a looping clip has no end to wait for.
	const bool empty = !myCurrentPlayer.GetAnimation() && !myCurrentPlayer.IsLooping();
	return empty || myCurrentPlayer.GetState() == Vesk::AnimationState::Finished;
}

// An id missing from the table plays nothing: the current player is left without an animation.
void Animator::Play(const ClipMap& aClips, int aClipId, const float& aStartTime, bool aLoop)
{
	const auto found = aClips.find(aClipId);
	// Replaces the whole player, so the time, state and looping of the previous clip do not leak
	// into the new one.
	myCurrentPlayer = found != aClips.end() ? found->second : Vesk::AnimationPlayer();
	myCurrentPlayer.SetLooping(aLoop);
	myCurrentPlayer.SetState(Vesk::AnimationState::Playing);
	if (!myReverse)
	{
		myCurrentPlayer.Update(aStartTime);
	}
	else if (const std::shared_ptr<Vesk::Animation>& animation = myCurrentPlayer.GetAnimation())
	{
		// With a duration of 2 seconds and a start time of 0.5 the clip begins at 1.5 and runs
		// down from there. Without an animation there is no duration to count back from, so the
		// time is left alone.
		myCurrentPlayer.SetTime(animation->myDuration - aStartTime);
	}
}

std::string Animator::GetParentName()
{
	// An object without a parent gives an empty name, which matches neither enemy kind and so ends
	// in Awake's assert.
	Ptr<Transform> parent = GetTransform()->GetParent();
	return parent.Expired() ? std::string() : parent->GetGameObject()->GetName();
}
