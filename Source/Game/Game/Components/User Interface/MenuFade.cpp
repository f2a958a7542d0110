#include "Game/Game/Components/User Interface/MenuFade.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"

namespace
{
	constexpr float ourDuration = 0.3f;
}

// The listener's id is not kept: the fade raises its event once and then removes itself.
void StartMenuFade(const std::function<void()>& anAction)
{
	Ptr<ScreenFade> fade = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {})->GetComponent<ScreenFade>();
	fade->Fade(ScreenFade::ourClearBlack, ScreenFade::ourOpaqueBlack, ourDuration);
	fade->GetOnFadeFinished().Add(anAction);
}
